// asset_generator: draws every picture the program shows (layouts::drawnPictures:
// the catalogue's, each window's background, each key's face) at its exact
// size, once for each pixel ratio asked for, and writes them as PNG files,
// named after their resources, into one folder ("x.png" at ratio 1,
// "1.5x/x.png" at 1.5). The key faces are drawn with the glyph font.
//
// Usage: asset_generator --output DIR [--glyph-font FILE] [--ratios 1,1.5,...]
//                        [--qrc FILE]
// --qrc writes the Qt resource list of every file drawn (under "/assets",
// paths relative to the list's folder): the build embeds what the catalogue,
// the window table and the layouts name, with no list of its own to keep in step.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QFileInfo>
#include <QSaveFile>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <string>
#include <vector>

#include "Pictures.h"
#include "layouts/Assets.h"
#include "platform/Application.h"
#include "platform/Fonts.h"
#include "platform/GlyphText.h"
#include "platform/RatioPicture.h"

namespace {

QString fileNameOf(std::string_view resource) {
    resource.remove_prefix(layouts::kAssetResourcePrefix.size());
    return QString::fromUtf8(resource.data(), static_cast<qsizetype>(resource.size()));
}

QImage draw(const layouts::DrawnPicture& job, const assets::PictureFonts& fonts, qreal ratio) {
    const QSize size(job.width, job.height);
    if (job.window != nullptr) return assets::drawBackground(*job.window, fonts, ratio);
    if (job.picture == layouts::Picture::KeyFace)
        return assets::drawKeyFace(platform::glyphText(job.glyphCode), size, fonts, ratio);
    return assets::drawPicture(job.picture, size, fonts, ratio);
}

// Registers the glyph font; the family it brings, or empty with a warning.
QString loadGlyphFont(const QString& path) {
    if (path.isEmpty()) {
        std::fprintf(stderr,
                     "asset_generator: warning: no glyph font given; key faces show their codes "
                     "in a Latin font\n");
        return {};
    }
    const QString family = platform::addFontFile(path);
    if (family.isEmpty()) {
        std::fprintf(stderr,
                     "asset_generator: warning: the glyph font %s could not be loaded; key faces "
                     "show their codes in a Latin font\n",
                     qPrintable(path));
        return {};
    }
    return family;
}

bool writePng(const QImage& image, const QString& path) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    if (!image.save(&file, "PNG")) return false;
    return file.commit();
}

// The resource list of `files`, each a path relative to the list's folder,
// under the catalogue's resource prefix (":/assets/" is prefix "/assets").
bool writeResourceList(const QString& path, const QStringList& files) {
    std::string_view prefix = layouts::kAssetResourcePrefix;
    prefix.remove_prefix(1);  // ':'
    prefix.remove_suffix(1);  // '/'
    QByteArray text = "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"";
    text.append(prefix.data(), static_cast<qsizetype>(prefix.size()));
    text += "\">\n";
    for (const QString& file : files) text += "  <file>" + file.toHtmlEscaped().toUtf8() + "</file>\n";
    text += "</qresource>\n</RCC>\n";
    QSaveFile list(path);
    if (!list.open(QIODevice::WriteOnly)) return false;
    list.write(text);
    return list.commit();
}

int usage() {
    std::fprintf(stderr,
                 "usage: asset_generator --output DIR [--glyph-font FILE] [--ratios 1,1.5,...] [--qrc FILE]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    // Pictures are drawn off screen; no display is needed or used.
    platform::useOffscreenPlatform(/*always=*/true);
    QGuiApplication app(argc, argv);

    QString outputDir;
    QString glyphFontPath;
    QString resourceList;
    std::vector<qreal> ratios{1};
    const QStringList args = QCoreApplication::arguments();
    for (qsizetype i = 1; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--output") && i + 1 < args.size()) {
            outputDir = args[++i];
        } else if (args[i] == QLatin1String("--glyph-font") && i + 1 < args.size()) {
            glyphFontPath = args[++i];
        } else if (args[i] == QLatin1String("--ratios") && i + 1 < args.size()) {
            ratios.clear();
            for (const QString& text : args[++i].split(QLatin1Char(','))) {
                bool ok = false;
                const qreal ratio = text.toDouble(&ok);
                if (!ok || !(ratio > 0) || ratio > 8) return usage();
                ratios.push_back(ratio);
            }
        } else if (args[i] == QLatin1String("--qrc") && i + 1 < args.size()) {
            resourceList = args[++i];
        } else {
            return usage();
        }
    }
    if (outputDir.isEmpty()) return usage();

    const std::vector<layouts::DrawnPicture> jobs = layouts::drawnPictures();
    if (!QDir().mkpath(outputDir)) {
        std::fprintf(stderr, "asset_generator: cannot create %s\n", qPrintable(outputDir));
        return 1;
    }

    assets::PictureFonts fonts = assets::resolvePictureFonts();
    fonts.glyph = loadGlyphFont(glyphFontPath);

    const QDir listDir = QFileInfo(resourceList).absoluteDir();
    QStringList written;  // relative to the resource list's folder
    for (const layouts::DrawnPicture& job : jobs) {
        for (const qreal ratio : ratios) {
            const QString fileName = platform::ratioResource(fileNameOf(job.resource), ratio);
            const QImage image = draw(job, fonts, ratio);
            const QSize expectedSize = platform::ratioDeviceSize(QSize(job.width, job.height), ratio);
            if (image.size() != expectedSize) {
                std::fprintf(stderr, "asset_generator: %s drawn at %dx%d instead of %dx%d\n",
                             qPrintable(fileName), image.width(), image.height(), expectedSize.width(),
                             expectedSize.height());
                return 1;
            }
            const QString path = QDir(outputDir).filePath(fileName);
            if (!QDir().mkpath(QFileInfo(path).path()) || !writePng(image, path)) {
                std::fprintf(stderr, "asset_generator: cannot write %s\n", qPrintable(path));
                return 1;
            }
            written << listDir.relativeFilePath(QFileInfo(path).absoluteFilePath());
        }
    }
    if (!resourceList.isEmpty() && !writeResourceList(resourceList, written)) {
        std::fprintf(stderr, "asset_generator: cannot write %s\n", qPrintable(resourceList));
        return 1;
    }
    std::printf("asset_generator: %zu pictures at %zu ratios written to %s\n", jobs.size(), ratios.size(),
                qPrintable(outputDir));
    return 0;
}
