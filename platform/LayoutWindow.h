// A window created from its layout: borderless, painted by its background
// picture at the top-left, at the size the screen factor gives it (as its
// controls' boxes) and for the screen's pixel ratio, its controls created in
// list order.
// Its life is Qt's: made whole by its constructor, shown, and deleted once
// closed (Qt::WA_DeleteOnClose); a close the window refuses (closeEvent)
// leaves it as it was. Its owner makes it afresh for the next opening (see
// windows/WindowOwner.h).
#pragma once

#include "layouts/Layout.h"
#include "platform/ControlSetup.h"
#include "platform/Label.h"
#include "platform/LabelButton.h"
#include "platform/ListBox.h"
#include "platform/KeptBackground.h"
#include "platform/PictureButton.h"
#include "platform/RatioPicture.h"
#include "platform/ShapeControl.h"
#include "platform/MultiLineTextBox.h"
#include "platform/SingleLineTextBox.h"
#include "platform/Timer.h"

#include <QRegion>
#include <QWidget>

#include <functional>
#include <initializer_list>
#include <map>
#include <type_traits>
#include <vector>

namespace platform {

class LayoutWindow : public QWidget {
    Q_OBJECT
public:
    explicit LayoutWindow(const layouts::WindowLayout& layout);
    ~LayoutWindow() override;

    const layouts::WindowLayout& layout() const { return layout_; }

    // A key (without Ctrl, Alt or Meta) that no control takes runs `action`.
    // Not a QShortcut: a shortcut goes before the focused control (Return
    // would say Yes while No has the focus), wants its window active (the
    // keyboard window never is), and matches only its exact modifiers.
    void bindKey(Qt::Key key, std::function<void()> action);
    // The key clicks the button, exactly as the mouse does. A button that
    // cannot be seen (its window hidden or closing) is not clicked.
    void bindKey(Qt::Key key, QAbstractButton& button);

    // Visible = true: shows the window modeless; centred on its screen the
    // first time. A window already shown comes to the front where it is.
    void present();
    // The window has closed: hidden, and deleted once control returns to
    // the event loop.
    bool isClosed() const { return closed_; }

    // A busy window shows the wait cursor over all of it.
    bool isBusy() const { return busy_; }
    void setBusy(bool busy);

protected:
    // Each window makes its own controls in its constructor, each from its
    // layout entry and held by a member named for its role, in the order its
    // layout lists them: a later control lies above an earlier one, and a
    // screen reader lists them in that order. The window owns them as its
    // children, which Qt deletes after the window's own members.
    template <typename Control>
    Control& makeControl(const layouts::ControlLayout& entry) {
        if constexpr (std::is_base_of_v<QWidget, Control>)
            return *new Control(entry, controlFont(entry, *this), this);
        else
            return *new Control(entry, this);  // a timer draws nothing
    }
    // A group of controls of one kind (the keyboard's letter keys, lines of
    // static text), made in the order given.
    template <typename Control>
    std::vector<Control*> makeControls(const std::vector<layouts::ControlLayout>& entries) {
        std::vector<Control*> made;
        made.reserve(entries.size());
        for (const layouts::ControlLayout& entry : entries) made.push_back(&makeControl<Control>(entry));
        return made;
    }
    // Then it calls this: the outline's shapes are made after its controls,
    // the text and list boxes are raised above the rest, Tab goes through the
    // boxes in the order given and on to the buttons in reading order, and the
    // first box (or, without boxes, the first button) takes the focus.
    void finishControls(std::initializer_list<QWidget*> boxesInTabOrder = {});

    // The window's outline: the desktop cuts the window to it (or, where it
    // cuts no window, the window draws only inside it), at every scale.
    void setOutline(const QRegion& outline);

    virtual void onBackgroundPress(Qt::MouseButton, Qt::KeyboardModifiers, int, int) {}
    virtual void onBackgroundMouseMove(Qt::MouseButtons, Qt::KeyboardModifiers, int, int) {}
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    // Tab reaches the buttons after the text and list boxes, in reading order.
    void enableKeyboard();

    const layouts::WindowLayout& layout_;
    // The colour of the middle of the background picture's bottom edge,
    // read on first use.
    QColor edgeColour();

    // The background picture and its edge colour, drawn for a screen of
    // pixel ratio `ratio`.
    void paintBackground(QPainter& painter, qreal ratio);
    QRegion areaUnderControls() const;

    RatioPicture background_;
    KeptBackground underControls_;
    QColor edgeColour_;
    std::vector<QWidget*> tabOrder_;
    std::map<int, std::function<void()>> keys_;
    bool shownBefore_ = false;
    bool iconRequested_ = false;
    bool closed_ = false;
    bool busy_ = false;
};

}  // namespace platform
