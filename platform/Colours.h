// The layouts' colours as Qt's: the one place a layout colour becomes a QColor.
#pragma once

#include "layouts/Layout.h"

#include <QColor>

namespace platform {

inline QColor toQColor(layouts::Colour colour) { return QColor(colour.red, colour.green, colour.blue); }

}  // namespace platform
