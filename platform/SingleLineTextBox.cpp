#include "platform/SingleLineTextBox.h"

#include "platform/ControlSetup.h"
#include "platform/GlyphClipboard.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>

namespace platform {
namespace {

// A single-line box of glyph text. QLineEdit's clipboard functions are not
// virtual, so every way in is taken over: the keys, the context menu, the
// middle button, and every way a selection is made (which on X11 becomes the
// primary selection).
class GlyphLineEdit : public QLineEdit {
public:
    explicit GlyphLineEdit(QWidget* parent) : QLineEdit(parent) {}

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event == QKeySequence::Copy) {
            copySelection();
        } else if (event == QKeySequence::Cut) {
            if (!isReadOnly() && hasSelectedText()) {
                copySelection();
                del();
            }
        } else if (event == QKeySequence::Paste) {
            paste(QClipboard::Clipboard);
        } else {
            QLineEdit::keyPressEvent(event);
            publishSelection();
            return;
        }
        event->accept();
    }

    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
            paste(QClipboard::Selection);  // at the caret the press placed
            event->accept();
            return;
        }
        QLineEdit::mouseReleaseEvent(event);
        publishSelection();
    }

    void mouseDoubleClickEvent(QMouseEvent* event) override {
        QLineEdit::mouseDoubleClickEvent(event);
        publishSelection();
    }

    void contextMenuEvent(QContextMenuEvent* event) override {
        QMenu* menu = createStandardContextMenu();
        if (!menu) return;
        redirect(*menu, QLineEdit::tr("&Copy"), [this] { copySelection(); });
        redirect(*menu, QLineEdit::tr("Cu&t"), [this] {
            copySelection();
            del();
        });
        redirect(*menu, QLineEdit::tr("&paste"), [this] { paste(QClipboard::Clipboard); });
        redirect(*menu, QLineEdit::tr("Select All"), [this] {
            selectAll();
            publishSelection();
        });
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(event->globalPos());
    }

private:
    // The standard menu's actions have no names; they are found by the label
    // QLineEdit gives them (its own translation, then a tab and the shortcut).
    template <typename Handler>
    void redirect(QMenu& menu, const QString& label, Handler handler) {
        for (QAction* action : menu.actions()) {
            const QString text = action->text();
            if (text != label && !text.startsWith(label + u'\t')) continue;
            QObject::disconnect(action, &QAction::triggered, nullptr, nullptr);
            connect(action, &QAction::triggered, this, handler);
        }
    }

    void copySelection() {
        if (hasSelectedText() && echoMode() == QLineEdit::Normal)
            copyGlyphText(selectedText(), QClipboard::Clipboard);
    }

    void publishSelection() {
        if (hasSelectedText() && echoMode() == QLineEdit::Normal)
            copyGlyphText(selectedText(), QClipboard::Selection);
    }

    void paste(QClipboard::Mode mode) {
        if (isReadOnly()) return;
        const QString text = pastedGlyphText(mode);
        if (text.isEmpty() && !hasSelectedText()) return;
        insert(text);  // one change, through the box's change handling
    }
};

}  // namespace

SingleLineTextBox::SingleLineTextBox(const layouts::ControlLayout& layout, const QFont& font, QWidget* parent)
    : TextBox(layout, font, parent), line_(isGlyphText() ? new GlyphLineEdit(this) : new QLineEdit(this)) {
    setEditor(line_);
    line_->setText(toQString(layout.text));
    line_->setReadOnly(layout.readOnly);
    connect(line_, &QLineEdit::textChanged, this, &SingleLineTextBox::onTextChanged);
    connect(line_, &QLineEdit::cursorPositionChanged, this, &SingleLineTextBox::editorChanged);
    connect(line_, &QLineEdit::selectionChanged, this, &SingleLineTextBox::editorChanged);
    finishEditor(layout, font);
}

QString SingleLineTextBox::text() const { return line_->text(); }

void SingleLineTextBox::setText(const QString& text) {
    commitComposition();  // and then replaced with the rest: nothing of it stays on show
    line_->setText(text);
}

void SingleLineTextBox::replaceSelection(const QString& text) {
    commitComposition();
    line_->insert(text);  // replaces the selection, caret after it
}

bool SingleLineTextBox::isReadOnly() const { return line_->isReadOnly(); }

int SingleLineTextBox::cursorPosition() const { return line_->cursorPosition(); }

std::pair<int, int> SingleLineTextBox::selectedRange() const {
    if (!line_->hasSelectedText()) return {line_->cursorPosition(), line_->cursorPosition()};
    return {line_->selectionStart(), line_->selectionEnd()};
}

}  // namespace platform
