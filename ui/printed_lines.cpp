// Printed lines.
#include "ui/printed_lines.h"

#include <QPainter>
#include <QStyledItemDelegate>

namespace kontio {
namespace {

// Draws each line's text left-aligned and centred in its row, first in the shadow colour nudged
// down and right, then in the ink colour on top of it.
class PrintDelegate final : public QStyledItemDelegate {
  public:
    PrintDelegate(const QColor& ink, const QColor& shadow, QObject* parent)
        : QStyledItemDelegate(parent), ink_(ink), shadow_(shadow) {}

    void paint(QPainter* p, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const QString text = index.data().toString();
        p->save();
        p->setFont(option.font);
        const int offset = std::max(1, option.fontMetrics.height() / 16);
        const QRect r = option.rect;
        if (shadow_.alpha() > 0) {
            p->setPen(shadow_);
            p->drawText(r.translated(offset, offset), Qt::AlignLeft | Qt::AlignVCenter, text);
        }
        p->setPen(ink_);
        p->drawText(r, Qt::AlignLeft | Qt::AlignVCenter, text);
        p->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const QFontMetrics fm(option.font);
        // The 4 pixels added here are the same 4 that fitPrint adds when measuring, so the widths
        // it tests match what each row asks for.
        return {fm.horizontalAdvance(index.data().toString()) + 4, fm.height()};
    }

  private:
    QColor ink_, shadow_;
};

}  // namespace

PrintedLines::PrintedLines(const QString& name, const QFont& font, const QColor& ink,
                           const QColor& shadow, QWidget* parent)
    : QListWidget(parent), full_(font) {
    setObjectName(name);
    setFont(font);
    setItemDelegate(new PrintDelegate(ink, shadow, this));
    setFrameShape(QFrame::NoFrame);
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::NoFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Print is not something to click.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setStyleSheet(QStringLiteral("QListWidget { background: transparent; }"));
    viewport()->setAutoFillBackground(false);
    // Each added line may be wider than the rest or push the total height past the room, so the
    // print is fitted again.
    connect(model(), &QAbstractItemModel::rowsInserted, this, [this] { fitPrint(); });
}

void PrintedLines::resizeEvent(QResizeEvent* event) {
    QListWidget::resizeEvent(event);
    fitPrint();
}

void PrintedLines::fitPrint() {
    const QSize room = viewport()->size();
    QFont f = full_;
    // Always starts again from the full size, so a larger room lets the print grow back; it steps
    // down half a point at a time and stops at the first size where every line fits both ways, or
    // at the last size above 4 points if none does.
    for (double size = full_.pointSizeF(); size > 4; size -= 0.5) {
        f.setPointSizeF(size);
        const QFontMetrics fm(f);
        int widest = 0;
        for (int i = 0; i < count(); ++i)
            widest = std::max(widest, fm.horizontalAdvance(item(i)->text()) + 4);
        if (widest <= room.width() && fm.height() * count() <= room.height()) break;
    }
    if (f != font()) setFont(f);
}

}  // namespace kontio
