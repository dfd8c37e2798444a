// A Qt screen bound to its screen model: after every handler and on every
// display tick it copies the model's controls into the widgets of the same
// names, and it passes the widgets' clicks, typing, ticks, scrolls, choices
// and hovers back to the model's handlers.
#pragma once

#include <QHash>
#include <QPixmap>
#include <QPointer>
#include <functional>
#include <vector>

#include "state/installation.h"
#include "state/screen_model.h"
#include "ui/screen.h"

namespace kontio {

class PicturePrefetch;

// A panel or image that shows a picture: stretched to its size, or covering it.
class PicturePanel : public QWidget {
    Q_OBJECT
  public:
    explicit PicturePanel(const QString& name, QWidget* parent, bool stretch = false);
    void setPicture(const QPixmap& picture);
    const QPixmap& picture() const { return picture_; }

  signals:
    void clicked();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    QPixmap picture_;
    bool stretch_;

  protected:
    // The picture as last drawn, scaled to its place.
    ScaledPicture scaled_;
};

// Pictures of the installation by the game's names, each read once.
class PictureCache {
  public:
    explicit PictureCache(const Installation& install, PicturePrefetch* prefetch = nullptr)
        : install_(install), prefetch_(prefetch) {}
    QPixmap get(const std::string& gamePath);
    // A picture already read, kept under its game name.
    void put(std::string_view gamePath, const QPixmap& picture);
    // Whether the picture has been read already.
    bool has(std::string_view gamePath) const { return pictures_.contains(cacheKey(gamePath)); }
    // The pictures decoded ahead, if any.
    PicturePrefetch* prefetch() const { return prefetch_; }

  private:
    static QString cacheKey(std::string_view gamePath);
    const Installation& install_;
    PicturePrefetch* prefetch_;
    QHash<QString, QPixmap> pictures_;
};

// The widgets named after a model's controls under a window, each found once
// and kept while it lives: a window copies its model after every handler, and
// searching its whole tree by name for every control each time is costly.
class ControlWidgets {
  public:
    // The widget named after the model's control number `index`; null when none.
    QWidget* find(QWidget& root, const Control& control, std::size_t index);

  private:
    std::vector<QPointer<QWidget>> found_;
};

// Copies a model's controls into the widgets named after them under root,
// without firing the widgets' own signals; their pictures too unless told not to.
void copyControls(const ScreenModel& model, QWidget& root, PictureCache& pictures,
                  bool withPictures = true, ControlWidgets* widgets = nullptr);
// Copies the model of a small window of its own (the report, the cash sign):
// its controls, its title, and its background picture, read again only when
// the model names another. True when the background changed.
bool copyWindow(const ScreenModel& model, QWidget& window, PictureCache& pictures,
                std::string& shownBackground, QPixmap& background,
                ControlWidgets* widgets = nullptr);
// Connects the widgets named after the model's controls to its handlers; each
// handler is followed by `after` (the game copying every window again). Binds
// the keys as bindKeys does.
void bindControls(ScreenModel& model, QWidget& root, std::function<void()> after);
// The keyboard: Escape in the window and Enter in a control press the buttons the
// model names for them, Space and Enter press a focused button or picture, and a
// button's key presses it wherever the focus is in the window. Each press is the
// widget's click, so whatever a click sets off follows.
void bindKeys(ScreenModel& model, QWidget& root, std::function<void()> after);

class ModelScreen : public Screen {
    Q_OBJECT
  public:
    ModelScreen(ScreenModel& model, PictureCache& pictures, QWidget* parent = nullptr);

    ScreenModel& model() { return model_; }
    // Copies the model into the window: shown or hidden, enabled, background, controls.
    virtual void sync();
    // Runs after every handler of every bound window; the application copies
    // all windows again, or with `false` only those that are showing.
    static std::function<void(bool everyWindow)>& afterHandler();
    // On the screen, or opening or closing now by its model.
    bool showing() const;

    void prepare() override {}
    void refreshLabels() override;
    void open() override;

  protected:
    // Connects the widgets to the model; call at the end of the constructor.
    void bind();
    void closeScreen() override;
    // The mouse over the bare window (or over a widget that counts as bare)
    // runs the model's bare-window hover.
    void mouseMoveEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // A widget that only decorates the window (a board behind pictures): the
    // mouse between its children is over the bare window.
    void countAsBare(QWidget* w);
    // Tab and Shift+Tab go through the controls in reading order.
    bool focusNextPrevChild(bool next) override;

  private:
    void hoverBare();
    // A box that Enter confirms takes the focus when its panel opens.
    void focusOpenedBoxes();

    ScreenModel& model_;
    PictureCache& pictures_;
    ControlWidgets widgets_;
    std::string shownBackground_;
    QList<QWidget*> bare_;
    QList<const Control*> reachableBoxes_;
};

// Runs the handlers' follow-up: every window copies its model again.
void afterModelHandler();
// A change the game makes in the middle of a handler, before it asks the
// player something or opens a window: the windows that are showing, opening or
// closing follow at once, the others at the handler's end (at the latest on
// the event loop's next turn). A day copies every window once, not once a step.
void afterModelChange();

}  // namespace kontio
