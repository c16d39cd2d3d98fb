// A picture the user clicks (a caption button, a key of the keyboard, Yes
// and No, the magnifier): its picture drawn at the box's top-left corner, at
// the size the screen factor gives it and for the screen's pixel ratio.
#pragma once

#include "layouts/Layout.h"
#include "platform/RatioPicture.h"
#include "platform/SkinButton.h"

#include <string_view>

namespace platform {

class PictureButton : public SkinButton {
    Q_OBJECT
public:
    // Named by the layout's tool tip, or a key by the letter its face shows.
    PictureButton(const layouts::ControlLayout& layout, const QFont& font, QWidget* parent);

    RatioPicture& picture() { return picture_; }
    // Key faces: the glyph code the key types (empty for other pictures).
    std::string_view glyphCode() const { return glyphCode_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::string_view glyphCode_;
    RatioPicture picture_;
};

}  // namespace platform
