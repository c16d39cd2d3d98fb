/*
 * Serves line-edit panels from a small cache of pixmaps. drawPrimitive goes to the cache only when
 * the base style draws panels alike (decided once, at construction), the element is a line edit's
 * panel, and cacheable() finds its pixels on whole device pixels; it then looks the panel's Look
 * up in drawn_. A miss draws the panel once, at the origin, onto a transparent pixmap; a hit moves
 * its entry to the front. Either way the front entry is copied to the panel's place.
 */
#include "platform/CachedPanelStyle.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// So many looks are kept; a look drawn longest ago is let go first.
constexpr std::size_t kLooksKept = 8;

// Fusion has no animated panels: its panel is a function of the look alone.
bool drawsPanelsAlike(const QStyle& style) {
    return style.name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0;
}

// Within 1e-6 of an integer: at a ratio of 1.25 a width of 100 gives 125 and passes, while 101
// gives 126.25 and fails.
bool whole(qreal value) { return std::abs(value - std::round(value)) < 1e-6; }

}  // namespace

bool CachedPanelStyle::Look::operator==(const Look& other) const {
    // The current colour group is compared beside the palette, since the drawing reads the colours
    // of that group.
    return size == other.size && ratio == other.ratio && state == other.state && lineWidth == other.lineWidth &&
           midLineWidth == other.midLineWidth && features == other.features && direction == other.direction &&
           palette.currentColorGroup() == other.palette.currentColorGroup() && palette == other.palette;
}

CachedPanelStyle::CachedPanelStyle(QStyle* base) : QProxyStyle(base), caches_(drawsPanelsAlike(*baseStyle())) {}

// A line edit's own panel (one inside a spin box or a combo box is drawn by
// its owner), painted where its pixels land on whole device pixels.
bool CachedPanelStyle::cacheable(const QStyleOption& option, const QPainter& painter, const QWidget* widget) {
    const QWidget* owner = widget ? widget->parentWidget() : nullptr;
    if (!qobject_cast<const QLineEdit*>(widget) || !owner || qobject_cast<const QAbstractSpinBox*>(owner) ||
        qobject_cast<const QComboBox*>(owner) || option.rect.isEmpty())
        return false;
    const QTransform device = painter.deviceTransform();
    const qreal ratio = painter.device()->devicePixelRatioF();
    const QPointF corner = device.map(QPointF(option.rect.topLeft()));
    // Only translation and scale, with the scale exactly the pixel ratio on both axes, so a copied
    // pixmap lands pixel for pixel.
    return device.type() <= QTransform::TxScale && device.m11() == ratio && device.m22() == ratio &&
           whole(corner.x()) && whole(corner.y()) && whole(option.rect.width() * ratio) &&
           whole(option.rect.height() * ratio);
}

void CachedPanelStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                     const QWidget* widget) const {
    const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
    if (!caches_ || element != PE_PanelLineEdit || !frame || !cacheable(*option, *painter, widget)) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    const qreal ratio = painter->device()->devicePixelRatioF();
    const Look look{option->rect.size(), ratio, frame->state, frame->lineWidth, frame->midLineWidth,
                    static_cast<int>(frame->features), frame->direction, frame->palette};
    auto found = std::find_if(drawn_.begin(), drawn_.end(), [&look](const Drawn& d) { return d.look == look; });
    if (found == drawn_.end()) {
        // Sized in device pixels: a 100 by 20 panel at ratio 1.5 gives a 150 by 30 pixmap.
        QPixmap panel((QSizeF(option->rect.size()) * ratio).toSize());
        panel.setDevicePixelRatio(ratio);
        panel.fill(Qt::transparent);
        QStyleOptionFrame atOrigin = *frame;
        atOrigin.rect.moveTo(0, 0);
        QPainter onPanel(&panel);
        QProxyStyle::drawPrimitive(element, &atOrigin, &onPanel, widget);
        onPanel.end();
        // Once eight looks are kept, the last entry (the one drawn longest ago) goes.
        if (drawn_.size() == kLooksKept) drawn_.pop_back();
        drawn_.push_front({look, std::move(panel)});
    } else if (found != drawn_.begin()) {
        // Moves the found entry to the front and keeps the others in their order.
        std::rotate(drawn_.begin(), found, found + 1);
    }
    painter->drawPixmap(option->rect.topLeft(), drawn_.front().panel);
}

void useCachedPanels() {
    QApplication::setStyle(new CachedPanelStyle(QStyleFactory::create(QApplication::style()->name())));
}

}  // namespace platform
