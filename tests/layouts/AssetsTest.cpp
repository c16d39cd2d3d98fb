/*
 * Checks the embedded pictures as Qt resources: the list from drawnPictures must be present at
 * every device-pixel ratio the build draws, match its stated size, use alpha only for icons, and
 * give each of the 50 keys of form2Layout a distinct face. Each test reloads images from resource
 * paths, so a missing resource shows up as a null QImage.
 */
#include "layouts/Assets.h"
#include "layouts/WindowLayouts.h"
#include "platform/RatioPicture.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QString>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

using namespace layouts;

namespace {

// The length is passed explicitly because a string_view need not end in a null. A missing resource
// gives a null image, which callers check.
QImage loadResource(std::string_view resource) {
    return QImage(QString::fromUtf8(resource.data(), static_cast<qsizetype>(resource.size())));
}

// The five icons, the only pictures expected to carry an alpha channel.
bool isIcon(Picture picture) {
    return picture == Picture::ProductIcon || picture == Picture::KeyboardIcon ||
           picture == Picture::WhoWeAreIcon || picture == Picture::HelpIcon ||
           picture == Picture::TermsIcon;
}

}  // namespace

// Linking dict_assets alone registers the pictures: no call is made first.
// Every picture of the catalogue, every window's background and every key
// face is there at every ratio the build draws, covering its size in
// device-independent pixels.
TEST(EmbeddedPictures, NoneIsMissingAtAnyRatio) {
    const std::vector<DrawnPicture> pictures = drawnPictures();
    // Expects the catalogue less one, plus one per window row, plus the 50 key faces counted in
    // EveryKeyHasItsOwnFace.
    ASSERT_EQ(pictures.size(), pictureCatalogue().size() - 1 + std::size(kWindowRows) + 50);
    // The splash background's ratios serve as the reference list; every picture must have exactly
    // the same ones.
    const std::vector<qreal> ratios = platform::drawnRatios(QStringLiteral(":/assets/splash-background.png"));
    for (const qreal wanted : std::initializer_list<qreal>{DICT_DRAWN_RATIOS})  // the build's ASSET_RATIOS
        EXPECT_NE(std::find(ratios.begin(), ratios.end(), wanted), ratios.end()) << "no pictures at " << wanted;

    for (const DrawnPicture& picture : pictures) {
        const std::string& resource = picture.resource;
        const QSize size(picture.width, picture.height);
        const QString name = QString::fromStdString(resource);
        EXPECT_EQ(platform::drawnRatios(name), ratios) << resource;
        for (const qreal ratio : ratios) {
            const QString drawn = platform::ratioResource(name, ratio);
            // Each ratio's file must have the device size that the picture's device-independent
            // size gives at that ratio.
            EXPECT_EQ(QImage(drawn).size(), platform::ratioDeviceSize(size, ratio)) << drawn.toStdString();
        }
    }
}

TEST(EmbeddedPictures, EveryPictureHasItsExactSize) {
    for (const DrawnPicture& asset : drawnPictures()) {
        const QImage image = loadResource(asset.resource);
        ASSERT_FALSE(image.isNull()) << asset.resource;
        EXPECT_EQ(image.width(), asset.width) << asset.resource;
        EXPECT_EQ(image.height(), asset.height) << asset.resource;
    }
}

TEST(EmbeddedPictures, IconsAreTransparentAroundTheirSquareAndOtherPicturesOpaque) {
    for (const DrawnPicture& asset : drawnPictures()) {
        // Key faces are skipped here and checked in EveryKeyHasItsOwnFace.
        if (asset.picture == Picture::KeyFace) continue;
        const QImage image = loadResource(asset.resource);
        ASSERT_FALSE(image.isNull()) << asset.resource;
        if (isIcon(asset.picture)) {
            EXPECT_TRUE(image.hasAlphaChannel()) << asset.resource;
            // A transparent corner pixel and an opaque pixel at (32,32) show the square sits
            // inside a transparent margin.
            EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << asset.resource;
            EXPECT_EQ(qAlpha(image.pixel(32, 32)), 255) << asset.resource;
        } else {
            EXPECT_FALSE(image.hasAlphaChannel()) << asset.resource;
        }
    }
}

TEST(EmbeddedPictures, EveryKeyHasItsOwnFace) {
    const PictureAsset face = pictureAsset(Picture::KeyFace);
    std::vector<QImage> faces;
    for (const ControlLayout& key : form2Layout().controls) {
        if (key.picture != Picture::KeyFace) continue;
        const std::string resource = keyFaceResource(key.glyphCode);
        const QImage image = loadResource(resource);
        ASSERT_FALSE(image.isNull()) << key.name << " " << resource;
        EXPECT_EQ(image.width(), face.width) << resource;
        EXPECT_EQ(image.height(), face.height) << resource;
        faces.push_back(image);
    }
    // With 50 faces the pairwise check below compares 1225 pairs.
    ASSERT_EQ(faces.size(), 50u);
    // each face shows its own letter: no two are the same picture
    for (std::size_t i = 0; i < faces.size(); ++i)
        for (std::size_t j = i + 1; j < faces.size(); ++j)
            EXPECT_NE(faces[i], faces[j]) << "faces " << i << " and " << j << " are identical";
}
