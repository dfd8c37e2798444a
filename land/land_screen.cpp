// The land screen: the title strip over the page, the five land buttons in
// the left column with their hectare counts, and "Takaisin" at the lower right.
#include "land/land_screen.h"

#include <algorithm>

#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "ui/picture_button.h"
#include "ui/ui_support.h"

namespace kontio {
namespace {

// Light cream ink on a transparent background, shared by every label on this screen.
const QString kInk = QStringLiteral("color: rgb(255,248,225); background: transparent;");

// Bold Times New Roman at the given size. The name given is the model control's name, such as
// "peltoz" or "metsäz".
QLabel* makeLabel(const char* name, QWidget* parent, double points) {
    return ui::namedLabel(name, parent,
                          ui::gameFont(QStringLiteral("Times New Roman"), points, true), kInk);
}

// The forest stand's caption leaves a gap for its number; the number sits in it.
class StandLabel final : public QLabel {
  public:
    // The label is named "Label2" and owns a child named "puutaz", matching the model's two
    // controls. The child is placed by hand in placeValue, not by a layout. setFont here can
    // already reach placeValue through changeEvent, before value_ is made.
    explicit StandLabel(QWidget* parent) : QLabel(parent) {
        setObjectName(QStringLiteral("Label2"));
        setFont(ui::gameFont(QStringLiteral("Times New Roman"), 12, true));
        setStyleSheet(kInk);
        value_ = makeLabel("puutaz", this, 12);
        value_->setAlignment(Qt::AlignCenter);
    }

  protected:
    // The gap's pixel position depends on both the label's height and its font, so the number is
    // placed again after a resize and after a font change.
    void resizeEvent(QResizeEvent* event) override {
        QLabel::resizeEvent(event);
        placeValue();
    }
    void changeEvent(QEvent* event) override {
        QLabel::changeEvent(event);
        if (event->type() == QEvent::FontChange) placeValue();
    }
    // The label starts with no text. Without this width, the grid would give the caption too
    // little room until the model's text arrived.
    QSize minimumSizeHint() const override {
        QSize s = QLabel::minimumSizeHint();
        // Room for the caption even before its text is copied in.
        s.setWidth(std::max(
            s.width(), fontMetrics().horizontalAdvance(QStringLiteral("Puuta/Hakkuu          %")) +
                           ui::twips(100)));
        return s;
    }
    QSize sizeHint() const override { return minimumSizeHint(); }

  private:
    // The gap runs from the first double space up to just past the last space anywhere in the
    // caption. For "Puuta/Hakkuu          %" the number starts at the pixel width of
    // "Puuta/Hakkuu" and spans the spaces before "%".
    void placeValue() {
        if (!value_) return;
        // The gap is the run of spaces in the caption; without one, the number
        // stands after the caption.
        const QString caption = text();
        const QFontMetrics m(font());
        const int start = caption.indexOf(QStringLiteral("  "));
        // With no double space, the number is placed after the caption and one space. Its box is
        // three digits ("100") wide plus 8 pixels.
        if (start < 0) {
            const int x = m.horizontalAdvance(caption + QLatin1Char(' '));
            value_->setGeometry(x, 0, m.horizontalAdvance(QStringLiteral("100")) + 8, height());
            return;
        }
        const int end = caption.lastIndexOf(QLatin1Char(' ')) + 1;
        value_->setGeometry(m.horizontalAdvance(caption.left(start)), 0,
                            m.horizontalAdvance(caption.mid(start, end - start)), height());
    }

    QLabel* value_ = nullptr;
};

}  // namespace

LandScreen::LandScreen(LandModel& model, PictureCache& pictures, QWidget* parent)
    : ModelScreen(model, pictures, parent) {
    // The same button picture serves the land buttons and "Takaisin".
    const QPixmap nappi = pictures.get("\\kuvat\\nappi.jpg");
    const QFont landFont = ui::gameFont(QStringLiteral("MS Serif"), 8.25, true);

    auto* ots = new PicturePanel(QStringLiteral("ots"), this, true);
    ots->setFixedHeight(ui::twips(1000));

    // The land column on a dark card, so the counts read over the field.
    auto* card = new QFrame(this);
    card->setObjectName(QStringLiteral("maat"));
    // The #maat selector matches only the card itself, so its children do not inherit the dark
    // fill or the border.
    card->setStyleSheet(QStringLiteral(
        "#maat { background: rgba(0,0,0,150); border: 1px solid rgba(255,255,255,90);"
        " border-radius: 6px; }"));
    auto* grid = new QGridLayout(card);
    grid->setContentsMargins(ui::twips(300), ui::twips(250), ui::twips(300), ui::twips(300));
    grid->setHorizontalSpacing(ui::twips(300));
    grid->setVerticalSpacing(ui::twips(150));

    QLabel* Label1 = makeLabel("Label1", card, 16);
    grid->addWidget(Label1, 0, 0, 1, 2);
    int row = 1;
    // Each call fills one grid row: the button goes in column 0 and, when a count name is given,
    // the count goes in column 1. The row advances either way.
    auto addLand = [&](const char* button, const char* count) {
        grid->addWidget(ui::namedButton(button, card, landFont, nappi, 3400, 520), row, 0);
        if (count) {
            QLabel* l = makeLabel(count, card, 14);
            l->setMinimumWidth(ui::twips(900));
            grid->addWidget(l, row, 1);
        }
        ++row;
    };
    addLand("Command2", "peltoz");
    addLand("Command3", "metsäz");
    // The stand caption spans both columns and sits between the forest and wasteland rows.
    grid->addWidget(new StandLabel(card), row++, 0, 1, 2);
    addLand("Command4", "joutoz");
    addLand("Command5", nullptr);
    // The planting box takes its own row under "Istuta metsää", left-aligned in the button column.
    auto* Metsita = new QCheckBox(card);
    Metsita->setObjectName(QStringLiteral("Metsitä"));
    Metsita->setFont(ui::gameFont(QStringLiteral("MS Serif"), 8.25, true));
    Metsita->setStyleSheet(
        QStringLiteral("QCheckBox { background: rgb(192,192,192); color: black; padding: 3px 6px;"
                       " border-radius: 3px; }"));
    grid->addWidget(Metsita, row++, 0, Qt::AlignLeft);
    addLand("Command6", nullptr);

    PictureButton* Command1 = ui::namedButton(
        "Command1", this, ui::gameFont(QStringLiteral("Times New Roman"), 12, true, true), nappi,
        2200, 600);

    // The stretch pushes "Takaisin" to the right edge. The card hangs from the top of the row and
    // the button sits at its bottom.
    auto* lower = new QHBoxLayout;
    lower->addWidget(card, 0, Qt::AlignTop);
    lower->addStretch(1);
    lower->addWidget(Command1, 0, Qt::AlignBottom);

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(ui::twips(400), ui::twips(300), ui::twips(400), ui::twips(400));
    root->setSpacing(ui::twips(300));
    root->addWidget(ots);
    // Stretch 1 gives the lower row all height left under the fixed-height title strip.
    root->addLayout(lower, 1);
    // bind is called only once every named widget has been created and laid out.
    bind();
}

}  // namespace kontio
