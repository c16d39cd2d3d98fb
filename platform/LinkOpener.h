// Handing a web address to the desktop, which opens it in the default browser.
#pragma once

#include <string_view>

namespace platform {

class LinkOpener {
public:
    virtual ~LinkOpener() = default;
    // Opens `address` as it is. Whether the desktop manages is not reported:
    // no browser or no network changes nothing here.
    virtual void open(std::string_view address) = 0;
};

// The desktop's own opener (QDesktopServices).
LinkOpener& desktopLinkOpener();

}  // namespace platform
