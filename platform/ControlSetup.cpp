/*
 * Applies a control's layout entry to its widget: name, geometry converted from twips at the
 * screen's twips per pixel, font and tool tip.
 */
#include "platform/ControlSetup.h"

#include "platform/Fonts.h"
#include "platform/Screen.h"

namespace platform {

QString toQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QFont controlFont(const layouts::ControlLayout& layout, const QWidget& window) {
    return layout.font ? makeFont(*layout.font) : window.font();
}

void setUpControl(QWidget& widget, const layouts::ControlLayout& layout, const QFont& font) {
    widget.setObjectName(toQString(layout.name));
    widget.setGeometry(
        twipsBoxToPixels(layout.left, layout.top, layout.width, layout.height, screenTwipsPerPixel()));
    widget.setFont(font);
    if (!layout.toolTip.empty()) {
        widget.setToolTip(toQString(layout.toolTip));
        // A control without a tool tip keeps whatever accessible name it had.
        widget.setAccessibleName(widget.toolTip());
    }
    widget.setAttribute(Qt::WA_NoMousePropagation);
}

}  // namespace platform
