// The help window: contact details and two web links.
#pragma once

#include "frame/BorderlessWindow.h"
#include "layouts/Form4Layout.h"
#include "platform/LinkOpener.h"

#include <array>

namespace windows {

class HelpWindow : public frame::BorderlessWindow {
    Q_OBJECT
public:
    // The links go to the desktop through `links`.
    explicit HelpWindow(platform::LinkOpener& links);

private:
    // The window's controls, in its layout's order (layouts/Form4Layout.h).
    platform::LabelButton& updateLink;
    platform::Label& updateHeading;
    platform::LabelButton& onlineTermsLink;
    platform::Label& onlineTermsHeading;
    const std::vector<platform::Label*> contactLines;
    platform::PictureButton& closeButton;

protected:
    void onBackgroundMouseMove(Qt::MouseButtons, Qt::KeyboardModifiers, int, int) override;

private:
    HelpWindow(const layouts::Form4Controls& controls, platform::LinkOpener& links);
    void openOnlineTerms();
    void openProductUpdate();

    const std::array<platform::LabelButton*, 2> links_;
    platform::LinkOpener& linkOpener_;
};

}  // namespace windows
