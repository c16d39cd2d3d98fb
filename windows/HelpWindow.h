// The help window: contact details and two web links.
#pragma once

#include "shell/BorderlessWindow.h"

namespace windows {

class Forms;

class HelpWindow : public shell::BorderlessWindow {
    Q_OBJECT
public:
    explicit HelpWindow(Forms& forms);

protected:
    void onBackgroundMouseMove(Qt::MouseButtons, Qt::KeyboardModifiers, int, int) override;

private:
    void openOnlineTerms();
    void openProductUpdate();
    void closeWindow();

    Forms& forms_;
};

}  // namespace windows
