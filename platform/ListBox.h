// A list box of glyph-code rows. rowChosen follows the current row: it is
// emitted when the user moves it and, at once, inside selectRow, whenever
// the program sets it (even to the row already current).
#pragma once

#include "layouts/Layout.h"
#include "platform/ListSearch.h"

#include <QListWidget>
#include <QStringView>

#include <string>
#include <string_view>
#include <vector>

namespace platform {

class ListBox : public QListWidget {
    Q_OBJECT
public:
    ListBox(const layouts::ControlLayout& layout, const QFont& font, QWidget* parent);

    // Appends a row of glyph-code text (rows are never sorted).
    void addGlyphItem(std::string_view glyphCodes);

    // Makes `row` the current row, selected and scrolled into view; -1 (or
    // a row the list does not have) leaves no row current or selected.
    void selectRow(int row);

    // The first row from the top that begins with `text` (see ListSearch.h),
    // or -1.
    int findPrefix(QStringView text) const;

signals:
    // The current row (-1: none) was chosen, by the user or by selectRow.
    void rowChosen(int row);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    ListSearch search_;
    bool settingFromProgram_ = false;
};

}  // namespace platform
