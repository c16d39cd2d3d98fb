#include "windows/MainWindow.h"

#include "core/SelectionLookup.h"
#include "core/WordTable.h"
#include "layouts/Palette.h"
#include "layouts/WindowLayouts.h"
#include "platform/Accessibility.h"
#include "platform/Colours.h"
#include "platform/GlyphText.h"

#include <QCloseEvent>

namespace windows {

MainWindow::MainWindow() : MainWindow(layouts::form1Controls()) {}

MainWindow::MainWindow(const layouts::Form1Controls& c)
    : BorderlessWindow(layouts::form1Layout()),
      meaningBox(makeControl<platform::SingleLineTextBox>(c.meaningBox)),
      wordList(makeControl<platform::ListBox>(c.wordList)),
      searchBox(makeControl<platform::SingleLineTextBox>(c.searchBox)),
      magnifierButton(makeControl<platform::PictureButton>(c.magnifierButton)),
      originHeading(makeControl<platform::Label>(c.originHeading)),
      originLabel(makeControl<platform::Label>(c.originLabel)),
      termsMenu(makeControl<platform::LabelButton>(c.termsMenu)),
      helpMenu(makeControl<platform::LabelButton>(c.helpMenu)),
      whoWeAreMenu(makeControl<platform::LabelButton>(c.whoWeAreMenu)),
      keyboardMenu(makeControl<platform::LabelButton>(c.keyboardMenu)),
      meaningFrame(makeControl<platform::ShapeControl>(c.meaningFrame)),
      meaningHeading(makeControl<platform::Label>(c.meaningHeading)),
      minimiseFrame(makeControl<platform::ShapeControl>(c.minimiseFrame)),
      minimiseButton(makeControl<platform::LabelButton>(c.minimiseButton)),
      exitButton(makeControl<platform::LabelButton>(c.exitButton)),
      exitFrame(makeControl<platform::ShapeControl>(c.exitFrame)),
      wordListHeading(makeControl<platform::Label>(c.wordListHeading)),
      searchFrame(makeControl<platform::ShapeControl>(c.searchFrame)),
      menuLabels_{&keyboardMenu, &whoWeAreMenu, &helpMenu, &termsMenu} {
    connect(&wordList, &platform::ListBox::rowChosen, this, &MainWindow::showEntry);
    connect(&searchBox, &platform::TextBox::changed, this, &MainWindow::followSearch);
    connect(&exitButton, &platform::LabelButton::clicked, this, &MainWindow::exitWanted);
    connect(&minimiseButton, &platform::LabelButton::clicked, this, &MainWindow::minimise);
    connect(&keyboardMenu, &platform::LabelButton::clicked, this, &MainWindow::keyboardWanted);
    connect(&whoWeAreMenu, &platform::LabelButton::clicked, this, &MainWindow::whoWeAreWanted);
    connect(&helpMenu, &platform::LabelButton::clicked, this, &MainWindow::helpWanted);
    connect(&termsMenu, &platform::LabelButton::clicked, this, &MainWindow::termsWanted);
    for (platform::LabelButton* menu : menuLabels_)
        connect(menu, &platform::LabelButton::mouseMoved, this, [this, menu] { lightUp(*menu); });
    connect(&magnifierButton, &platform::PictureButton::clicked, this, &MainWindow::openMagnifier);
    // The headings over the list, the meaning and the origin name them.
    platform::setLabelledBy(wordList, wordListHeading);
    platform::setLabelledBy(meaningBox, meaningHeading);
    platform::setLabelledBy(originLabel, originHeading);
    // The origin is never focused: whoever reaches the meaning hears it too.
    platform::setDescribedBy(meaningBox, originLabel);
    // The tool tip reads "Minimized"; what the button does is minimise. Qt
    // would describe the button by its tool tip too, so it is described by
    // its name, which a reader does not say twice.
    minimiseButton.setAccessibleName(QStringLiteral("Minimise"));
    minimiseButton.setAccessibleDescription(minimiseButton.accessibleName());
    for (std::size_t position = 0; position < core::entryCount(); ++position)
        wordList.addGlyphItem(core::headword(position));
    finishControls({&searchBox, &wordList, &meaningBox});
}

void MainWindow::showEntry(int row) {
    const core::Displays shown = core::selectionLookup(row);
    meaningBox.setText(platform::glyphText(shown.meaning));
    originLabel.setText(platform::glyphText(shown.origin));
}

// Typing, pasting and the on-screen keyboard all change the box and end here,
// and so does an input method's composition: the list follows the text as
// it would stand if the composition were committed now.
// A screen reader hears the headword the list moved to, or that no word
// matches, while the focus stays in the box: once for each change, and
// nothing when the box is emptied.
void MainWindow::followSearch() {
    const QString searched = searchBox.composedText();
    const int row = wordList.findPrefix(searched);
    wordList.selectRow(row);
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
void MainWindow::lightUp(platform::LabelButton& menuLabel) {
    menuLabel.setOpaque(true);
    menuLabel.setBackgroundColour(platform::toQColor(layouts::kDarkGreen));
}

// Only a move over the background returns the menu labels to their plain look.
void MainWindow::onBackgroundMouseMove(Qt::MouseButtons, Qt::KeyboardModifiers, int, int) {
    for (platform::LabelButton* menu : menuLabels_) menu->setOpaque(false);
    for (platform::LabelButton* menu : menuLabels_) menu->setTextColour(platform::toQColor(layouts::kGreen));
}

void MainWindow::minimise() { showMinimized(); }

QString MainWindow::meaning() const { return meaningBox.text(); }

void MainWindow::openMagnifier() { emit magnifierWanted(meaningBox.text(), originLabel.text()); }

void MainWindow::typeIntoSearch(const QString& glyphText) { searchBox.replaceSelection(glyphText); }

void MainWindow::clearSearch() { searchBox.setText(QString()); }

void MainWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
    emit exitWanted();
}

}  // namespace windows
