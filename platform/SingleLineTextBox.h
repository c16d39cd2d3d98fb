// A one-line text box (QLineEdit): the search box and the meaning line.
#pragma once

#include "platform/TextBox.h"

// A TextBox whose editor is a QLineEdit; it answers false to isMultiLine and returns its plain
// text as its editor text.
class QLineEdit;

namespace platform {

class SingleLineTextBox final : public TextBox {
    Q_OBJECT
public:
    SingleLineTextBox(const layouts::ControlLayout& layout, const QFont& font, QWidget* parent);

    QString text() const override;
    void setText(const QString& text) override;
    void replaceSelection(const QString& text) override;
    bool isReadOnly() const override;
    bool isMultiLine() const override { return false; }
    QString editorText() const override { return text(); }
    int cursorPosition() const override;
    std::pair<int, int> selectedRange() const override;

    QLineEdit* lineEdit() const { return line_; }

private:
    // Made in the constructor as a child of the box: a GlyphLineEdit for glyph text, otherwise a
    // plain QLineEdit.
    QLineEdit* line_;
};

}  // namespace platform
