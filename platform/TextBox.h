// What the one-line and the many-line text box share: glyph or Latin text,
// the input method's composition followed as it is typed, the font size, and
// `changed`, which runs after every change of the text, also one made by the
// program, and after every change of a composition in progress (see
// composedText). SingleLineTextBox and MultiLineTextBox are the two boxes.
#pragma once

#include "layouts/Layout.h"

#include <QString>
#include <QWidget>

#include <utility>

namespace platform {

class TextBox : public QWidget {
    Q_OBJECT
public:
    // The committed text: what typing and pasting have put in the box.
    virtual QString text() const = 0;
    // Sets the whole text; a composition in progress goes with the rest.
    virtual void setText(const QString& text) = 0;
    // The text as it would stand if the input method's composition in
    // progress were committed now; text() while nothing is being composed.
    QString composedText() const;
    // Replaces the selection (or inserts at the caret) and leaves the caret
    // just after the new text, without taking the keyboard focus. A
    // composition in progress is committed first, so that it is kept.
    virtual void replaceSelection(const QString& text) = 0;
    qreal fontSize() const;
    void setFontSize(qreal points);

    // Commits the input method's composition in progress, if there is one.
    void commitComposition();

    // The box holds glyph codes (drawn with the glyph font), not Unicode.
    bool isGlyphText() const { return glyph_; }
    virtual bool isReadOnly() const = 0;
    virtual bool isMultiLine() const = 0;
    // The editor's own view of its text, in which the caret and the
    // selection are counted: line breaks are single line feeds.
    virtual QString editorText() const = 0;
    virtual int cursorPosition() const = 0;
    // Start and end of the selection; equal when nothing is selected.
    virtual std::pair<int, int> selectedRange() const = 0;

    // The editing widget itself, for focus and for tests.
    QWidget* editor() const { return editor_; }

signals:
    void changed();
    // The editor's text, caret or selection changed. Runs before changed, so
    // that what reports the edit (assistive technology) does so before the
    // edit's consequences elsewhere.
    void editorChanged();

protected:
    TextBox(const layouts::ControlLayout& layout, const QFont& font, QWidget* parent);
    // The subclass names its editor first, before it fills it: the box's
    // accessibility is found through it from the first event on.
    void setEditor(QWidget* editor) { editor_ = editor; }
    // Finishes the set-up once the subclass has filled its editor.
    void finishEditor(const layouts::ControlLayout& layout, const QFont& font);
    // The box's text from the editor's view of it (line breaks differ).
    virtual QString fromEditorText(const QString& shown) const { return shown; }
    // The editor's text changed: the subclass connects its editor here.
    void onTextChanged();

    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QWidget* editor_ = nullptr;
    bool glyph_ = false;
    QString preedit_;  // the input method's composition, not yet in the text
    QString committedHere_;  // a composition the box committed, until the input method answers
};

}  // namespace platform
