// Qt 6.4 to 6.7 tell a description change over AT-SPI with the object's own
// reference where the new text belongs, and Orca 43 speaks what the event
// carries (it fails on the reference and says nothing). The signal is sent
// here as AT-SPI defines it, from the path and on the connection the bridge
// itself uses, so that the reader takes it for the bridge's own. Qt 6.8
// announces instead (see announce in Accessibility.cpp), and this file is not
// built with it.
#include "platform/atspi/DescriptionSignal.h"

#include <QAccessible>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QString>
#include <QVariantMap>

namespace platform::atspi {
namespace {

// The bridge's connection to the accessibility bus, by the name it gives it,
// and its object paths (Qt's dbusconnection.cpp and atspiadaptor.cpp).
constexpr char kBridgeConnection[] = "a11y";
constexpr char kObjectPathPrefix[] = "/org/a11y/atspi/accessible/";

}  // namespace

bool sendDescriptionChanged(QAccessibleInterface& control, const QString& description) {
    const QDBusConnection bus(QString::fromLatin1(kBridgeConnection));
    if (!QAccessible::isActive() || !bus.isConnected()) return false;
    const QString path = QString::fromLatin1(kObjectPathPrefix) + QString::number(QAccessible::uniqueId(&control));
    QDBusMessage signal = QDBusMessage::createSignal(path, QStringLiteral("org.a11y.atspi.Event.Object"),
                                                     QStringLiteral("PropertyChange"));
    // kind, two numbers, the new value, and no further properties
    signal << QStringLiteral("accessible-description") << 0 << 0 << QVariant::fromValue(QDBusVariant(description))
           << QVariantMap();
    return bus.send(signal);
}

}  // namespace platform::atspi
