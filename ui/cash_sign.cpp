// The cash sign window.
#include "ui/cash_sign.h"

#include <xcb/xcb.h>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QWindow>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "ui/screen.h"
#include "ui/ui_support.h"

namespace kontio {
int CashSignWindow::captionHeight() {
    return ui::cashSignCaptionHeight();
}

CashSignWindow::CashSignWindow(CashSignModel& model, PictureCache& pictures, QWidget* parent)
    // A tool window without the window manager's frame: managers such as
    // openbox draw minimise, maximise and close on every title bar they give,
    // whatever a window asks, and the sign has no control box. It is a window
    // of the game's (see stayWith), kept over the game's windows and never
    // over another program's.
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus),
      model_(model),
      pictures_(pictures) {
    setObjectName(ui::toQ(model.name()));
    // The sign only shows the cash: the keyboard stays with the window the player
    // works in.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    setFixedSize(ui::cashSignSize());
    auto* Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    auto* Rahatilaz = new QLabel(this);
    Rahatilaz->setObjectName(QStringLiteral("Rahatilaz"));
    for (QLabel* l : {Label1, Rahatilaz}) {
        l->setFont(ui::gameFont(QStringLiteral("Times New Roman"), 10, true));
        // Dark on the light brass of the sign's picture.
        l->setStyleSheet(QStringLiteral("color: rgb(40,25,5); background: transparent;"));
    }
    auto* layout = new QHBoxLayout(this);
    // Below the painted caption strip, clear of the screws at the ends.
    layout->setContentsMargins(ui::twips(330), captionHeight(), ui::twips(330), 0);
    layout->addWidget(Label1);
    layout->addWidget(Rahatilaz, 1);
    ui::fillBackground(this, QColor(60, 40, 20));
    sync();
}

namespace {

// On X: the sign is a window for the whole of the game's group of windows, so
// that the window manager keeps it over every one of them (the screens over
// the main window included) and over no other program's.
void keepOverTheGamesWindows(QWidget* sign) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || QGuiApplication::platformName() != QLatin1String("xcb") || !x11->connection())
        return;
    xcb_connection_t* c = x11->connection();
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    if (!screen) return;
    const xcb_window_t root = screen->root;
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(sign->winId()),
                        XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 32, 1, &root);
    xcb_flush(c);
}

}  // namespace

void CashSignWindow::stayWith(QWidget* mainWindow) {
    mainWindow->winId();
    winId();
    if (windowHandle() && mainWindow->windowHandle())
        windowHandle()->setTransientParent(mainWindow->windowHandle());
    // On X the window manager reads this before the sign first shows; Qt keeps
    // these states beside its own when it maps the window.
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 && QGuiApplication::platformName() == QLatin1String("xcb") && x11->connection()) {
        xcb_connection_t* c = x11->connection();
        const auto atom = [c](const char* name) {
            const xcb_intern_atom_cookie_t cookie =
                xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
            xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(c, cookie, nullptr);
            const xcb_atom_t a = reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
            std::free(reply);
            return a;
        };
        const xcb_atom_t states[] = {atom("_NET_WM_STATE_SKIP_TASKBAR"),
                                     atom("_NET_WM_STATE_SKIP_PAGER")};
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(winId()),
                            atom("_NET_WM_STATE"), XCB_ATOM_ATOM, 32, 2, states);
        xcb_flush(c);
    }
}

void CashSignWindow::placeAtTopRight(const QRect& screen) {
    move(screen.right() + 1 - width(), screen.top());
}

bool CashSignWindow::reachesPast(const QRect& screen) const {
    return isVisible() && !screen.contains(frameGeometry());
}

QString CashSignWindow::cashText() const {
    return ui::toQ(model_.Rahatilaz.text);
}

void CashSignWindow::sync() {
    if (copyWindow(model_, *this, pictures_, shownBackground_, background_, &widgets_)) update();
    // Every refresh of the sign brings it in front, also over a window
    // opened since.
    if (model_.visible && (!isVisible() || model_.shown() != shownTimes_)) {
        shownTimes_ = model_.shown();
        show();
        // Qt names the main window as the sign's at every showing.
        keepOverTheGamesWindows(this);
        raise();
    } else if (!model_.visible && isVisible()) {
        hide();
    }
}

void CashSignWindow::paintEvent(QPaintEvent*) {
    paintCover(this, background_, scaledBackground_);
    // The caption strip of a small tool window, with the window's caption.
    QPainter p(this);
    const QRect strip(0, 0, width(), captionHeight());
    QLinearGradient shade(strip.topLeft(), strip.topRight());
    shade.setColorAt(0, kStripLeft);
    shade.setColorAt(1, kStripRight);
    p.fillRect(strip, shade);
    p.setPen(kCaptionColour);
    p.setFont(ui::cashSignCaptionFont());
    p.drawText(strip.adjusted(6, 0, -6, 0), Qt::AlignLeft | Qt::AlignVCenter, windowTitle());
    p.setPen(QColor(20, 20, 20));
    p.setBrush(Qt::NoBrush);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace kontio
