#include "platform/ListBox.h"

#include "platform/ControlSetup.h"
#include "platform/FontLines.h"
#include "platform/GlyphText.h"
#include "platform/ListSearch.h"
#include "platform/UnicodeText.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTextLayout>

#include <cmath>
#include <memory>
#include <unordered_map>

namespace platform {

namespace {

// Each row is one line of the list's font, whole pixels high. The style's
// own row height depends on the Qt version (Qt 6.8 gives the same font a
// shorter row than Qt 6.4), and with it which rows the list shows where.
// The selected row is drawn as a Windows list box draws it, in the
// highlight colour whether or not the list has the focus: the search moves
// the selection while the focus stays in the search box, and the styles
// would pale an unfocused selection (Windows' own to a light grey on white).
// The style draws each row but its text; the text is drawn from its line,
// shaped once for each row, in the place the style gives it. A row the
// style would shorten to fit is left to the style whole.
class RowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.setHeight(static_cast<int>(std::ceil(fontLineHeight(option.font))));
        return size;
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem row = option;
        initStyleOption(&row, index);
        if (row.state & QStyle::State_Selected) {
            painter->fillRect(row.rect, row.palette.brush(QPalette::Active, QPalette::Highlight));
            // The style then draws the row as unselected, in the highlighted text's colour.
            row.state &= ~(QStyle::State_Selected | QStyle::State_MouseOver);
            row.palette.setBrush(QPalette::Text, row.palette.brush(QPalette::Active, QPalette::HighlightedText));
        }
        const QWidget* view = row.widget;
        QStyle* style = view ? view->style() : QApplication::style();
        // The style's text box, less the margin it keeps on either side. Where
        // the box does not depend on the text (a selection drawn across the
        // whole row, text beside its decoration), it is asked for without the
        // text, as the row is then drawn: the style lays a row's text out to
        // place it, and keeps the last row's places for the drawing.
        const QString text = row.text;
        if (row.showDecorationSelected && row.decorationPosition != QStyleOptionViewItem::Bottom) row.text.clear();
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
        const QRect textBox = style->subElementRect(QStyle::SE_ItemViewItemText, &row, view).adjusted(margin, 0, -margin, 0);
        row.text = text;
        const QTextLayout* line = row.text.isEmpty() ? nullptr : shapedLine(row, textBox.width());
        if (line) row.text.clear();
        style->drawControl(QStyle::CE_ItemViewItem, &row, painter, view);
        if (!line) return;
        QPalette::ColorGroup group = row.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
        if (group == QPalette::Normal && !(row.state & QStyle::State_Active)) group = QPalette::Inactive;
        const int height = static_cast<int>(line->lineAt(0).height());
        const QRect lineBox = QStyle::alignedRect(row.direction, row.displayAlignment & Qt::AlignVertical_Mask,
                                                  QSize(textBox.width(), height), textBox);
        painter->save();
        painter->setClipRect(row.rect);
        painter->setPen(row.palette.color(group, QPalette::Text));
        line->draw(painter, QPointF(textBox.x(), lineBox.y()));
        painter->restore();
    }

private:
    // The row's text shaped as one line of `width`, or null when it does not
    // fit (the style then shortens it with an ellipsis).
    const QTextLayout* shapedLine(const QStyleOptionViewItem& row, int width) const {
        if (row.font != font_ || width != width_ || row.direction != direction_) {
            lines_.clear();
            font_ = row.font;
            width_ = width;
            direction_ = row.direction;
        }
        std::unique_ptr<QTextLayout>& line = lines_[row.text];
        if (!line) {
            line = std::make_unique<QTextLayout>(row.text, row.font);
            line->setCacheEnabled(true);
            QTextOption option(QStyle::visualAlignment(row.direction, row.displayAlignment));
            option.setWrapMode(QTextOption::NoWrap);
            option.setTextDirection(row.direction);
            line->setTextOption(option);
            line->beginLayout();
            line->createLine().setLineWidth(width);
            line->endLayout();
        }
        return line->lineAt(0).naturalTextWidth() <= width ? line.get() : nullptr;
    }

    mutable std::unordered_map<QString, std::unique_ptr<QTextLayout>> lines_;
    mutable QFont font_;
    mutable int width_ = -1;
    mutable Qt::LayoutDirection direction_ = Qt::LeftToRight;
};

}  // namespace

ListBox::ListBox(const layouts::ControlLayout& layout, const QFont& font, QWidget* parent)
    : QListWidget(parent) {
    setUpControl(*this, layout, font);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSortingEnabled(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setUniformItemSizes(true);
    setItemDelegate(new RowDelegate(this));
    // "No row" is a chosen state: a list that never had a current row would
    // take the first one when it gains the focus, selecting it unasked.
    setCurrentIndex(QModelIndex());
    connect(this, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!settingFromProgram_) emit rowChosen(row);
    });
}

void ListBox::addGlyphItem(std::string_view glyphCodes) {
    search_.add(glyphCodes);
    auto* row = new QListWidgetItem(glyphText(glyphCodes));
    row->setData(Qt::AccessibleTextRole, unicodeText(row->text()));  // what a screen reader reads
    addItem(row);
}

void ListBox::selectRow(int row) {
    settingFromProgram_ = true;
    if (row >= 0 && row < count()) {
        setCurrentRow(row);
        scrollToItem(item(row));
    } else {
        setCurrentRow(-1);
        clearSelection();
    }
    settingFromProgram_ = false;
    emit rowChosen(currentRow());
}

int ListBox::findPrefix(QStringView text) const { return search_.find(text); }

void ListBox::mouseMoveEvent(QMouseEvent* event) {
    QListWidget::mouseMoveEvent(event);
    event->accept();
}

}  // namespace platform
