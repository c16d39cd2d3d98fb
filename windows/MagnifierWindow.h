// The magnifier: a meaning and origin in larger type, given to it by whoever
// opens it (the main window, its own entry).
#pragma once

#include "frame/BorderlessWindow.h"

namespace windows {

class MagnifierWindow : public frame::BorderlessWindow {
    Q_OBJECT
public:
    MagnifierWindow();

    // The window's controls, named for what they are.
    platform::MultiLineTextBox& meaningBox;
    platform::MultiLineTextBox& originBox;
    platform::Label& meaningHeading;
    platform::Label& originHeading;
    platform::PictureButton& closeButton;
    platform::PictureButton& largerButton;
    platform::PictureButton& smallerButton;

    // The texts shown, glyph codes.
    void setMeaning(const QString& meaning);
    void setOrigin(const QString& origin);

private:
    void enlarge();
    void reduce();
};

}  // namespace windows
