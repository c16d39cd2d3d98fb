#include "shell/BorderlessWindow.h"

#include "platform/Screen.h"
#include "platform/WindowMove.h"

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
}

void BorderlessWindow::onBackgroundPress(Qt::MouseButton button, Qt::KeyboardModifiers, int x, int y) {
    startDrag(button, QPoint(x, y));
}

void BorderlessWindow::onDesktopClose() { unload(); }

void BorderlessWindow::startDrag(Qt::MouseButtons held, QPoint at) {
    if (platform::startWindowMove(*this, held, mapToGlobal(at))) emit dragStarted();
}

}  // namespace shell
