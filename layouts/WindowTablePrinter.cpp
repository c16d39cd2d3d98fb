// Prints the window table for scripts, which cannot read C++:
//   window_table                 every row: class, short name and title, tab-separated
//   window_table --title NAME    the title of the window of that class or short name
//   window_table --pattern NAME  the same as an anchored extended regular
//                                expression (for xdotool search --name)
//   window_table --box NAME [CONTROL]
//                                "x y width height" of the control (or of the
//                                window) in pixels at 96 dots per inch, so that
//                                a script aims at a control by its layout name
//   window_table --controls NAME "name x y width height" of every control but
//                                the border shapes, one a line, in layout order
//   window_table --background NAME
//                                "x y" of a point of the window's background,
//                                where a press moves the window: inside its
//                                outline and clear of every control
#include "layouts/WindowLayouts.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace {

void print(std::string_view text) { std::fwrite(text.data(), 1, text.size(), stdout); }

std::string titlePattern(std::string_view title) {
    std::string pattern = "^";
    for (const char c : title) {
        if (std::strchr(".[]()*+?{}|^$\\", c)) pattern += '\\';
        pattern += c;
    }
    return pattern + "$";
}

// Twips to pixels at 96 dots per inch (15 twips a pixel), to the nearest.
int pixels(int twips) { return static_cast<int>(std::lround(twips / 15.0)); }

int printBox(int left, int top, int width, int height) {
    std::printf("%d %d %d %d\n", pixels(left), pixels(top), pixels(left + width) - pixels(left),
                pixels(top + height) - pixels(top));
    return 0;
}

// The row of a class or short name, or nullptr with a message.
const layouts::WindowRow* rowNamed(const char* name) {
    const layouts::WindowRow* row = layouts::findWindowRow(name);
    if (!row) std::fprintf(stderr, "window_table: no window %s\n", name);
    return row;
}

struct Box {
    int left, top, right, bottom;  // pixels; right and bottom excluded
};

Box pixelBox(const layouts::ControlLayout& control) {
    return {pixels(control.left), pixels(control.top), pixels(control.left + control.width),
            pixels(control.top + control.height)};
}

// The point of the window's background farthest from every control and from
// the edges of its border shapes' box (on a grid of 4 pixels; the first of
// equals, row by row): a press there is on the background, whatever moves
// a few pixels, and a drag from it starts well inside the window.
int printBackgroundPoint(const layouts::WindowLayout& layout) {
    constexpr int kStep = 4;
    Box outline{pixels(layout.clientWidth), pixels(layout.clientHeight), 0, 0};
    std::vector<Box> controls;
    for (const layouts::ControlLayout& control : layout.controls) {
        if (control.kind == layouts::ControlKind::Timer) continue;
        const Box box = pixelBox(control);
        if (control.name != "shpborder") {
            controls.push_back(box);
            continue;
        }
        outline = {std::min(outline.left, box.left), std::min(outline.top, box.top),
                   std::max(outline.right, box.right), std::max(outline.bottom, box.bottom)};
    }
    int bestX = 0, bestY = 0, bestClearance = 0;
    for (int y = outline.top; y < outline.bottom; y += kStep)
        for (int x = outline.left; x < outline.right; x += kStep) {
            int clearance = std::min({x - outline.left, outline.right - 1 - x, y - outline.top, outline.bottom - 1 - y});
            for (const Box& box : controls) {
                const int dx = std::max({box.left - x, 0, x - (box.right - 1)});
                const int dy = std::max({box.top - y, 0, y - (box.bottom - 1)});
                clearance = std::min(clearance, std::max(dx, dy));
            }
            if (clearance > bestClearance) bestX = x, bestY = y, bestClearance = clearance;
        }
    if (bestClearance == 0) {
        std::fprintf(stderr, "window_table: window %s has no background clear of its controls\n",
                     std::string(layout.name).c_str());
        return 1;
    }
    std::printf("%d %d\n", bestX, bestY);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 1) {
        for (const layouts::WindowRow& row : layouts::kWindowRows) {
            print(row.className), print("\t"), print(row.shortName), print("\t"), print(row.title()), print("\n");
        }
        return 0;
    }
    if (argc >= 3 && argc <= 4 && std::strcmp(argv[1], "--box") == 0) {
        const layouts::WindowRow* row = rowNamed(argv[2]);
        if (!row) return 2;
        const layouts::WindowLayout& layout = row->layout();
        if (argc == 3) return printBox(0, 0, layout.clientWidth, layout.clientHeight);
        for (const layouts::ControlLayout& control : layout.controls)
            if (control.name == argv[3] && control.index < 0)
                return printBox(control.left, control.top, control.width, control.height);
        std::fprintf(stderr, "window_table: window %s has no control %s\n", argv[2], argv[3]);
        return 2;
    }
    if (argc == 3 && std::strcmp(argv[1], "--background") == 0) {
        const layouts::WindowRow* row = rowNamed(argv[2]);
        if (!row) return 2;
        return printBackgroundPoint(row->layout());
    }
    if (argc == 3 && std::strcmp(argv[1], "--controls") == 0) {
        const layouts::WindowRow* row = rowNamed(argv[2]);
        if (!row) return 2;
        for (const layouts::ControlLayout& control : row->layout().controls) {
            if (control.index >= 0 || control.kind == layouts::ControlKind::Timer) continue;
            print(control.name), print(" ");
            printBox(control.left, control.top, control.width, control.height);
        }
        return 0;
    }
    const layouts::WindowRow* row = argc == 3 ? layouts::findWindowRow(argv[2]) : nullptr;
    const bool title = argc == 3 && std::strcmp(argv[1], "--title") == 0;
    const bool pattern = argc == 3 && std::strcmp(argv[1], "--pattern") == 0;
    if (!row || !(title || pattern)) {
        std::fprintf(stderr, "usage: window_table [--title|--pattern|--controls|--background NAME | --box NAME [CONTROL]]   (NAME: a class or short name)\n");
        return 2;
    }
    print(title ? std::string(row->title()) : titlePattern(row->title()));
    print("\n");
    return 0;
}
