// Shared window helpers.
#include "ui/ui_support.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <optional>

#include "state/picture_file.h"
#include "state/translation.h"
#include "ui/picture_button.h"
#include "ui/picture_prefetch.h"

namespace kontio::ui {

PictureResult loadPicture(const Installation& install, std::string_view gamePath, QPixmap& out,
                          PicturePrefetch* prefetch) {
    // The picture in the language played: one with words on it has its own.
    const std::filesystem::path path = install.resolvePicture(gamePath, currentLanguage());
    PictureFile file = readPictureFile(path);
    if (file.result != PictureResult::Loaded) return file.result;
    std::optional<QImage> ahead;
    if (prefetch) ahead = prefetch->take(path, file.bytes);
    QImage image = ahead ? std::move(*ahead) : decodePicture(file.bytes);
    if (image.isNull()) return PictureResult::Damaged;
    out = QPixmap::fromImage(std::move(image));
    return PictureResult::Loaded;
}

QPixmap loadPixmap(const Installation& install, std::string_view gamePath,
                   PicturePrefetch* prefetch) {
    QPixmap pixmap;
    loadPicture(install, gamePath, pixmap, prefetch);
    return pixmap;
}

double uiScale() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return 1.0;
    const QRect r = screen->availableGeometry();
    // The design is for 1024 × 700 pixels, and a full-screen window keeps the
    // cash sign's band of about 45 more free at its top. A smaller screen (a
    // small laptop's 1024 × 600) makes everything smaller rather than cut.
    return std::clamp(std::min(r.width() / 1024.0, r.height() / 745.0), 0.75, 3.0);
}

double fontScale() {
    return 1.0 + (uiScale() - 1.0) * 0.5;
}

int twips(double t) {
    return static_cast<int>(t / 15.0 * uiScale() + 0.5);
}

QFont gameFont(const QString& family, double pointSize, bool bold, bool italic) {
    QFont f(family);
    f.setPointSizeF(pointSize * fontScale());
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

void returnKeyboard(QWidget* window) {
    if (window && window->isVisible()) window->activateWindow();
}

namespace {

class SelectOnFocus final : public QObject {
  public:
    explicit SelectOnFocus(QLineEdit* box) : QObject(box), box_(box) {}

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::FocusIn) {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason == Qt::PopupFocusReason) return false;
            box_->selectAll();
            // The click that gave the focus puts the cursor where it landed:
            // the text is chosen again once the button is let go.
            afterClick_ = reason == Qt::MouseFocusReason;
        } else if (event->type() == QEvent::MouseButtonRelease && afterClick_) {
            afterClick_ = false;
            // Once the box has handled the release; a drag over the text
            // chose a part of it on purpose and keeps it.
            QTimer::singleShot(0, box_, [box = box_] {
                if (box->hasFocus() && !box->hasSelectedText()) box->selectAll();
            });
        }
        return false;
    }

  private:
    QLineEdit* box_;
    bool afterClick_ = false;
};

}  // namespace

void selectTextOnFocus(QLineEdit* box) {
    box->installEventFilter(new SelectOnFocus(box));
}

int titleRoom(const QString& title) {
    // The desktop's title font, as window managers draw titles: bold, and no
    // smaller than theirs commonly are; beside it the bar's icon and its
    // three or four buttons. The font is looked up once: each lookup asks the
    // font configuration anew. It is kept for the program's life (not freed
    // after the application has gone).
    static const QFontMetrics* const metrics = [] {
        QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
        font.setBold(true);
        if (font.pointSizeF() > 0 && font.pointSizeF() < 10) font.setPointSizeF(10);
        return new QFontMetrics(font);
    }();
    return metrics->horizontalAdvance(title) + 160;
}

namespace {

// A message box at least as wide as its title needs: a short message would
// otherwise leave the title cut to "…".
void giveTitleRoom(QMessageBox& box) {
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(titleRoom(box.windowTitle()), 0, QSizePolicy::Minimum,
                                      QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
}

}  // namespace

void showMessage(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, toQ(kProgramTitle), text, QMessageBox::Ok, parent);
    giveTitleRoom(box);
    box.exec();
    returnKeyboard(parent);
}

namespace {

// A Yes/No question is answered by one of its buttons only: Escape and the
// window manager's close button do nothing, so a stray key never answers it.
class QuestionBox final : public QMessageBox {
  public:
    using QMessageBox::QMessageBox;

  protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Escape) {
            event->accept();
            return;
        }
        QMessageBox::keyPressEvent(event);
    }
    void closeEvent(QCloseEvent* event) override { event->ignore(); }
};

}  // namespace

bool askYesNo(QWidget* parent, const QString& title, const QString& text, Icon icon,
              Preselected preselected) {
    QMessageBox::Icon qicon = QMessageBox::NoIcon;
    switch (icon) {
        case Icon::Critical:
            qicon = QMessageBox::Critical;
            break;
        case Icon::Question:
            qicon = QMessageBox::Question;
            break;
        case Icon::Exclamation:
            qicon = QMessageBox::Warning;
            break;
        case Icon::Information:
            qicon = QMessageBox::Information;
            break;
        case Icon::None:
            break;
    }
    QuestionBox box(qicon, title, text, QMessageBox::Yes | QMessageBox::No, parent);
    box.button(QMessageBox::Yes)->setText(toQ(translate(N_("Kyllä"))));
    box.button(QMessageBox::No)->setText(toQ(translate(N_("Ei"))));
    box.setDefaultButton(preselected == Preselected::No ? QMessageBox::No : QMessageBox::Yes);
    giveTitleRoom(box);
    const bool yes = box.exec() == QMessageBox::Yes;
    returnKeyboard(parent);
    return yes;
}

void paintFocusMark(QPainter& p, const QRect& r) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setClipping(false);
    p.setBrush(Qt::NoBrush);
    const QRectF edge = QRectF(r).adjusted(3.5, 3.5, -3.5, -3.5);
    p.setPen(QPen(QColor(15, 15, 15), 7));
    p.drawRoundedRect(edge, 6, 6);
    p.setPen(QPen(QColor(255, 226, 90), 3.5));
    p.drawRoundedRect(edge, 6, 6);
    p.restore();
}

QString titleChipStyle() {
    return QStringLiteral(
        "color: rgb(255,250,235); background: rgba(28,16,4,205); border-radius: 6px;"
        " padding: 2px 14px;");
}

void makeTitleChip(QLabel* label) {
    label->setStyleSheet(titleChipStyle());
    label->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
}

void fillBackground(QWidget* w, const QColor& colour) {
    w->setAutoFillBackground(true);
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, colour);
    w->setPalette(pal);
}

QFont cashSignCaptionFont() {
    return gameFont(QStringLiteral("DejaVu Sans"), 8, true);
}

int cashSignCaptionHeight() {
    return QFontMetrics(cashSignCaptionFont()).height() + 4;
}

QSize cashSignSize() {
    return {twips(4200), cashSignCaptionHeight() + std::max(twips(375), 28)};
}

int cashSignBand() {
    return cashSignSize().height() + twips(60);
}

void showFullScreenWindow(QWidget* w) {
    // No control lies where the cash sign comes: the windows' layouts start
    // below its band.
    const int band = cashSignBand();
    if (w->contentsMargins() != QMargins(0, band, 0, 0)) w->setContentsMargins(0, band, 0, 0);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        w->setGeometry(screen->availableGeometry());
    w->showMaximized();
    w->raise();
    w->activateWindow();
}

int twoLineButtonHeight(const QFont& font, double minimumTwips) {
    return std::max(twips(minimumTwips), 2 * QFontMetrics(font).height() + 20);
}

PictureButton* namedButton(const char* name, QWidget* parent, const QFont& font,
                           const QPixmap& picture, double widthTwips, double heightTwips) {
    auto* b = new PictureButton(QString(), parent);
    b->setObjectName(QString::fromUtf8(name));
    b->setFont(font);
    b->setPicture(picture);
    b->setMinimumSize(twips(widthTwips), twips(heightTwips));
    return b;
}

QLabel* namedLabel(const char* name, QWidget* parent, const QFont& font, const QString& style) {
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromUtf8(name));
    l->setFont(font);
    l->setStyleSheet(style);
    return l;
}

}  // namespace kontio::ui
