#include "platform/RatioPicture.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// Beyond this ratio a picture is not scaled in advance (its size would grow
// without bound).
constexpr qreal kLargestScaledRatio = 4;

// Reads a picture the build wrote as PNG. The format is given, so no image
// plugin is loaded to guess it.
QImage readPng(const QString& resource) {
    QImageReader reader(resource, QByteArrayLiteral("png"));
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

// The size of a picture without decoding it.
QSize readPngSize(const QString& resource) {
    QImageReader reader(resource, QByteArrayLiteral("png"));
    reader.setAutoDetectImageFormat(false);
    return reader.size();
}

// A ratio's folder, "1.25x" -> 1.25; 0 for any other name.
qreal ratioOfFolder(const QString& name) {
    if (!name.endsWith(QLatin1Char('x'))) return 0;
    bool ok = false;
    const qreal ratio = name.chopped(1).toDouble(&ok);
    return ok && ratio > 0 ? ratio : 0;
}

}  // namespace

QSize ratioDeviceSize(QSize size, qreal ratio) {
    const auto device = [ratio](int pixels) {
        return std::max(1, static_cast<int>(std::ceil(pixels * ratio - 1e-6)));
    };
    return QSize(device(size.width()), device(size.height()));
}

QString ratioResource(const QString& resource, qreal ratio) {
    if (ratio == 1) return resource;
    const qsizetype slash = resource.lastIndexOf(QLatin1Char('/')) + 1;
    return resource.left(slash) + QString::number(ratio) + QLatin1Char('x') + QLatin1Char('/') + resource.mid(slash);
}

RatioPicture::RatioPicture(QString resource) : resource_(std::move(resource)) {}

std::vector<qreal> drawnRatios(const QString& resource) {
    std::vector<qreal> ratios{1};
    if (resource.isEmpty()) return ratios;
    const QFileInfo file(resource);
    const QDir folder = file.dir();
    for (const QString& name : folder.entryList({QStringLiteral("*x")}, QDir::Dirs)) {
        const qreal ratio = ratioOfFolder(name);
        if (ratio > 0 && ratio != 1 && QFileInfo::exists(folder.filePath(name + QLatin1Char('/') + file.fileName())))
            ratios.push_back(ratio);
    }
    std::sort(ratios.begin(), ratios.end());
    return ratios;
}

void RatioPicture::release() {
    pixmap_ = QPixmap();
    ratio_ = 0;
}

const QPixmap& RatioPicture::at(qreal ratio) {
    if (!(ratio > 0) || !std::isfinite(ratio)) ratio = 1;
    if (ratio == ratio_ || isNull()) return pixmap_;
    ratio_ = ratio;

    // The drawing to start from: the one at this ratio, else the nearest
    // larger one (scaling down keeps it sharp), else the largest.
    qreal source = 1;
    if (ratio != 1) {
        const std::vector<qreal> drawn = drawnRatios(resource_);
        const auto larger = std::lower_bound(drawn.begin(), drawn.end(), ratio);
        source = larger != drawn.end() ? *larger : drawn.back();
    }
    QImage image = readPng(ratioResource(resource_, source));
    if (image.isNull() && source != 1) {
        source = 1;
        image = readPng(resource_);
    }
    if (image.isNull()) {
        pixmap_ = QPixmap();
        return pixmap_;
    }
    if (source != ratio && ratio <= kLargestScaledRatio) {
        const QSize logical = source == 1 ? image.size() : readPngSize(resource_);
        image = image.scaled(ratioDeviceSize(logical, ratio), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    } else {
        ratio = source;  // exact, or far beyond any screen: painting scales it
    }
    image.setDevicePixelRatio(ratio);
    pixmap_ = QPixmap::fromImage(std::move(image));
    return pixmap_;
}

}  // namespace platform
