// The main dictionary window: the word list, the search box, the meaning box
// and origin label, and the menu labels that open the other windows.
#pragma once

#include "shell/BorderlessWindow.h"

namespace windows {

class Forms;

class MainWindow : public shell::BorderlessWindow {
    Q_OBJECT
public:
    explicit MainWindow(Forms& forms);

    platform::ListBox& wordList;
    platform::SingleLineTextBox& searchBox;
    platform::SingleLineTextBox& meaningBox;
    platform::Label& originLabel;

protected:
    void onLoad() override;
    void onBackgroundMouseMove(Qt::MouseButtons, Qt::KeyboardModifiers, int, int) override;
    void onDesktopClose() override;

private:
    void showSelectedEntry();
    void followSearch();
    void askToExit();
    void minimise();
    void openKeyboard();
    void openWhoWeAre();
    void openHelp();
    void openTerms();
    void openMagnifier();
    void lightUp(platform::Label& menuLabel);

    Forms& forms_;
    QString announcedMatch_;  // what a screen reader last heard the search find
};

}  // namespace windows
