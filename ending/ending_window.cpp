// The window of the ending program.
#include "ending/ending_window.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <algorithm>

#include "ending/ending_sequence.h"

namespace loppu {

namespace {

// The size the lines were laid out in before the window knows its own.
constexpr int kDesignFontPixels = 21;

const QString kDesignCaption = QStringLiteral("TEXTIT TÄHÄN......");

// Each line label starts with this caption, which the constructor clears before the first tick,
// and with the design font size, which placeLines replaces with the size scaled to the window.
// Word wrap lets a long line take the second row that the placement leaves room for. The
// translucent background lets the picture and the dark band painted by the window show through.
QLabel* makeLineLabel(QWidget* parent, const QString& name) {
    auto* label = new QLabel(kDesignCaption, parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setAttribute(Qt::WA_TranslucentBackground);
    label->setAutoFillBackground(false);
    QFont font;
    font.setFamilies({QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"),
                      QStringLiteral("DejaVu Serif")});
    font.setStyleHint(QFont::Serif);
    font.setBold(true);
    font.setPixelSize(kDesignFontPixels);
    label->setFont(font);
    return label;
}

// The Finnish line is translated first, and the resulting UTF-8 bytes are converted with their
// explicit length.
QString lineText(std::string_view line) {
    const std::string shown = kontio::translate(line);
    return QString::fromUtf8(shown.data(), static_cast<qsizetype>(shown.size()));
}

}  // namespace

// An exact spelling is tried first, so it wins over a case-insensitive match. Otherwise the first
// regular or hidden file in the listing whose name matches is returned. A missing folder or no
// match gives an empty string.
QString findFileIgnoringCase(const QString& folder, const QString& name) {
    const QDir dir(folder);
    if (dir.exists(name)) return dir.filePath(name);
    const QStringList entries = dir.entryList(QDir::Files | QDir::Hidden);
    for (const QString& entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0) return dir.filePath(entry);
    }
    return {};
}

QString pictureFolder(const QStringList& folders) {
    for (const QString& folder : folders)
        if (!findFileIgnoringCase(folder, QString::fromLatin1(kPictureName)).isEmpty())
            return folder;
    // When no folder holds the picture, the first folder is still returned, so the window opens
    // and paints only black.
    return folders.isEmpty() ? QString() : folders.front();
}

EndingWindow::EndingWindow(const QString& folder, QWidget* parent)
    : QWidget(parent, Qt::FramelessWindowHint | Qt::Tool) {
    setObjectName(QStringLiteral("Loppu"));
    // TRANSLATORS: the ending window's title, which the Finnish game has always
    // left as its designer's default.
    setWindowTitle(
        QString::fromStdString(kontio::translate("ending window", C_("ending window", "Form1"))));
    // paintEvent fills the whole window black first, so Qt need not clear the window before
    // painting.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    connect(Timer1, &QTimer::timeout, this, &EndingWindow::tick);

    // The hidden label holds the tick count as text; tick reads it, adds one and writes it back.
    aika = new QLabel(QStringLiteral("0"), this);
    aika->setObjectName(QStringLiteral("aika"));
    aika->hide();

    // The shadow first, so that the line in the highlight colour lies on top.
    text2 = makeLineLabel(this, QStringLiteral("text2"));
    text1 = makeLineLabel(this, QStringLiteral("text1"));
    // Only text1 takes the highlighted-text colour; text2 keeps the normal text colour and shows
    // as the shadow under it.
    QPalette highlighted = text1->palette();
    highlighted.setColor(QPalette::WindowText, palette().color(QPalette::HighlightedText));
    text1->setPalette(highlighted);
    // A click on a line belongs to the line, not to the window.
    text1->installEventFilter(this);
    text2->installEventFilter(this);

    // Load: the picture, empty lines, the counter at zero, a blank first second.
    const QString picturePath = findFileIgnoringCase(folder, QString::fromLatin1(kPictureName));
    // Only a regular file of a picture's size: a FIFO or device there must not
    // hold the thank-you screen up.
    const QFileInfo pictureFile(picturePath);
    // The picture is loaded only when it is a regular file within kMaxPictureBytes; otherwise
    // picture_ stays null and paintEvent skips it.
    if (!picturePath.isEmpty() && pictureFile.isFile() && pictureFile.size() <= kMaxPictureBytes)
        picture_.load(picturePath);
    text1->clear();
    text2->clear();
    aika->setText(QStringLiteral("0"));
    // The first tick comes after kFirstIntervalMs, and tick 1 then switches the timer to
    // kLineIntervalMs.
    Timer1->start(kFirstIntervalMs);

    // This uses the size the window has before it is shown; resizeEvent places the lines again
    // once the window is maximised.
    placeLines();
}

void EndingWindow::placeLines() {
    const Placement p = placementFor(width(), height());
    const auto rect = [](const Box& b) { return QRect(b.x, b.y, b.width, b.height); };
    for (QLabel* label : {text1, text2}) {
        QFont font = label->font();
        font.setPixelSize(p.fontPixels);
        label->setFont(font);
    }
    text1->setGeometry(rect(p.text1));
    text2->setGeometry(rect(p.text2));
}

void EndingWindow::tick() {
    if (ended_) return;
    // For example, a count of "0" becomes 1, which shows kLines[0] and restarts the timer at 2500
    // ms; a count of 8 ends the program.
    const int count = aika->text().toInt() + 1;
    aika->setText(QString::number(count));
    const Step step = stepForTick(count);
    if (step.ends) {
        end();
        return;
    }
    if (step.showsLine) text1->setText(lineText(step.line));
    if (step.newIntervalMs > 0) Timer1->start(step.newIntervalMs);
    // The shadow copies the line on every tick, so the two always hold the same text.
    text2->setText(text1->text());
    update();
}

void EndingWindow::end() {
    // end is reached from tick, a key, a click and closeEvent. Because ended_ is set before
    // close(), the closeEvent that close() triggers returns here at once, and ended is emitted
    // only once.
    if (ended_) return;
    ended_ = true;
    Timer1->stop();
    close();
    emit ended();
}

void EndingWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    if (!picture_.isNull()) {
        // The picture is rescaled only when the window size changes. Expanding the picture covers
        // the whole window and crops the overflow evenly: an 800×600 picture in a 1920×1080 window
        // scales by 2.4 to 1920×1440 and is drawn at y = −180.
        if (scaled_.size() != picture_.size().scaled(size(), Qt::KeepAspectRatioByExpanding)) {
            scaled_ =
                picture_.scaled(size(), Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
        }
        painter.drawPixmap((width() - scaled_.width()) / 2, (height() - scaled_.height()) / 2,
                           scaled_);
    }

    // A soft dark band behind the line keeps it readable over any picture.
    const QString line = text1->text();
    if (line.isEmpty()) return;
    const QFontMetrics metrics(text1->font());
    const int pad = metrics.height() / 2;
    const QRect box = text1->geometry().united(text2->geometry());
    const int textWidth = std::min(metrics.horizontalAdvance(line), text1->width());
    // A line wider than its label wraps, so the band grows to two font heights. Its width is
    // capped at the label's width.
    const int rows = metrics.horizontalAdvance(line) > text1->width() ? 2 : 1;
    const int bandHeight = metrics.height() * rows + pad;
    const QRect band(box.center().x() - textWidth / 2 - pad, box.center().y() - bandHeight / 2,
                     textWidth + 2 * pad, bandHeight);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 110));
    painter.drawRoundedRect(band, pad / 2.0, pad / 2.0);
}

void EndingWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeLines();
}

void EndingWindow::keyPressEvent(QKeyEvent* event) {
    // Only keys that type a character end the program; Shift or an arrow does not.
    if (!event->text().isEmpty()) {
        end();
        return;
    }
    QWidget::keyPressEvent(event);
}

void EndingWindow::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        end();
        return;
    }
    QWidget::mousePressEvent(event);
}

void EndingWindow::closeEvent(QCloseEvent* event) {
    // A close from the window manager also ends the program; the ended_ guard keeps a second end
    // from doing anything.
    QWidget::closeEvent(event);
    end();
}

bool EndingWindow::eventFilter(QObject* watched, QEvent* event) {
    // Mouse events on either label are swallowed here, so a click on a line never reaches
    // mousePressEvent and does not end the program.
    if (watched == text1 || watched == text2) {
        switch (event->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
                return true;
            default:
                break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace loppu
