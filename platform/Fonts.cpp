#include "platform/Fonts.h"


#include <QFontDatabase>
#include <QResource>
#include <QRawFont>
#include <QStringList>

#include <cstdio>

namespace platform {
namespace {

QString& chosenGlyphFamily() {
    static QString family;
    return family;
}

// The Latin faces of the layouts and their free look-alikes. Cheap: the font
// database is not read until a font is used.
void insertLatinSubstitutions() {
    static const bool inserted = [] {
        QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                                   {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
        QFont::insertSubstitutions(QStringLiteral("Times New Roman"),
                                   {QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")});
        return true;
    }();
    (void)inserted;
}

// The bundled glyph font, registered on first use; the glyph face's own name
// when it does not load.
const QString& bundledFamily() {
    static const QString family = [] {
        QString loaded = addFontFile(QString::fromLatin1(kBundledGlyphFontResource));
        if (loaded.isEmpty()) {
            std::fprintf(stderr, "warning: the bundled glyph font did not load; Bengali text will not read\n");
            loaded = QString::fromLatin1(kGlyphFace);
        }
        return loaded;
    }();
    return family;
}

// A face the layouts name that is a bitmap font here gives way to its
// successor in outlines: "MS Sans Serif" is one on Windows, blocky above
// 100 %, and "Microsoft Sans Serif" (on every Windows) is the same design
// drawn from outlines. Elsewhere neither is installed and the substitutes
// above stand in.
QString scalableFace(const QString& face) {
    static const QString bitmapFace = QStringLiteral("MS Sans Serif");
    if (face != bitmapFace) return face;
    static const QString successor = QStringLiteral("Microsoft Sans Serif");
    static const bool bitmap = QFontDatabase::hasFamily(bitmapFace) &&
                               !QFontDatabase::isSmoothlyScalable(bitmapFace) && QFontDatabase::hasFamily(successor);
    return bitmap ? successor : face;
}

}  // namespace

QString codesNotDrawn(const QString& family, QStringView codes) {
    QFont font(family);
    font.setStyleStrategy(QFont::NoFontMerging);
    const QRawFont raw = QRawFont::fromFont(font);
    if (!raw.isValid() || raw.familyName().compare(family, Qt::CaseInsensitive) != 0) return codes.toString();
    QString missing;
    for (const QChar code : codes)
        if (!raw.supportsCharacter(code)) missing += code;
    return missing;
}

// A font stored uncompressed among the program's resources is handed over
// where it lies: from a path, Qt reads the whole file into memory once to
// register it and again for each face it draws with.
QString addFontFile(const QString& path) {
    const QResource resource(path);
    const int id = resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression
                       ? QFontDatabase::addApplicationFontFromData(QByteArray::fromRawData(
                             reinterpret_cast<const char*>(resource.data()), static_cast<qsizetype>(resource.size())))
                       : QFontDatabase::addApplicationFont(path);
    const QStringList families = id == -1 ? QStringList{} : QFontDatabase::applicationFontFamilies(id);
    return families.isEmpty() ? QString() : families.front();
}

QString registerBundledFonts(QStringView shownCodes) {
    QString& family = chosenGlyphFamily();
    if (!family.isEmpty()) return family;

    insertLatinSubstitutions();

    const QString installed = QString::fromLatin1(kGlyphFace);
    if (!shownCodes.isEmpty() && QFontDatabase::hasFamily(installed)) {
        // A font of that name from elsewhere may lack codes the dictionary
        // shows, which would then draw as boxes: use it only when it has all.
        const QStringView codes = shownCodes;
        const QString missing = codesNotDrawn(installed, codes);
        if (missing.isEmpty()) {
            family = installed;
            return family;
        }
        QString listed;
        for (const QChar code : missing.left(8))
            listed += QStringLiteral(" U+") + QString::number(code.unicode(), 16).toUpper().rightJustified(4, u'0');
        std::fprintf(stderr,
                     "warning: the installed font %s lacks %d of the %d glyph codes the dictionary shows (%s%s);"
                     " using the bundled glyph font\n",
                     kGlyphFace, static_cast<int>(missing.size()), static_cast<int>(codes.size()),
                     qPrintable(listed.trimmed()), missing.size() > 8 ? " ..." : "");
    }
    family = bundledFamily();
    return family;
}

QString glyphFamily() {
    // Asked before the choice is made, the answer is the bundled font's and
    // binds nothing: the choice needs the codes the program shows.
    const QString& chosen = chosenGlyphFamily();
    return chosen.isEmpty() ? bundledFamily() : chosen;
}

QFont makeFont(const layouts::FontSpec& spec) {
    insertLatinSubstitutions();
    QFont font;
    const bool glyph = spec.face == kGlyphFace;
    font.setFamily(glyph ? glyphFamily()
                         : scalableFace(QString::fromLatin1(spec.face.data(), static_cast<qsizetype>(spec.face.size()))));
    font.setPointSizeF(spec.points);
    font.setWeight(spec.weight >= 700 ? QFont::Bold : QFont::Normal);
    font.setItalic(spec.italic);
    font.setUnderline(spec.underline);
    font.setStrikeOut(spec.strikeout);
    if (glyph) font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

}  // namespace platform
