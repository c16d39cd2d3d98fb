/*
 * Opens an address with the desktop's handler through QDesktopServices; desktopShell returns one
 * shared instance, made on its first call.
 */
#include "platform/Shell.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

namespace platform {
namespace {

class QtDesktopShell final : public Shell {
public:
    void open(std::string_view address) override {
        // The address's bytes are read as Latin-1 and parsed tolerantly.
        const QUrl url(QString::fromLatin1(address.data(), static_cast<qsizetype>(address.size())),
                       QUrl::TolerantMode);
        QDesktopServices::openUrl(url);
    }
};

}  // namespace

Shell& desktopShell() {
    static QtDesktopShell shell;
    return shell;
}

}  // namespace platform
