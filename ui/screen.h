// A screen of the game: a maximised, borderless window with a background
// picture on black, opened from the main window and closed back to it.
#pragma once

#include <QPixmap>
#include <QPushButton>
#include <QWidget>
#include <map>
#include <string>
#include <string_view>

namespace kontio {

// A picture scaled smoothly once for the size it is drawn at: scaling a
// screen-sized picture as it is drawn took a frame's time on every paint.
class ScaledPicture {
  public:
    // `picture` at `size` (logical pixels on a screen of `ratio` device
    // pixels to each), scaled again only when one of them has changed.
    const QPixmap& to(const QPixmap& picture, QSize size, qreal ratio);

  private:
    qint64 key_ = 0;
    QSize size_;
    qreal ratio_ = 1;
    QPixmap scaled_;
};

class Screen : public QWidget {
    Q_OBJECT
  public:
    explicit Screen(const QString& name, QWidget* parent = nullptr);

    // The screen's name in the game ("Eläimet").
    QString screenName() const { return objectName(); }

    // The window's title as the game writes it, in Finnish (the screen's name
    // unless the screen gives another); the window shows it in the player's
    // language. retitle() shows it again after the language has changed.
    // A title that is one of the game's words in a context is marked C_(context, ...).
    void setGameTitle(std::string finnish, std::string context = {});
    void retitle();

    // Sets the picture of one of the screen's picture controls; an empty
    // control name is the background. A screen keeps the pictures of controls
    // it does not show itself, for the panel that shows them.
    virtual void setPicture(std::string_view control, const QPixmap& picture);
    QPixmap picture(std::string_view control) const;

    // Runs each time the main window opens the screen, after showing it.
    virtual void prepare() {}
    // The display timer's copy of the state into the screen's labels.
    virtual void refreshLabels() {}

    virtual void open();
    // Puts the window on the screen: maximised over all of it, unless the
    // window is a small one of its own.
    virtual void showWindow();

  signals:
    // The screen was closed by its own button.
    void closed();

  protected:
    void paintEvent(QPaintEvent* event) override;
    // Adds the screen's close button ("Takaisin" or "Sulje"), named as the
    // screen names it ("Command1" on most screens).
    QPushButton* addCloseButton(const QString& caption,
                                const QString& name = QStringLiteral("Command1"));
    // Lays the screen out with only its close button, at the lower right.
    void layOutCloseButtonOnly(const QString& caption,
                               const QString& name = QStringLiteral("Command1"));
    // Hides the screen and tells the main window.
    virtual void closeScreen();

    QPixmap background_;
    ScaledPicture scaledBackground_;
    std::map<std::string, QPixmap, std::less<>> pictures_;

  private:
    std::string gameTitle_;
    std::string titleContext_;
};

// Paints a picture scaled to cover the widget, or nothing when it has none;
// `scaled` keeps the scaled picture between paints.
void paintCover(QWidget* w, const QPixmap& picture, ScaledPicture& scaled);

}  // namespace kontio
