// The generic copy between screen models and their widgets.
#include "ui/model_screen.h"

#include <QAbstractSlider>
#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QValidator>

#include "ui/picture_button.h"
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
    if (picture_.isNull()) return;
    if (!stretch_) {
        paintCover(this, picture_);
        return;
    }
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawPixmap(rect(), picture_);
}

void PicturePanel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QWidget::mouseReleaseEvent(event);
}

QPixmap PictureCache::get(const std::string& gamePath) {
    if (gamePath.empty()) return {};
    const QString key = ui::toQ(gamePath).toLower();
    auto it = pictures_.find(key);
    if (it == pictures_.end())
        it = pictures_.insert(key, ui::loadPixmap(install_, gamePath, prefetch_));
    return it.value();
}

void PictureCache::put(std::string_view gamePath, const QPixmap& picture) {
    pictures_.insert(ui::toQ(gamePath).toLower(), picture);
}

namespace {

void copyControl(const Control& c, QWidget* w, PictureCache& pictures, bool withPictures) {
    const QSignalBlocker block(w);
    if (w->isVisibleTo(w->parentWidget()) != c.visible) w->setVisible(c.visible);
    if (w->isEnabled() != c.enabled) w->setEnabled(c.enabled);
    const QString tip = ui::toQ(c.tip);
    if (w->toolTip() != tip) w->setToolTip(tip);
    const QString text = ui::toQ(c.text);
    // A widget that shows a number of its own (a gauge's fill, a bar's width).
    if (!qobject_cast<QAbstractSlider*>(w) && w->metaObject()->indexOfProperty("value") >= 0 &&
        w->property("value").toInt() != c.value)
        w->setProperty("value", c.value);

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
        if (edit->text() != text) edit->setText(text);
    } else if (auto* edit = qobject_cast<QPlainTextEdit*>(w)) {
        if (edit->toPlainText() != text) edit->setPlainText(text);
    } else if (auto* slider = qobject_cast<QAbstractSlider*>(w)) {
        if (slider->minimum() != c.min || slider->maximum() != c.max)
            slider->setRange(c.min, c.max);
        if (slider->value() != c.value) slider->setValue(c.value);
    } else if (auto* list = qobject_cast<QListWidget*>(w)) {
        bool same = list->count() == static_cast<int>(c.items.size());
        for (int i = 0; same && i < list->count(); ++i)
            same = list->item(i)->text() == ui::toQ(c.items[static_cast<std::size_t>(i)]);
        if (!same) {
            list->clear();
            for (const std::string& item : c.items) list->addItem(ui::toQ(item));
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
    bool eventFilter(QObject*, QEvent* event) override {
        const Control* c = model_.find(control_);
        if (!c) return false;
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

void copyControls(const ScreenModel& model, QWidget& root, PictureCache& pictures,
                  bool withPictures) {
    for (const Control& c : model.controls()) {
        QWidget* w = root.findChild<QWidget*>(ui::toQ(c.name));
        if (w) copyControl(c, w, pictures, withPictures);
    }
}

void bindControls(ScreenModel& model, QWidget& root, std::function<void()> after) {
    for (const Control& c : model.controls()) {
        QWidget* w = root.findChild<QWidget*>(ui::toQ(c.name));
        if (!w) continue;
        const std::string name = c.name;
        ScreenModel* m = &model;
        auto run = [after](auto&& f) {
            try {
                f();
            } catch (const ScreenError&) {
                // The window had not caught up with the model yet; nothing happened.
            }
            if (after) after();
        };
        if (auto* b = qobject_cast<QPushButton*>(w)) {
            QObject::connect(b, &QPushButton::clicked, b, [=] { run([&] { m->click(name); }); });
        } else if (auto* box = qobject_cast<QCheckBox*>(w)) {
            QObject::connect(box, &QCheckBox::clicked, box,
                             [=](bool on) { run([&] { m->tick(name, on); }); });
        } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            if (c.accepts) edit->setValidator(new ControlValidator(model, name, edit));
            QObject::connect(edit, &QLineEdit::textEdited, edit, [=](const QString& text) {
                run([&] { m->type(name, ui::fromQ(text)); });
            });
        } else if (auto* edit = qobject_cast<QPlainTextEdit*>(w)) {
            QObject::connect(edit, &QPlainTextEdit::textChanged, edit,
                             [=] { run([&] { m->type(name, ui::fromQ(edit->toPlainText())); }); });
        } else if (auto* slider = qobject_cast<QAbstractSlider*>(w)) {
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

std::function<void()>& ModelScreen::afterHandler() {
    static std::function<void()> after;
    return after;
}

void afterModelHandler() {
    if (ModelScreen::afterHandler()) ModelScreen::afterHandler()();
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
    const bool shown = model_.visible || isVisible();
    if (shown && model_.background != shownBackground_) {
        shownBackground_ = model_.background;
        setPicture("", pictures_.get(model_.background));
    }
    copyControls(model_, *this, pictures_, shown);
    if (isEnabled() != model_.enabled) setEnabled(model_.enabled);
    if (model_.visible && !isVisible()) {
        Screen::open();
    } else if (!model_.visible && isVisible()) {
        Screen::closeScreen();
    }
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
