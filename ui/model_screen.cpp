// The generic copy between screen models and their widgets.
#include "ui/model_screen.h"

#include <QAbstractSlider>
#include <QCheckBox>
#include <QEvent>
#include <QHash>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMetaProperty>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcutEvent>
#include <QSignalBlocker>
#include <QValidator>

#include "state/translation.h"
#include "ui/accessibility.h"
#include "ui/picture_button.h"
#include "ui/reading_order.h"
#include "ui/ui_support.h"

namespace kontio {

PicturePanel::PicturePanel(const QString& name, QWidget* parent, bool stretch)
    : QWidget(parent), stretch_(stretch) {
    setObjectName(name);
}

void PicturePanel::setPicture(const QPixmap& picture) {
    if (picture.cacheKey() == picture_.cacheKey()) return;
    picture_ = picture;
    update();
}

void PicturePanel::paintEvent(QPaintEvent*) {
    if (!picture_.isNull()) {
        if (stretch_) {
            QPainter p(this);
            p.drawPixmap(0, 0, scaled_.to(picture_, size(), devicePixelRatioF()));
        } else {
            paintCover(this, picture_, scaled_);
        }
    }
    // A picture that is pressed like a button shows the keyboard's focus as one does.
    if (hasFocus()) {
        QPainter p(this);
        ui::paintFocusMark(p, rect());
    }
}

void PicturePanel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QWidget::mouseReleaseEvent(event);
}

QString PictureCache::cacheKey(std::string_view gamePath) {
    // A picture with words differs by language, and the language may change
    // on the start screen after pictures were loaded.
    return ui::toQ(currentLanguage()) + QLatin1Char(':') + ui::toQ(gamePath).toLower();
}

QPixmap PictureCache::get(const std::string& gamePath) {
    if (gamePath.empty()) return {};
    const QString key = cacheKey(gamePath);
    auto it = pictures_.find(key);
    if (it == pictures_.end())
        it = pictures_.insert(key, ui::loadPixmap(install_, gamePath, prefetch_));
    return it.value();
}

void PictureCache::put(std::string_view gamePath, const QPixmap& picture) {
    pictures_.insert(cacheKey(gamePath), picture);
}

namespace {

// The property of a widget class that shows a number of its own (a gauge's
// fill, a bar's width), looked up once a class.
QMetaProperty valueProperty(const QWidget* w) {
    static QHash<const QMetaObject*, int> known;
    const QMetaObject* meta = w->metaObject();
    auto it = known.constFind(meta);
    if (it == known.constEnd()) it = known.insert(meta, meta->indexOfProperty("value"));
    return *it >= 0 ? meta->property(*it) : QMetaProperty();
}

void copyControl(const Control& c, QWidget* w, PictureCache& pictures, bool withPictures) {
    const QSignalBlocker block(w);
    if (w->isVisibleTo(w->parentWidget()) != c.visible) w->setVisible(c.visible);
    if (w->isEnabled() != c.enabled) w->setEnabled(c.enabled);
    // The texts leave the game here, in the player's language; what the player
    // typed into a box stays as typed.
    const QString tip = ui::toQ(translate(c.tip));
    if (w->toolTip() != tip) w->setToolTip(tip);
    const QString spoken = ui::toQ(spokenName(c)).simplified();
    if (w->accessibleName() != spoken) w->setAccessibleName(spoken);
    if (w->accessibleDescription() != tip) w->setAccessibleDescription(tip);
    const QString text = ui::toQ(shownText(c, c.text));
    // A widget that shows a number of its own (a gauge's fill, a bar's width).
    if (const QMetaProperty value = valueProperty(w);
        value.isValid() && !qobject_cast<QAbstractSlider*>(w) && value.read(w).toInt() != c.value)
        value.write(w, c.value);

    if (auto* b = qobject_cast<PictureButton*>(w)) {
        if (b->text() != text) b->setText(text);
        if (withPictures && !c.picture.empty()) b->setPicture(pictures.get(c.picture));
        if (c.captionSize > 0 && b->captionSize() != c.captionSize)
            b->setCaptionSize(c.captionSize);
    } else if (auto* b = qobject_cast<QPushButton*>(w)) {
        if (b->text() != text) b->setText(text);
    } else if (auto* box = qobject_cast<QCheckBox*>(w)) {
        if (box->text() != text) box->setText(text);
        if (box->isChecked() != c.checked) box->setChecked(c.checked);
    } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        // The limit is for typing only: a text the game puts in the box is
        // shown whole, and the player can type no further past it.
        if (c.maxLength > 0) {
            const int limit = std::max(c.maxLength, static_cast<int>(text.size()));
            if (edit->maxLength() != limit) edit->setMaxLength(limit);
        }
        if (edit->text() != text) {
            edit->setText(text);
            // A text the game puts into the box the player is in is chosen
            // too, as when the box takes the keyboard.
            if (edit->hasFocus()) edit->selectAll();
        }
    } else if (auto* edit = qobject_cast<QPlainTextEdit*>(w)) {
        if (edit->toPlainText() != text) edit->setPlainText(text);
    } else if (auto* slider = qobject_cast<QAbstractSlider*>(w)) {
        if (slider->minimum() != c.min || slider->maximum() != c.max)
            slider->setRange(c.min, c.max);
        if (slider->value() != c.value) slider->setValue(c.value);
    } else if (auto* list = qobject_cast<QListWidget*>(w)) {
        const auto shown = [&c](const std::string& item) { return ui::toQ(shownText(c, item)); };
        bool same = list->count() == static_cast<int>(c.items.size());
        for (int i = 0; same && i < list->count(); ++i)
            same = list->item(i)->text() == shown(c.items[static_cast<std::size_t>(i)]);
        if (!same) {
            list->clear();
            for (const std::string& item : c.items) list->addItem(shown(item));
        }
        if (list->currentRow() != c.selected) list->setCurrentRow(c.selected);
    } else if (auto* panel = qobject_cast<PicturePanel*>(w)) {
        if (withPictures) panel->setPicture(pictures.get(c.picture));
    } else if (auto* label = qobject_cast<QLabel*>(w)) {
        if (c.kind == ControlKind::Picture) {
            if (!withPictures) return;
            const QPixmap pixmap = pictures.get(c.picture);
            if (label->pixmap().cacheKey() != pixmap.cacheKey()) label->setPixmap(pixmap);
        } else if (label->text() != text) {
            label->setText(text);
            // A longer text is laid out at once, not a turn of the event loop
            // later, so it is never drawn cut off.
            if (label->sizeHint().width() > label->width() && label->parentWidget() &&
                label->parentWidget()->layout())
                label->parentWidget()->layout()->activate();
        }
    }
    // A button's key, in the player's language; a caption set anew clears it,
    // so it follows the caption.
    if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        const QKeySequence key(ui::toQ(shownShortcut(c)), QKeySequence::PortableText);
        if (b->shortcut() != key) b->setShortcut(key);
    }
}

// Clicks on pictures and labels, and the mouse coming over a control.
class ControlEvents final : public QObject {
  public:
    ControlEvents(ScreenModel& model, std::string control, bool clicks, std::function<void()> after,
                  QObject* parent)
        : QObject(parent),
          model_(model),
          control_(std::move(control)),
          clicks_(clicks),
          after_(std::move(after)) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const Control* c = model_.find(control_);
        if (!c) return false;
        // A button's key clicks it at once, every time it is pressed: Qt's own
        // handling animates the press for a tenth of a second and drops the
        // presses that come meanwhile (F5 pressed three times quickly would
        // move the farm on by one day).
        if (event->type() == QEvent::Shortcut) {
            auto* button = qobject_cast<QAbstractButton*>(watched);
            if (button && !static_cast<QShortcutEvent*>(event)->isAmbiguous()) {
                if (button->isEnabled()) button->click();
                return true;
            }
            return false;
        }
        // The mouse coming over the control: its hover runs once, until the
        // mouse leaves it again.
        if (event->type() == QEvent::Leave) {
            inside_ = false;
        } else if (event->type() == QEvent::Enter ||
                   (event->type() == QEvent::MouseMove && !inside_)) {
            inside_ = true;
            if (c->onHover) run([&] { model_.hover(control_); });
        } else if (event->type() == QEvent::MouseButtonRelease && clicks_ && c->onClick) {
            run([&] { model_.click(control_); });
        }
        return false;
    }

  private:
    template <class F>
    void run(F&& f) {
        try {
            f();
        } catch (const ScreenError&) {
            // The window had not caught up with the model yet; nothing happened.
        }
        if (after_) after_();
    }
    ScreenModel& model_;
    std::string control_;
    bool clicks_;
    bool inside_ = false;
    std::function<void()> after_;
};

// Runs a model action the way every bound widget does: a refusal means the
// window had not caught up with the model yet, and the windows follow after.
template <class F>
void runAction(F&& f, const std::function<void()>& after) {
    try {
        f();
    } catch (const ScreenError&) {
        // Nothing happened.
    }
    if (after) after();
}

// Presses a button of the model as a click on it does: through its widget when
// the window shows one, so that everything a click sets off follows.
void pressButton(ScreenModel& model, QWidget& root, const std::string& name,
                 const std::function<void()>& after) {
    auto* b = root.findChild<QAbstractButton*>(ui::toQ(name));
    if (b && b->isVisible() && b->isEnabled()) {
        b->click();
        return;
    }
    runAction([&] { model.click(name); }, after);
}

bool isEnterKey(const QKeyEvent& k) {
    return (k.key() == Qt::Key_Return || k.key() == Qt::Key_Enter) &&
           (k.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

// Enter in a control and Space or Enter on a focused button or picture. A key
// held down presses once.
class ControlKeys final : public QObject {
  public:
    ControlKeys(ScreenModel& model, QWidget& root, std::string control, std::function<void()> after,
                QObject* parent)
        : QObject(parent),
          model_(model),
          root_(root),
          control_(std::move(control)),
          after_(std::move(after)) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const auto& k = *static_cast<QKeyEvent*>(event);
        const bool enter = isEnterKey(k);
        const bool space = k.key() == Qt::Key_Space && k.modifiers() == Qt::NoModifier;
        const Control* c = model_.find(control_);
        if (!c || (!enter && !space)) return false;
        if (enter && !c->enterButton.empty()) {
            if (!k.isAutoRepeat()) {
                try {
                    const std::string target = model_.enterTarget(control_).name;
                    pressButton(model_, root_, target, after_);
                } catch (const ScreenError&) {
                    // Enter here presses nothing now.
                }
            }
            return true;
        }
        // A picture pressed like a button.
        if (c->onClick && !qobject_cast<QAbstractButton*>(watched)) {
            if (!k.isAutoRepeat()) runAction([&] { model_.click(control_); }, after_);
            return true;
        }
        // Space presses a push button by itself; Enter does too.
        if (auto* b = qobject_cast<QPushButton*>(watched); b && enter) {
            if (!k.isAutoRepeat()) b->click();
            return true;
        }
        return false;
    }

  private:
    ScreenModel& model_;
    QWidget& root_;
    std::string control_;
    std::function<void()> after_;
};

// Escape anywhere in the window presses the button that the model names for it.
class WindowKeys final : public QObject {
  public:
    WindowKeys(ScreenModel& model, QWidget& root, std::function<void()> after)
        : QObject(&root), model_(model), root_(root), after_(std::move(after)) {}

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const auto& k = *static_cast<QKeyEvent*>(event);
        if (k.key() != Qt::Key_Escape || k.modifiers() != Qt::NoModifier) return false;
        std::string target;
        bool hides = false;
        try {
            const Control& c = model_.escapeTarget();
            target = c.name;
            hides = static_cast<bool>(c.onEscape);
        } catch (const ScreenError&) {
            return false;  // nothing here answers Escape
        }
        if (k.isAutoRepeat()) return true;
        // A panel without a close button of its own is hidden by the model; a
        // close button is pressed as a click does.
        if (hides)
            runAction([&] { model_.escape(); }, after_);
        else
            pressButton(model_, root_, target, after_);
        return true;
    }

  private:
    ScreenModel& model_;
    QWidget& root_;
    std::function<void()> after_;
};

// A text box of several lines shows the keyboard's focus as every other stop
// does, with a light frame, so that Tab never lands where nothing shows it.
QString withFocusMark(const QString& sheet) {
    const QString base = sheet.contains(QLatin1Char('{'))
                             ? sheet
                             : QStringLiteral("QPlainTextEdit { %1 }").arg(sheet);
    return QStringLiteral("QPlainTextEdit { border: 3px solid transparent; } ") + base +
           QStringLiteral(" QPlainTextEdit:focus { border: 3px solid rgb(255,226,90); }");
}

// Refuses, as they are typed, the texts the model's box does not take.
class ControlValidator final : public QValidator {
  public:
    ControlValidator(const ScreenModel& model, std::string control, QObject* parent)
        : QValidator(parent), model_(model), control_(std::move(control)) {}
    State validate(QString& input, int&) const override {
        const Control* c = model_.find(control_);
        return !c || !c->accepts || c->accepts(ui::fromQ(input)) ? Acceptable : Invalid;
    }

  private:
    const ScreenModel& model_;
    std::string control_;
};

}  // namespace

QWidget* ControlWidgets::find(QWidget& root, const Control& control, std::size_t index) {
    if (found_.size() <= index) found_.resize(index + 1);
    QPointer<QWidget>& w = found_[index];
    // One not found yet may be made later; one gone may be made again.
    if (!w) w = root.findChild<QWidget*>(ui::toQ(control.name));
    return w;
}

void copyControls(const ScreenModel& model, QWidget& root, PictureCache& pictures,
                  bool withPictures, ControlWidgets* widgets) {
    std::size_t index = 0;
    for (const Control& c : model.controls()) {
        QWidget* w =
            widgets ? widgets->find(root, c, index++) : root.findChild<QWidget*>(ui::toQ(c.name));
        if (w) copyControl(c, w, pictures, withPictures);
    }
}

void bindKeys(ScreenModel& model, QWidget& root, std::function<void()> after) {
    for (const Control& c : model.controls()) {
        QWidget* w = root.findChild<QWidget*>(ui::toQ(c.name));
        if (!w) continue;
        w->installEventFilter(new ControlKeys(model, root, c.name, after, w));
        // A picture that a click presses takes the focus like a button, and is
        // one to a screen reader.
        if (c.onClick && !qobject_cast<QAbstractButton*>(w)) {
            w->setFocusPolicy(Qt::StrongFocus);
            ui::markPressable(w);
        }
    }
    root.installEventFilter(new WindowKeys(model, root, std::move(after)));
}

bool copyWindow(const ScreenModel& model, QWidget& window, PictureCache& pictures,
                std::string& shownBackground, QPixmap& background, ControlWidgets* widgets) {
    copyControls(model, window, pictures, true, widgets);
    const QString title = ui::toQ(translate(model.caption));
    if (window.windowTitle() != title) window.setWindowTitle(title);
    if (model.background == shownBackground) return false;
    shownBackground = model.background;
    background = pictures.get(model.background);
    return true;
}

void bindControls(ScreenModel& model, QWidget& root, std::function<void()> after) {
    bindKeys(model, root, after);
    for (const Control& c : model.controls()) {
        QWidget* w = root.findChild<QWidget*>(ui::toQ(c.name));
        if (!w) continue;
        const std::string name = c.name;
        ScreenModel* m = &model;
        auto run = [after](auto&& f) { runAction(f, after); };
        if (auto* b = qobject_cast<QPushButton*>(w)) {
            QObject::connect(b, &QPushButton::clicked, b, [=] { run([&] { m->click(name); }); });
        } else if (auto* box = qobject_cast<QCheckBox*>(w)) {
            QObject::connect(box, &QCheckBox::clicked, box,
                             [=](bool on) { run([&] { m->tick(name, on); }); });
        } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            if (c.accepts) edit->setValidator(new ControlValidator(model, name, edit));
            ui::selectTextOnFocus(edit);
            QObject::connect(edit, &QLineEdit::textEdited, edit, [=](const QString& text) {
                run([&] { m->type(name, ui::fromQ(text)); });
            });
        } else if (auto* edit = qobject_cast<QPlainTextEdit*>(w)) {
            // Tab goes on to the next control, as it does from every other one.
            edit->setTabChangesFocus(true);
            edit->setStyleSheet(withFocusMark(edit->styleSheet()));
            QObject::connect(edit, &QPlainTextEdit::textChanged, edit,
                             [=] { run([&] { m->type(name, ui::fromQ(edit->toPlainText())); }); });
        } else if (auto* slider = qobject_cast<QAbstractSlider*>(w)) {
            // The game's bars are moved by the arrow keys too.
            slider->setFocusPolicy(Qt::StrongFocus);
            QObject::connect(slider, &QAbstractSlider::valueChanged, slider,
                             [=](int value) { run([&] { m->scroll(name, value); }); });
        } else if (auto* list = qobject_cast<QListWidget*>(w)) {
            QObject::connect(list, &QListWidget::currentRowChanged, list, [=](int row) {
                if (row >= 0) run([&] { m->selectIndex(name, row); });
            });
        } else if (auto* panel = qobject_cast<PicturePanel*>(w)) {
            QObject::connect(panel, &PicturePanel::clicked, panel,
                             [=] { run([&] { m->click(name); }); });
        }
        // Buttons, panels and editable controls report their own clicks;
        // labels and images are clicked through their mouse events.
        const bool clicks = qobject_cast<QLabel*>(w) != nullptr;
        w->setAttribute(Qt::WA_Hover);
        w->installEventFilter(new ControlEvents(model, name, clicks, after, w));
    }
}

std::function<void(bool)>& ModelScreen::afterHandler() {
    static std::function<void(bool)> after;
    return after;
}

void afterModelHandler() {
    if (ModelScreen::afterHandler()) ModelScreen::afterHandler()(true);
}

void afterModelChange() {
    if (ModelScreen::afterHandler()) ModelScreen::afterHandler()(false);
}

bool ModelScreen::showing() const {
    return model_.visible || isVisible();
}

ModelScreen::ModelScreen(ScreenModel& model, PictureCache& pictures, QWidget* parent)
    : Screen(ui::toQ(model.name()), parent), model_(model), pictures_(pictures) {
    setMouseTracking(true);
}

void ModelScreen::hoverBare() {
    try {
        model_.hoverWindow();
    } catch (const ScreenError&) {
        // Not shown or disabled in the model yet: nothing happened.
    }
    // Only this window's captions change.
    sync();
}

void ModelScreen::mouseMoveEvent(QMouseEvent* event) {
    // Moves over a control reach the window too; only the bare window counts.
    if (!childAt(event->position().toPoint())) hoverBare();
    Screen::mouseMoveEvent(event);
}

void ModelScreen::countAsBare(QWidget* w) {
    w->setMouseTracking(true);
    w->installEventFilter(this);
    bare_.append(w);
}

bool ModelScreen::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove) {
        for (QWidget* w : bare_) {
            if (w != watched) continue;
            const auto* move = static_cast<QMouseEvent*>(event);
            if (!w->childAt(move->position().toPoint())) hoverBare();
        }
    }
    return Screen::eventFilter(watched, event);
}

void ModelScreen::bind() {
    bindControls(model_, *this, [] { afterModelHandler(); });
    sync();
}

void ModelScreen::sync() {
    // Every window is made at the start, and most open much later if at all:
    // a window off the screen gets its pictures as it opens, not before.
    const bool shown = showing();
    if (shown && model_.background != shownBackground_) {
        shownBackground_ = model_.background;
        setPicture("", pictures_.get(model_.background));
    }
    copyControls(model_, *this, pictures_, shown, &widgets_);
    retitle();
    if (isEnabled() != model_.enabled) setEnabled(model_.enabled);
    if (model_.visible && !isVisible()) {
        Screen::open();
    } else if (!model_.visible && isVisible()) {
        Screen::closeScreen();
    }
    focusOpenedBoxes();
}

void ModelScreen::focusOpenedBoxes() {
    QList<const Control*> reachable;
    if (isVisible()) {
        for (const Control& c : model_.controls())
            if (!c.enterButton.empty() && model_.reachable(c)) reachable.append(&c);
    }
    for (const Control* c : reachable) {
        if (reachableBoxes_.contains(c)) continue;
        if (auto* w = findChild<QWidget*>(ui::toQ(c->name)); w && w->isVisible()) {
            w->setFocus(Qt::OtherFocusReason);
            break;
        }
    }
    reachableBoxes_ = reachable;
}

bool ModelScreen::focusNextPrevChild(bool next) {
    return ui::focusNextInReadingOrder(*this, next);
}

void ModelScreen::refreshLabels() {
    model_.refreshLabels();
    sync();
}

void ModelScreen::open() {
    model_.open();
    afterModelHandler();
    sync();
}

void ModelScreen::closeScreen() {
    model_.close();
    afterModelHandler();
    sync();
}

}  // namespace kontio
