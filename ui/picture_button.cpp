// A button drawn over a picture.
#include "ui/picture_button.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionButton>

#include "ui/ui_support.h"

namespace kontio {

namespace {

// Follows the Alt key for the whole program: while it is held, the buttons
// with an Alt key underline its letter in their captions, as desktop programs
// do. Leaving the game's windows lets it go.
class AltKey final : public QObject {
  public:
    static AltKey& instance() {
        static auto* key = new AltKey;
        return *key;
    }
    bool held() const { return held_; }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
            case QEvent::KeyPress:
            case QEvent::KeyRelease: {
                const auto* k = static_cast<QKeyEvent*>(event);
                const bool alt = k->key() == Qt::Key_Alt || k->key() == Qt::Key_AltGr;
                if (alt) set(event->type() == QEvent::KeyPress);
                break;
            }
            case QEvent::ApplicationDeactivate:
                set(false);
                break;
            default:
                break;
        }
        return false;
    }

  private:
    AltKey() : QObject(qApp) { qApp->installEventFilter(this); }
    void set(bool held) {
        if (held == held_) return;
        held_ = held;
        for (QWidget* w : QApplication::allWidgets())
            if (auto* b = qobject_cast<PictureButton*>(w); b && b->keyLetter() >= 0) b->update();
    }
    bool held_ = false;
};

}  // namespace

bool PictureButton::altHeld() {
    return AltKey::instance().held();
}

int PictureButton::keyLetter() const {
    const QKeySequence key = shortcut();
    if (key.count() != 1 || key[0].keyboardModifiers() != Qt::AltModifier) return -1;
    const int code = static_cast<int>(key[0].key());
    // A letter key's code is its capital letter (Latin-1 letters included).
    if (code <= 0 || code > 0xff || !QChar(code).isLetter()) return -1;
    const QString letter = QChar(code);
    const QString caption = text();
    for (int i = 0; i < caption.size(); ++i)
        if (QString(caption[i]).compare(letter, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

PictureButton::PictureButton(const QString& caption, QWidget* parent)
    : QPushButton(caption, parent) {
    AltKey::instance();
    setFont(ui::gameFont(QStringLiteral("Times New Roman"), captionSize_, true));
    setCursor(Qt::PointingHandCursor);
    setMinimumHeight(ui::twips(500));
}

void PictureButton::setPicture(const QPixmap& picture) {
    if (picture.cacheKey() == picture_.cacheKey()) return;
    picture_ = picture;
    update();
}

void PictureButton::setCaptionSize(double points) {
    if (points == captionSize_) return;
    captionSize_ = points;
    QFont f = font();
    f.setPointSizeF(points * ui::fontScale());
    setFont(f);
}

QRect PictureButton::captionRect() const {
    // Clear of the focus mark, which is drawn over the button's edge.
    return rect().adjusted(8, 6, -8, -6);
}

QFont PictureButton::fittedFont() const {
    // A caption grown under the mouse, or a long one on a narrow screen, is
    // drawn smaller rather than cut off by the button's edge.
    QFont f = font();
    if (ceiling_ > 0 && captionSize_ <= 12 && f.pointSizeF() > ceiling_) f.setPointSizeF(ceiling_);
    const QRect room = captionRect();
    while (f.pointSizeF() > 6) {
        const QRect need =
            QFontMetrics(f).boundingRect(room, Qt::AlignCenter | Qt::TextWordWrap, text());
        if (need.width() <= room.width() && need.height() <= room.height()) break;
        f.setPointSizeF(f.pointSizeF() - 0.5);
    }
    return f;
}

void PictureButton::setCaptionCeiling(double pointSize) {
    if (pointSize == ceiling_) return;
    ceiling_ = pointSize;
    update();
}

void PictureButton::mouseMoveEvent(QMouseEvent* event) {
    QPushButton::mouseMoveEvent(event);
    event->accept();
}

void PictureButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(1, 1, -1, -1);
    QPainterPath shape;
    shape.addRoundedRect(r, 6, 6);
    p.setClipPath(shape);
    if (!picture_.isNull()) {
        p.drawPixmap(rect(), picture_);
    } else {
        QLinearGradient g(r.topLeft(), r.bottomLeft());
        g.setColorAt(0, QColor(150, 110, 60));
        g.setColorAt(1, QColor(90, 60, 30));
        p.fillRect(r, g);
    }
    if (isDown()) p.fillRect(r, QColor(0, 0, 0, 70));
    if (!isEnabled()) p.fillRect(r, QColor(60, 60, 60, 150));
    p.setClipping(false);
    p.setPen(QPen(QColor(40, 25, 10), 2));
    p.drawPath(shape);

    const QRect textRect = captionRect();
    p.setFont(fittedFont());
    // While Alt is held, the key's letter is underlined.
    int flags = Qt::AlignCenter | Qt::TextWordWrap;
    QString caption = text();
    if (const int letter = altHeld() ? keyLetter() : -1; letter >= 0) {
        caption.replace(QLatin1Char('&'), QStringLiteral("&&"));
        caption.insert(letter + static_cast<int>(text().left(letter).count(QLatin1Char('&'))),
                       QLatin1Char('&'));
        flags |= Qt::TextShowMnemonic;
    }
    p.setPen(QColor(255, 250, 235, 180));
    p.drawText(textRect.translated(1, 1), flags, caption);
    p.setPen(isEnabled() ? QColor(45, 25, 8) : QColor(110, 100, 90));
    p.drawText(textRect, flags, caption);
    if (hasFocus()) ui::paintFocusMark(p, rect());
}

void PictureButton::keyPressEvent(QKeyEvent* event) {
    // Enter presses the button as Space and a click do; held down, it presses once.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (!event->isAutoRepeat()) click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

}  // namespace kontio
