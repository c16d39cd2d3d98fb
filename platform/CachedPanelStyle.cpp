#include "platform/CachedPanelStyle.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QStyleFactory>
#include <QStyleOption>

#include <cmath>

namespace platform {
namespace {

// Fusion has no animated panels: its panel is a function of the look alone.
bool drawsPanelsAlike(const QStyle& style) {
    return style.name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0;
}

bool whole(qreal value) { return std::abs(value - std::round(value)) < 1e-6; }

// The panel's look, as a key: everything the style's drawing reads.
QString panelKey(const QStyleOptionFrame& frame, qreal ratio) {
    QString key = QStringLiteral("dict-panel-%1x%2@%3-s%4-l%5-m%6-f%7-d%8-g%9")
                      .arg(frame.rect.width())
                      .arg(frame.rect.height())
                      .arg(ratio)
                      .arg(static_cast<quint32>(frame.state))
                      .arg(frame.lineWidth)
                      .arg(frame.midLineWidth)
                      .arg(static_cast<int>(frame.features))
                      .arg(static_cast<int>(frame.direction))
                      .arg(static_cast<int>(frame.palette.currentColorGroup()));
    for (int role = 0; role < QPalette::NColorRoles; ++role)
        key += u'-' + QString::number(frame.palette.color(static_cast<QPalette::ColorRole>(role)).rgba(), 16);
    return key;
}

}  // namespace

CachedPanelStyle::CachedPanelStyle(QStyle* base) : QProxyStyle(base), caches_(drawsPanelsAlike(*baseStyle())) {}

void CachedPanelStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                     const QWidget* widget) const {
    const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
    // A line edit inside a spin box or a combo box is drawn by its owner.
    const bool ownPanel = qobject_cast<const QLineEdit*>(widget) && widget->parentWidget() &&
                          !qobject_cast<const QAbstractSpinBox*>(widget->parentWidget()) &&
                          !qobject_cast<const QComboBox*>(widget->parentWidget());
    const QTransform device = painter->deviceTransform();
    const qreal ratio = painter->device()->devicePixelRatioF();
    const QPointF corner = device.map(QPointF(option->rect.topLeft()));
    if (!caches_ || element != PE_PanelLineEdit || !frame || !ownPanel || option->rect.isEmpty() ||
        device.type() > QTransform::TxScale || device.m11() != ratio || device.m22() != ratio ||
        !whole(corner.x()) || !whole(corner.y()) || !whole(option->rect.width() * ratio) ||
        !whole(option->rect.height() * ratio)) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    const QString key = panelKey(*frame, ratio);
    QPixmap panel;
    if (!QPixmapCache::find(key, &panel)) {
        panel = QPixmap((QSizeF(option->rect.size()) * ratio).toSize());
        panel.setDevicePixelRatio(ratio);
        panel.fill(Qt::transparent);
        QStyleOptionFrame atOrigin = *frame;
        atOrigin.rect.moveTo(0, 0);
        QPainter onPanel(&panel);
        QProxyStyle::drawPrimitive(element, &atOrigin, &onPanel, widget);
        onPanel.end();
        QPixmapCache::insert(key, panel);
    }
    painter->drawPixmap(option->rect.topLeft(), panel);
}

void useCachedPanels() {
    QApplication::setStyle(new CachedPanelStyle(QStyleFactory::create(QApplication::style()->name())));
}

}  // namespace platform
