// The help window: contact details and two web links.
#pragma once

#include "frame/BorderlessWindow.h"

#include <array>

namespace windows {

class AppWindows;

class HelpWindow : public frame::BorderlessWindow {
    Q_OBJECT
public:
    explicit HelpWindow(AppWindows& appWindows);

    // The window's controls, named for what they are.
    platform::Label& onlineTermsLink;
    platform::Label& updateLink;
    platform::Image& closeButton;

protected:
    void onBackgroundMouseMove(Qt::MouseButtons, Qt::KeyboardModifiers, int, int) override;

private:
    void openOnlineTerms();
    void openProductUpdate();

    const std::array<platform::Label*, 2> links_;
    AppWindows& appWindows_;
};

}  // namespace windows
