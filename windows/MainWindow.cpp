#include "windows/MainWindow.h"

#include "core/SelectionLookup.h"
#include "core/WordTable.h"
#include "layouts/Palette.h"
#include "layouts/WindowLayouts.h"
#include "platform/Accessibility.h"
#include "platform/GlyphText.h"
#include "windows/MagnifierWindow.h"
#include "windows/KeyboardWindow.h"
#include "windows/WhoWeAreWindow.h"
#include "windows/HelpWindow.h"
#include "windows/TermsWindow.h"
#include "windows/ExitWindow.h"
#include "windows/Forms.h"

namespace windows {
namespace {

constexpr const char* kMenuLabels[] = {"Label6", "Label7", "Label8", "Label9"};

}  // namespace

MainWindow::MainWindow(Forms& forms)
    : BorderlessWindow(layouts::form1Layout()),
      wordList(listBox("List1")),
      searchBox(singleLineTextBox("Text1")),
      meaningBox(singleLineTextBox("Text2")),
      originLabel(label("Label10")),
      forms_(forms) {
    connect(&wordList, &platform::ListBox::clicked, this, &MainWindow::showSelectedEntry);
    connect(&searchBox, &platform::TextBox::changed, this, &MainWindow::followSearch);
    connect(&label("Label2"), &platform::Label::clicked, this, &MainWindow::askToExit);
    connect(&label("Label3"), &platform::Label::clicked, this, &MainWindow::minimise);
    connect(&label("Label6"), &platform::Label::clicked, this, &MainWindow::openKeyboard);
    connect(&label("Label7"), &platform::Label::clicked, this, &MainWindow::openWhoWeAre);
    connect(&label("Label8"), &platform::Label::clicked, this, &MainWindow::openHelp);
    connect(&label("Label9"), &platform::Label::clicked, this, &MainWindow::openTerms);
    for (const char* name : kMenuLabels) {
        platform::Label& menu = label(name);
        connect(&menu, &platform::Label::mouseMoved, this, [this, &menu] { lightUp(menu); });
    }
    connect(&image("Image2"), &platform::Image::clicked, this, &MainWindow::openMagnifier);
    // The headings over the list, the meaning and the origin name them.
    platform::setLabelledBy(wordList, label("Label1"));
    platform::setLabelledBy(meaningBox, label("Label4"));
    platform::setLabelledBy(originLabel, label("Label11"));
    // The origin is never focused: whoever reaches the meaning hears it too.
    platform::setDescribedBy(meaningBox, originLabel);
    // The tool tip reads "Minimized"; what the button does is minimise.
    label("Label3").setAccessibleName(QStringLiteral("Minimise"));
}

void MainWindow::onLoad() {
    for (std::size_t position = 0; position < core::entryCount(); ++position)
        wordList.addGlyphItem(core::headword(position));
}

void MainWindow::showSelectedEntry() {
    const core::Displays shown = core::selectionLookup(wordList.listIndex());
    meaningBox.setText(platform::glyphText(shown.meaning));
    originLabel.setCaption(platform::glyphText(shown.origin));
}

// Typing, pasting and the on-screen keyboard all change the box and end here,
// and so does an input method's composition: the list follows the text as
// it would stand if the composition were committed now.
// A screen reader hears the headword the list moved to, or that no word
// matches, while the focus stays in the box: once for each change, and
// nothing when the box is emptied.
void MainWindow::followSearch() {
    const QString searched = searchBox.composedText();
    const std::int16_t row = wordList.findString(searched);
    wordList.setListIndex(row);
    QString match;
    if (row >= 0)
        match = wordList.item(row)->data(Qt::AccessibleTextRole).toString();  // the row's Unicode
    else if (!searched.isEmpty())
        match = QStringLiteral("No word matches");
    if (match == announcedMatch_) return;
    announcedMatch_ = match;
    platform::announce(searchBox, match);
}

// A menu label lights up on every move over it.
void MainWindow::lightUp(platform::Label& menuLabel) {
    menuLabel.setOpaque(true);
    menuLabel.setBackColor(layouts::kDarkGreen);
}

// Only a move over the background returns the menu labels to their plain look.
void MainWindow::onBackgroundMouseMove(Qt::MouseButtons, Qt::KeyboardModifiers, int, int) {
    for (const char* name : kMenuLabels) label(name).setOpaque(false);
    for (const char* name : kMenuLabels) label(name).setForeColor(layouts::kGreen);
}

void MainWindow::askToExit() { forms_.exitWindow().present(); }
void MainWindow::minimise() { showMinimized(); }
void MainWindow::openKeyboard() { forms_.keyboardWindow().present(); }
void MainWindow::openWhoWeAre() { forms_.whoWeAreWindow().present(); }
void MainWindow::openHelp() { forms_.helpWindow().present(); }
void MainWindow::openTerms() { forms_.termsWindow().present(); }

void MainWindow::openMagnifier() {
    MagnifierWindow& magnifier = forms_.magnifierWindow();  // its load runs first if it is new
    magnifier.largeMeaning.setText(meaningBox.text());
    magnifier.largeOrigin.setText(originLabel.caption());
    magnifier.present();
}

// The desktop's close (Alt+F4, the taskbar) asks, exactly as the "x" label does.
void MainWindow::onDesktopClose() { askToExit(); }

}  // namespace windows
