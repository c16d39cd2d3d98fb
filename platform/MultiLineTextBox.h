// A many-line text box (QPlainTextEdit). Its text keeps line breaks as
// CR LF; the editor shows them as paragraph breaks.
#pragma once

#include "platform/TextBox.h"

class QPlainTextEdit;

namespace platform {

class MultiLineTextBox final : public TextBox {
    Q_OBJECT
public:
    MultiLineTextBox(const layouts::ControlLayout& layout, const QFont& font, QWidget* parent);

    QString text() const override;
    void setText(const QString& text) override;
    void replaceSelection(const QString& text) override;
    bool isReadOnly() const override;
    bool isMultiLine() const override { return true; }
    QString editorText() const override;
    int cursorPosition() const override;
    std::pair<int, int> selectedRange() const override;

    QPlainTextEdit* plainTextEdit() const { return plain_; }

protected:
    QString fromEditorText(const QString& shown) const override;

private:
    QPlainTextEdit* plain_;
};

}  // namespace platform
