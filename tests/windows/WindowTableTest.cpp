// The window table (layouts/WindowLayouts.h) against the window classes:
// a class without its row, or a row the window owner does not open as its
// own class, fails.
#include "WindowTestSupport.h"

#include "layouts/WindowLayouts.h"
#include "frame/BorderlessWindow.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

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
