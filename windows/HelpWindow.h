// The help window: contact details and two web links.
#pragma once

#include "frame/BorderlessWindow.h"
#include "platform/LinkOpener.h"

#include <array>

namespace windows {

class HelpWindow : public frame::BorderlessWindow {
    Q_OBJECT
public:
    // The links go to the desktop through `links`.
    explicit HelpWindow(platform::LinkOpener& links);

    // The window's controls, named for what they are.
    platform::LabelButton& onlineTermsLink;
    platform::LabelButton& updateLink;
    platform::PictureButton& closeButton;

protected:
    void onBackgroundMouseMove(Qt::MouseButtons, Qt::KeyboardModifiers, int, int) override;

private:
    void openOnlineTerms();
    void openProductUpdate();

    const std::array<platform::LabelButton*, 2> links_;
    platform::LinkOpener& linkOpener_;
};

}  // namespace windows
