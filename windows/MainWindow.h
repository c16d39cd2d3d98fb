// The main dictionary window: the word list, the search box, the meaning box
// and origin label, and the menu labels that open the other windows.
#pragma once

#include "frame/BorderlessWindow.h"
#include "layouts/Form1Layout.h"

#include <QString>

#include <array>

namespace windows {

class MainWindow : public frame::BorderlessWindow {
    Q_OBJECT
public:
    MainWindow();

private:
    // The window's controls, in its layout's order (layouts/Form1Layout.h),
    // each named for what it is. Other windows talk to this one through its
    // slots and signals.
    platform::SingleLineTextBox& meaningBox;
    platform::ListBox& wordList;
    platform::SingleLineTextBox& searchBox;
    platform::PictureButton& magnifierButton;
    platform::Label& originHeading;
    platform::Label& originLabel;
    platform::LabelButton& termsMenu;
    platform::LabelButton& helpMenu;
    platform::LabelButton& whoWeAreMenu;
    platform::LabelButton& keyboardMenu;
    platform::ShapeControl& meaningFrame;
    platform::Label& meaningHeading;
    platform::ShapeControl& minimiseFrame;
    platform::LabelButton& minimiseButton;
    platform::LabelButton& exitButton;
    platform::ShapeControl& exitFrame;
    platform::Label& wordListHeading;
    platform::ShapeControl& searchFrame;

public slots:
    // The on-screen keyboard's letter keys and clear key. The search box
    // changes without taking the keyboard focus, and its change handling
    // runs the search.
    void typeIntoSearch(const QString& glyphText);
    void clearSearch();

public:
    // The meaning shown, which a magnifier opened on its own starts with.
    QString meaning() const;

signals:
    // The menu labels, the "x" and the desktop's close ask for the other windows.
    void exitWanted();
    void keyboardWanted();
    void whoWeAreWanted();
    void termsWanted();
    // The magnifier picture: the entry shown, in larger type.
    void magnifierWanted(const QString& meaning, const QString& origin);

protected:
    void onBackgroundMouseMove(Qt::MouseButtons, Qt::KeyboardModifiers, int, int) override;
    // The desktop's close (Alt+F4, the taskbar) asks, exactly as the "x" does.
    void closeEvent(QCloseEvent* event) override;

private:
    explicit MainWindow(const layouts::Form1Controls& controls);
    void showEntry(int row);
    void followSearch();
    void minimise();
    void openMagnifier();
    void lightUp(platform::LabelButton& menuLabel);

    const std::array<platform::LabelButton*, 4> menuLabels_;
    QString announcedMatch_;  // what a screen reader last heard the search find
};

}  // namespace windows
