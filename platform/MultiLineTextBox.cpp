/*
 * Builds the many-line text box on a QPlainTextEdit and converts line breaks where text crosses
 * into or out of it: stored text keeps CR LF, the editor holds bare LF, so toEditorText converts
 * on the way in and fromEditorView on the way out. Glyph-text boxes get GlyphPlainTextEdit, whose
 * hooks send copy, drag and paste through the glyph clipboard helpers. The constructor connects
 * the editor's text, cursor and selection signals to TextBox.
 */
#include "platform/MultiLineTextBox.h"

#include "platform/ControlSetup.h"
#include "platform/GlyphClipboard.h"

#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocumentFragment>

namespace platform {
namespace {

QString toEditorText(const QString& text) {
    QString shown = text;
    // Only CR LF pairs collapse; a lone CR stays as it is.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return shown;
}

QString fromEditorView(const QString& shown) {
    QString text = shown;
    // Every LF becomes CR LF: "a\nb" reads back as "a\r\nb".
    text.replace(u'\n', QStringLiteral("\r\n"));
    return text;
}

// A multi-line box of glyph text: QPlainTextEdit routes copy, cut, drag, the
// primary selection, paste and drop through these two hooks.
class GlyphPlainTextEdit : public QPlainTextEdit {
public:
    explicit GlyphPlainTextEdit(QWidget* parent) : QPlainTextEdit(parent) {}

protected:
    QMimeData* createMimeDataFromSelection() const override {
        // The selection leaves the box in CR LF form.
        return glyphMimeData(fromEditorView(textCursor().selection().toPlainText()));
    }

    bool canInsertFromMimeData(const QMimeData* source) const override {
        // Takes data carrying the glyph-codes type as well as whatever the plain editor accepts.
        return source->hasFormat(QString::fromLatin1(kGlyphCodesMimeType)) ||
               QPlainTextEdit::canInsertFromMimeData(source);
    }

    void insertFromMimeData(const QMimeData* source) override {
        // Pasted text is brought to the editor's LF form before it goes in.
        insertPlainText(toEditorText(pastedGlyphText(source)));
    }
};

}  // namespace

MultiLineTextBox::MultiLineTextBox(const layouts::ControlLayout& layout, const QFont& font, QWidget* parent)
    : TextBox(layout, font, parent),
      plain_(isGlyphText() ? new GlyphPlainTextEdit(this) : new QPlainTextEdit(this)) {
    setEditor(plain_);
    plain_->setPlainText(toEditorText(toQString(layout.text)));
    plain_->setReadOnly(layout.readOnly);
    // A horizontal scroll bar means long lines do not wrap.
    const bool horizontal = layout.scrollBars == layouts::ScrollBars::Horizontal;
    plain_->setLineWrapMode(horizontal ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
    plain_->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    plain_->setVerticalScrollBarPolicy(layout.scrollBars == layouts::ScrollBars::Vertical ? Qt::ScrollBarAlwaysOn
                                                                                         : Qt::ScrollBarAlwaysOff);
    // A read-only box still lets mouse and keyboard select, so its text can be copied.
    if (layout.readOnly) plain_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    connect(plain_, &QPlainTextEdit::textChanged, this, &MultiLineTextBox::onTextChanged);
    connect(plain_, &QPlainTextEdit::cursorPositionChanged, this, &MultiLineTextBox::editorChanged);
    connect(plain_, &QPlainTextEdit::selectionChanged, this, &MultiLineTextBox::editorChanged);
    finishEditor(layout, font);
}

QString MultiLineTextBox::text() const { return fromEditorView(plain_->toPlainText()); }

QString MultiLineTextBox::fromEditorText(const QString& shown) const { return fromEditorView(shown); }

void MultiLineTextBox::setText(const QString& text) {
    commitComposition();  // and then replaced with the rest: nothing of it stays on show
    // Comparing first leaves the editor untouched, with no textChanged, when the text is already
    // the same.
    if (this->text() != text) plain_->setPlainText(toEditorText(text));
}

void MultiLineTextBox::replaceSelection(const QString& text) {
    commitComposition();
    // The cursor is a copy, but it edits the same document, replacing the selection.
    plain_->textCursor().insertText(text);
}

bool MultiLineTextBox::isReadOnly() const { return plain_->isReadOnly(); }

// Unlike text(), this is the editor's own LF form.
QString MultiLineTextBox::editorText() const { return plain_->toPlainText(); }

int MultiLineTextBox::cursorPosition() const { return plain_->textCursor().position(); }

std::pair<int, int> MultiLineTextBox::selectedRange() const {
    const QTextCursor cursor = plain_->textCursor();
    return {cursor.selectionStart(), cursor.selectionEnd()};
}

}  // namespace platform
