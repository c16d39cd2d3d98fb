/*
 * Gives the program a single opener, a static made on first call, that hands each address to
 * QDesktopServices.
 */
#include "platform/LinkOpener.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

namespace platform {
namespace {

class QtLinkOpener final : public LinkOpener {
public:
    void open(std::string_view address) override {
        // Each byte is read as one Latin-1 character.
        const QUrl url(QString::fromLatin1(address.data(), static_cast<qsizetype>(address.size())),
                       QUrl::TolerantMode);
        QDesktopServices::openUrl(url);
    }
};

}  // namespace

LinkOpener& desktopLinkOpener() {
    static QtLinkOpener opener;
    return opener;
}

}  // namespace platform
