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

#include <cmath>

namespace platform {

namespace {

// Each row is one line of the list's font, whole pixels high. The style's
// own row height depends on the Qt version (Qt 6.8 gives the same font a
// shorter row than Qt 6.4), and with it which rows the list shows where.
// The selected row is drawn as a Windows list box draws it, in the
// highlight colour whether or not the list has the focus: the search moves
// the selection while the focus stays in the search box, and the styles
// would pale an unfocused selection (Windows' own to a light grey on white).
class RowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.setHeight(static_cast<int>(std::ceil(fontLineHeight(option.font))));
        return size;
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        if (!(option.state & QStyle::State_Selected)) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        QStyleOptionViewItem row = option;
        initStyleOption(&row, index);
        painter->fillRect(row.rect, row.palette.brush(QPalette::Active, QPalette::Highlight));
        // The style then draws the row as unselected, in the highlighted text's colour.
        row.state &= ~(QStyle::State_Selected | QStyle::State_MouseOver);
        row.palette.setBrush(QPalette::Text, row.palette.brush(QPalette::Active, QPalette::HighlightedText));
        QStyle* style = row.widget ? row.widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &row, painter, row.widget);
    }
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

int ListBox::findPrefix(QStringView text) const { return search_.findListIndex(text); }

void ListBox::mouseMoveEvent(QMouseEvent* event) {
    QListWidget::mouseMoveEvent(event);
    event->accept();
}

}  // namespace platform
