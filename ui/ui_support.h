// Small pieces every window shares: text at the widget edge, pictures found
// in the installation, sizes given in twips, and Finnish message boxes.
#pragma once

#include <QFont>
#include <QMessageBox>
#include <QPixmap>
#include <QString>
#include <string>
#include <string_view>

#include "state/host.h"
#include "state/installation.h"

class QLabel;
class QLineEdit;
class QPainter;

namespace kontio {
class PictureButton;
class PicturePrefetch;
}  // namespace kontio

namespace kontio::ui {

inline QString toQ(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}
inline std::string fromQ(const QString& s) {
    return s.toStdString();
}

// The program's title on plain message boxes.
inline constexpr std::string_view kProgramTitle = "Kontio";

// Loads a picture of the game ("\Kuvat\Kesä.jpg") from the installation into
// `out`: read within the cap without blocking, checked, then decoded (or taken
// from `prefetch` when it decoded the same bytes already). Missing when nothing
// could be read, Damaged when it is no picture.
PictureResult loadPicture(const Installation& install, std::string_view gamePath, QPixmap& out,
                          PicturePrefetch* prefetch = nullptr);
// The same, a null pixmap when the picture could not be loaded.
QPixmap loadPixmap(const Installation& install, std::string_view gamePath,
                   PicturePrefetch* prefetch = nullptr);

// How many pixels one twip is on this screen: the design sizes are for a
// 1024-pixel-wide screen and grow with larger ones, so nothing sits small in a corner.
double uiScale();
int twips(double t);
// Text grows more slowly than the windows, so captions still fit their buttons.
double fontScale();

// "Times New Roman" at a point size grown with the screen.
QFont gameFont(const QString& family, double pointSize, bool bold = false, bool italic = false);

// Gives the keyboard back to the window a message or question stood over, once
// it has gone (a window manager may not).
void returnKeyboard(QWidget* window);
// The box's text is chosen whenever the box takes the keyboard, by the mouse
// too, so that what the player types takes the place of what the game put
// there rather than following it (or, past the box's limit, going nowhere).
void selectTextOnFocus(QLineEdit* box);

// A plain OK message with the program's title.
void showMessage(QWidget* parent, const QString& text);
// The width a window needs for a window manager to show `title` whole on its
// title bar, beside the bar's icon and buttons.
int titleRoom(const QString& title);
// A Yes/No question with Finnish buttons; true for "Kyllä".
bool askYesNo(QWidget* parent, const QString& title, const QString& text, Icon icon,
              Preselected preselected = Preselected::Yes);

// The mark of the control that has the keyboard's focus, drawn over it inside
// its edge: a thick light outline between two dark ones, so that it shows on any
// picture.
void paintFocusMark(QPainter& p, const QRect& r);

// Fills a widget's background with one colour.
void fillBackground(QWidget* w, const QColor& colour);

// Gives a window the whole screen, even where no window manager maximises it,
// and keeps its layout clear of the cash sign's place.
void showFullScreenWindow(QWidget* w);

// The cash sign: the font of its caption strip, the strip's height, and the
// sign's whole size. It stands at the top right of the screen; a full-screen
// window keeps the band of that height at its top free of controls.
QFont cashSignCaptionFont();
int cashSignCaptionHeight();
QSize cashSignSize();
int cashSignBand();

// A button over a picture, named as the control it shows, at least the given
// size in twips.
PictureButton* namedButton(const char* name, QWidget* parent, const QFont& font,
                           const QPixmap& picture, double widthTwips, double heightTwips);
// The height of a picture button that shows a caption of two lines in its font
// (a long caption on a narrow screen wraps rather than shrinks), with room for
// the focus mark around it; at least the given twips.
int twoLineButtonHeight(const QFont& font, double minimumTwips);

// A title standing on a title strip: light print on a dark rounded chip that
// hugs the text, so it reads on every strip picture. Lay the label out with an
// alignment, not stretched, or the chip spans the whole strip.
QString titleChipStyle();
void makeTitleChip(QLabel* label);

// A label named as the control it shows, in its font and style sheet.
QLabel* namedLabel(const char* name, QWidget* parent, const QFont& font, const QString& style);

}  // namespace kontio::ui
