// The magnifier: a meaning and origin in larger type, given to it by whoever
// opens it (the main window, its own entry).
#pragma once

#include "frame/BorderlessWindow.h"
#include "layouts/Form10Layout.h"

namespace windows {

class MagnifierWindow : public frame::BorderlessWindow {
    Q_OBJECT
public:
    MagnifierWindow();

    // The texts shown, glyph codes.
    void setMeaning(const QString& meaning);
    void setOrigin(const QString& origin);

private:
    // The window's controls, in its layout's order (layouts/Form10Layout.h).
    platform::MultiLineTextBox& originBox;
    platform::MultiLineTextBox& meaningBox;
    platform::PictureButton& smallerButton;
    platform::PictureButton& largerButton;
    platform::Label& originHeading;
    platform::Label& meaningHeading;
    platform::PictureButton& closeButton;


    explicit MagnifierWindow(const layouts::Form10Controls& controls);
    void enlarge();
    void reduce();
};

}  // namespace windows
