// The catalogue of pictures: one row each, the one list of them. Window
// backgrounds are not here (each window's layout says how its own is drawn),
// nor the key faces (one per glyph code a key types, of kKeyFaceSize).
#pragma once

// X(picture, file, width, height, drawing):
//   picture  its name in layouts::Picture
//   file     its resource, ":/assets/<file>.png"
//   width, height  its size in pixels, at a pixel ratio of 1
//   drawing  how the asset generator draws it: an expression of
//            assets/Pictures.cpp, where `canvas` and `fonts` are at hand;
//            only that file expands it
#define DICT_PICTURES(X)                                                                                   \
    X(ProductIcon, "product-icon", 64, 64, productIcon(canvas, fonts))                                     \
    X(KeyboardIcon, "keyboard-icon", 64, 64, keyboardIcon(canvas, fonts))                                  \
    X(WhoWeAreIcon, "who-we-are-icon", 64, 64, lettersIcon(canvas, QStringLiteral("WWA"), fonts))          \
    X(HelpIcon, "help-icon", 64, 64, lettersIcon(canvas, QStringLiteral("HELP"), fonts))                   \
    X(TermsIcon, "terms-icon", 64, 64, lettersIcon(canvas, QStringLiteral("TERMS"), fonts))                \
    X(MagnifierButton, "magnifier-button", 38, 34, magnifierButton(canvas))                                \
    X(CloseButton, "close-button", 40, 40, closeButton(canvas))                                            \
    X(ClearKey, "clear-key", 40, 40, clearKey(canvas))                                                     \
    X(YesButton, "yes-button", 68, 22, answerButton(canvas, QStringLiteral("Yes"), fonts))                 \
    X(NoButton, "no-button", 68, 22, answerButton(canvas, QStringLiteral("No"), fonts))                    \
    X(MagnifierCloseButton, "magnifier-close-button", 38, 34, magnifierCloseButton(canvas, fonts))         \
    X(SmallerTextButton, "smaller-text-button", 20, 20, chevronButton(canvas, false))                      \
    X(LargerTextButton, "larger-text-button", 20, 20, chevronButton(canvas, true))
