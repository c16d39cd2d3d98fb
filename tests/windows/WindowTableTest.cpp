// The window table (layouts/WindowLayouts.h) against the window classes:
// a class without its row, or a row the window owner does not open as its
// own class, fails.
#include "WindowTestSupport.h"

#include "layouts/WindowLayouts.h"
#include "frame/BorderlessWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

using namespace testing_support;

TEST(WindowTable, EveryWindowClassHasItsRow) {
    const std::regex windowClass(R"(class\s+(\w+)\s*(?:final\s*)?:\s*public\s+frame::BorderlessWindow\b)");
    int classes = 0;
    for (const auto& entry : std::filesystem::directory_iterator(DICT_SOURCE_DIR "/windows")) {
        if (entry.path().extension() != ".h") continue;
        std::ifstream file(entry.path());
        std::stringstream text;
        text << file.rdbuf();
        const std::string source = text.str();
        for (std::sregex_iterator match(source.begin(), source.end(), windowClass), end; match != end; ++match) {
            ++classes;
            const std::string name = (*match)[1];
            const layouts::WindowRow* row = layouts::findWindowRow(name);
            EXPECT_TRUE(row && row->className == name) << name << " (" << entry.path().filename() << ") has no row";
        }
    }
    EXPECT_EQ(classes, static_cast<int>(std::size(layouts::kWindowRows)));
}

namespace {

// A control as its layout entry describes it: its key and its kind.
std::string described(const layouts::ControlLayout& entry) {
    std::string kind;
    switch (entry.kind) {
        case layouts::ControlKind::Label: kind = entry.button ? "label button" : "label"; break;
        case layouts::ControlKind::TextBox: kind = entry.multiLine ? "multi-line text box" : "text box"; break;
        case layouts::ControlKind::ListBox: kind = "list box"; break;
        case layouts::ControlKind::Image: kind = "picture button"; break;
        case layouts::ControlKind::Shape: kind = "shape"; break;
        case layouts::ControlKind::Timer: kind = "timer"; break;
    }
    return std::string(entry.name) + " (" + kind + ")";
}

// A child of a window as the window made it: its name and its type.
std::string described(QObject& child) {
    std::string kind = "unknown kind " + std::string(child.metaObject()->className());
    if (qobject_cast<platform::LabelButton*>(&child)) kind = "label button";
    else if (qobject_cast<platform::Label*>(&child)) kind = "label";
    else if (qobject_cast<platform::MultiLineTextBox*>(&child)) kind = "multi-line text box";
    else if (qobject_cast<platform::SingleLineTextBox*>(&child)) kind = "text box";
    else if (qobject_cast<platform::ListBox*>(&child)) kind = "list box";
    else if (qobject_cast<platform::PictureButton*>(&child)) kind = "picture button";
    else if (dynamic_cast<platform::ShapeControl*>(&child)) kind = "shape";
    else if (qobject_cast<platform::Timer*>(&child)) kind = "timer";
    return child.objectName().toStdString() + " (" + kind + ")";
}

}  // namespace

// Each window makes the controls its layout lists, each of the kind its
// entry gives and named by its key, in the layout's order (the text and list
// boxes then raised above the rest): an entry the window does not make, or a
// control its layout does not list, is named with its window.
TEST(WindowTable, EachWindowMakesTheControlsOfItsLayoutInOrder) {
    Program program;
    for (const layouts::WindowRow& row : layouts::kWindowRows) {
        frame::BorderlessWindow& window = program.owner.window(row);
        const std::string name = std::string(row.className) + " (" + std::string(row.layout().name) + ")";
        std::vector<std::string> listed, boxes;
        for (const layouts::ControlLayout& entry : row.layout().controls) {
            const bool box = entry.kind == layouts::ControlKind::TextBox || entry.kind == layouts::ControlKind::ListBox;
            (box ? boxes : listed).push_back(described(entry));
        }
        listed.insert(listed.end(), boxes.begin(), boxes.end());
        std::vector<std::string> made;
        for (QObject* child : window.children())  // the controls, not the window's helpers (event filters)
            if (child->isWidgetType() || qobject_cast<platform::Timer*>(child)) made.push_back(described(*child));
        for (const std::string& control : listed)
            EXPECT_NE(std::find(made.begin(), made.end(), control), made.end())
                << name << " does not make its layout's control " << control;
        for (const std::string& control : made)
            EXPECT_NE(std::find(listed.begin(), listed.end(), control), listed.end())
                << name << " makes " << control << ", which its layout does not list";
        EXPECT_EQ(made, listed) << name << ": its controls are not made in its layout's order";
    }
}

TEST(WindowTable, EachRowOpensItsOwnClass) {
    Program program;
    for (const layouts::WindowRow& row : layouts::kWindowRows) {
        frame::BorderlessWindow& window = program.owner.window(row);
        EXPECT_EQ(window.metaObject()->className(), "windows::" + std::string(row.className));
        EXPECT_EQ(program.owner.ifOpen(row), &window);
        EXPECT_EQ(window.objectName().toStdString(), row.layout().name);
    }
}

// A row whose class the owner does not hold is a fault the table's tests
// name, never a window quietly missing.
TEST(WindowTable, ARowWithoutItsClassIsNamed) {
    Program program;
    const layouts::WindowRow stranger{"StrangerWindow", "stranger", &layouts::form1Layout};
    for (const auto& ask : {std::function<void()>([&] { program.owner.window(stranger); }),
                            std::function<void()>([&] { program.owner.ifOpen(stranger); })}) {
        try {
            ask();
            ADD_FAILURE() << "no error for a row the owner does not hold";
        } catch (const std::logic_error& e) {
            EXPECT_NE(std::string(e.what()).find("StrangerWindow"), std::string::npos) << e.what();
        }
    }
}
