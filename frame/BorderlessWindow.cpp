#include "frame/BorderlessWindow.h"

#include "platform/Screen.h"
#include "platform/ShapeControl.h"
#include "platform/WindowMove.h"
#include "frame/BorderOutline.h"

#include <vector>

namespace frame {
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

BorderlessWindow::BorderlessWindow(const layouts::WindowLayout& layout) : platform::LayoutWindow(layout) {
    setOutline(borderOutline(borderShapes(controlArray("shpborder")), platform::screenTwipsPerPixel()));
    bindKey(Qt::Key_F1, [this] { emit helpWanted(); });
}

void BorderlessWindow::onBackgroundPress(Qt::MouseButton button, Qt::KeyboardModifiers, int x, int y) {
    startDrag(button, QPoint(x, y));
}

void BorderlessWindow::startDrag(Qt::MouseButtons held, QPoint at) {
    if (platform::startWindowMove(*this, held, mapToGlobal(at))) emit dragStarted();
}

}  // namespace frame
