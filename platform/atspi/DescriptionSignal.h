// A description change told to AT-SPI with the new description itself, for
// Qt versions whose bridge sends the object in its place.
#pragma once

class QAccessibleInterface;
class QString;

namespace platform::atspi {

// Sends AT-SPI's accessible-description change for `control`, carrying
// `description`, on the toolkit's own accessibility connection. False,
// sending nothing, when no reader listens or there is no such connection
// (no accessibility bus, another platform plugin).
bool sendDescriptionChanged(QAccessibleInterface& control, const QString& description);

}  // namespace platform::atspi
