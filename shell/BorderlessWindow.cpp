#include "shell/BorderlessWindow.h"

#include "platform/Application.h"
#include "platform/Screen.h"
#include "platform/ShapeControl.h"
#include "platform/ToolkitWorkarounds.h"
#include "platform/WindowMove.h"
#include "shell/BorderOutline.h"

#include <algorithm>
#include <vector>

namespace shell {
namespace {

// The window's `shpborder` set as the outline reads it. A member of a kind
// outside the six becomes an oval, as it is drawn.
std::vector<BorderShape> borderShapes(const std::vector<platform::ShapeControl*>& controls) {
    std::vector<BorderShape> shapes;
    shapes.reserve(controls.size());
    for (platform::ShapeControl* control : controls) {
        if (drawnKind(control->shape()) != control->shape()) control->setShape(drawnKind(control->shape()));
        shapes.push_back({control->index(), control->shape(), control->leftTwips(), control->topTwips(),
                          control->widthTwips(), control->heightTwips()});
    }
    return shapes;
}

}  // namespace

BorderlessWindow::BorderlessWindow(const layouts::WindowLayout& layout) : platform::Form(layout) {}

void BorderlessWindow::prepareLoad() {
    setMask(borderOutline(borderShapes(controlArray("shpborder")), platform::screenTwipsPerPixel()));
    platform::workaround::keepMaskAtScale(*this);
    // Through XWayland the compositor's window manager frames the X window's
    // whole rectangle (weston draws its shadow round it), and the clear part
    // of the window beyond the outline would show inside that frame as a
    // band of the desktop: there the window ends where its outline does.
    if (platform::onXWayland()) {
        const QRect box = mask().boundingRect();
        setFixedSize(std::min(width(), box.x() + box.width()), std::min(height(), box.y() + box.height()));
    }
}

void BorderlessWindow::onBackgroundPress(Qt::MouseButton button, Qt::KeyboardModifiers, int x, int y) {
    startDrag(button, QPoint(x, y));
}

void BorderlessWindow::onDesktopClose() { unload(); }

void BorderlessWindow::startDrag(Qt::MouseButtons held, QPoint at) {
    if (platform::startWindowMove(*this, held, mapToGlobal(at))) emit dragStarted();
}

}  // namespace shell
