#include "platform/TextBox.h"

#include "platform/Colours.h"
#include "platform/ControlSetup.h"
#include "platform/Fonts.h"
#include "platform/ToolkitWorkarounds.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QMouseEvent>

#include <utility>

namespace platform {

TextBox::TextBox(const layouts::ControlLayout& layout, const QFont& font, QWidget* parent) : QWidget(parent) {
    setUpControl(*this, layout, font);
    setMouseTracking(true);
    // Boxes of glyph text put Unicode and their codes on the clipboard; boxes
    // of Latin text copy it unchanged.
    glyph_ = font.family() == glyphFamily();
}

void TextBox::finishEditor(const layouts::ControlLayout& layout, const QFont& font) {
    QWidget* editor = editor_;
    editor->setFont(font);
    editor->setAttribute(Qt::WA_NoMousePropagation);
    if (layout.textColour) {
        QPalette palette = editor->palette();
        palette.setColor(QPalette::Text, toQColor(*layout.textColour));
        editor->setPalette(palette);
    }
    if (!layout.toolTip.empty()) editor->setToolTip(toolTip());
    setFocusProxy(editor);
    setFocusPolicy(Qt::StrongFocus);
    editor->setGeometry(rect());
    editor->installEventFilter(this);  // to follow the input method's composition
    // Its accessible interface follows every edit from the first, so that
    // the first one a reader hears is told against the text as it was.
    QAccessible::queryAccessibleInterface(editor);
}

void TextBox::onTextChanged() {
    emit editorChanged();
    emit changed();
}

// The editors keep a composition to themselves: it is read here, from the
// input method's event, and the event then goes on to the editor. A change
// of the composition alone is a change of composedText.
bool TextBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched != editor_ || event->type() != QEvent::InputMethod) return QWidget::eventFilter(watched, event);
    auto* input = static_cast<QInputMethodEvent*>(event);
    // The composition the box committed for the input method is awaited
    // only until the input method's next commit or composition.
    if (!committedHere_.isEmpty() && (!input->commitString().isEmpty() || !input->preeditString().isEmpty())) {
        const QString committed = std::exchange(committedHere_, QString());
        if (workaround::isRepeatedCommit(*input, committed)) return true;
    }
    const QString textBefore = text();
    const QString composedBefore = composedText();
    preedit_ = input->preeditString();
    static_cast<QObject*>(watched)->event(event);  // a commit in it runs changed itself
    if (text() == textBefore && composedText() != composedBefore) emit changed();
    return true;
}

QString TextBox::composedText() const {
    if (preedit_.isEmpty()) return text();
    QString shown = editorText();
    shown.insert(cursorPosition(), preedit_);
    return fromEditorText(shown);
}

// The box commits the composition it was shown and has the input method
// start afresh. Some input methods (IBus, with engines that ask for it)
// commit the composition on that reset themselves, a moment later: that
// second commit is dropped (eventFilter), so the text holds it once, in its
// place before whatever the caller inserts next.
void TextBox::commitComposition() {
    if (preedit_.isEmpty()) return;
    const QString composed = preedit_;
    QInputMethodEvent commit;
    commit.setCommitString(composed);
    QCoreApplication::sendEvent(editor_, &commit);
    committedHere_ = composed;
    QGuiApplication::inputMethod()->reset();
}

qreal TextBox::fontSize() const { return editor_->font().pointSizeF(); }

void TextBox::setFontSize(qreal points) {
    QFont f = editor_->font();
    f.setPointSizeF(points);
    editor_->setFont(f);
    QFont own = font();
    own.setPointSizeF(points);
    setFont(own);
}

void TextBox::resizeEvent(QResizeEvent*) { editor_->setGeometry(rect()); }

void TextBox::mouseMoveEvent(QMouseEvent* event) { event->accept(); }

}  // namespace platform
