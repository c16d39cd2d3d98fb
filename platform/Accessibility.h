// How assistive technology sees the program, where Qt's own interfaces do
// not tell it: windows as frames or dialogs named by their caption, labels
// as static text named in Unicode, underlined label buttons as links (the
// other buttons are Qt's own). Shapes are decoration and stay hidden. Text
// boxes and the word list read in Unicode Bengali, and what changes in them
// is told as it happened: the characters typed or deleted, and focus only
// where the keyboard focus is.
#pragma once

class QString;
class QWidget;

namespace platform {

// Installs the interfaces; safe to call more than once. Windows call it
// when they are created.
void installAccessibility();

// The caption `label` on the window names `control` (a relation, as a
// screen reader reads it: "Origin", then what the origin says).
void setLabelledBy(QWidget& control, QWidget& label);

// `detail` (itself named by its caption) describes `control`: a reader
// that reaches the control also hears "Origin: " and what the origin says.
// For a detail that the keyboard never reaches.
void setDescribedBy(QWidget& control, QWidget& detail);

// Tells a screen reader `message` about `control`, politely: after what it
// is saying, never instead of it. For news the user did not move to, such
// as the row a search moved the list to while the focus stays in the box.
// An empty message says nothing and withdraws the last one.
void announce(QWidget& control, const QString& message);

}  // namespace platform
