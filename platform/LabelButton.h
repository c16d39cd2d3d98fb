// A label the user clicks (a menu label, the caption's "_" and "x", a web
// link): Qt's button with a label's face (LabelFace). Its accessible name
// is its tool tip; an underlined one is a link.
#pragma once

#include "platform/LabelFace.h"
#include "platform/SkinButton.h"

namespace platform {

class LabelButton : public SkinButton, public LabelFace {
    Q_OBJECT
public:
    LabelButton(const layouts::ControlLayout& layout, const QFont& font, QWidget* parent);

    // The label's text, never the button's (which would read "&" as a
    // shortcut marker).
    using LabelFace::setText;
    using LabelFace::text;

    bool isLink() const { return font().underline(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
};

}  // namespace platform
