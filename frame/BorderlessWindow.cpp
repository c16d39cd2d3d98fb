/*
 * Cuts each window to the union of its layout's border shapes and turns background presses into
 * pointer moves. The constructor converts the shapes with the screen's twips-per-pixel factors and
 * sets the outline once; an OutlineError escapes it.
 */
#include "frame/BorderlessWindow.h"

#include "platform/Screen.h"
#include "platform/WindowMove.h"
#include "frame/BorderOutline.h"

#include <vector>

namespace frame {
namespace {

// The window's `shpborder` set, the members of its layout's one control
// array, as the outline reads them.
std::vector<BorderShape> borderShapes(const layouts::WindowLayout& layout) {
    std::vector<BorderShape> shapes;
    for (const layouts::ControlLayout& entry : layout.controls) {
        // Entries with a negative index are not border members and are skipped.
        if (entry.index < 0) continue;
        shapes.push_back({entry.index, entry.shape, static_cast<float>(entry.left), static_cast<float>(entry.top),
                          static_cast<float>(entry.width), static_cast<float>(entry.height)});
    }
    return shapes;
}

}  // namespace

BorderlessWindow::BorderlessWindow(const layouts::WindowLayout& layout) : platform::LayoutWindow(layout) {
    setOutline(borderOutline(borderShapes(layout), platform::screenTwipsPerPixel()));
    bindKey(Qt::Key_F1, [this] { emit helpWanted(); });
}

void BorderlessWindow::onBackgroundPress(Qt::MouseButton button, Qt::KeyboardModifiers, int x, int y) {
    startDrag(button, QPoint(x, y));
}

void BorderlessWindow::startDrag(Qt::MouseButtons held, QPoint at) {
    // The point is mapped to screen coordinates first, and dragStarted is emitted only when the
    // platform reports that the move began.
    if (platform::startWindowMove(*this, held, mapToGlobal(at))) emit dragStarted();
}

}  // namespace frame
