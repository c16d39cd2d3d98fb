#include "shell/BorderlessWindow.h"

#include "platform/Application.h"
#include "platform/Screen.h"
#include "platform/ToolkitWorkarounds.h"
#include "platform/WindowMove.h"

#include <algorithm>
#include <map>
#include <string>

namespace shell {
namespace {

class ShapeMember final : public BorderShape {
public:
    explicit ShapeMember(platform::ShapeControl& shape) : shape_(shape) {}
    std::int16_t shape() const override { return shape_.shape(); }
    void setShape(std::int16_t kind) override { shape_.setShape(kind); }
    float left() const override { return shape_.leftTwips(); }
    float top() const override { return shape_.topTwips(); }
    float width() const override { return shape_.widthTwips(); }
    float height() const override { return shape_.heightTwips(); }

private:
    platform::ShapeControl& shape_;
};

// A window's `shpborder` control array as the outline builder reads it.
class ShapeArray final : public BorderShapeSet {
public:
    explicit ShapeArray(const std::vector<platform::ShapeControl*>& shapes) {
        for (auto* shape : shapes) members_.emplace(shape->index(), ShapeMember(*shape));
    }
    std::int16_t lowerBound() const override {
        return members_.empty() ? 0 : static_cast<std::int16_t>(members_.begin()->first);
    }
    std::int16_t upperBound() const override {
        return members_.empty() ? -1 : static_cast<std::int16_t>(members_.rbegin()->first);
    }
    BorderShape* member(std::int16_t index) override {
        const auto it = members_.find(index);
        return it == members_.end() ? nullptr : &it->second;
    }

private:
    std::map<int, ShapeMember> members_;
};

}  // namespace

BorderlessWindow::BorderlessWindow(const layouts::WindowLayout& layout) : platform::Form(layout) {}

platform::RegionHandle BorderlessWindow::BuildBorderRegion(std::int16_t xOffset, std::int16_t yOffset) {
    ShapeArray shapes(controlArray("shpborder"));
    return shell::BuildBorderRegion(shapes, platform::screenTwipsPerPixel(), regions_, xOffset, yOffset);
}

void BorderlessWindow::prepareLoad() {
    const platform::RegionHandle outline = BuildBorderRegion(0, 0);
    setMask(regions_.takeRegion(outline));  // the window now owns its outline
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
