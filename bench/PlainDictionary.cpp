// The floor of the main window's memory: the same job done with Qt's own
// widgets and nothing else. The 66 headwords in a list, a search box that
// selects the first headword it begins, a meaning box and an origin label,
// in the main window's places, its text in Unicode drawn by the installed
// fonts. No skin, no glyph font. The start-up benchmark runs it beside the
// program, and the keystroke benchmark too: what Qt's own widgets take for
// the same answer to a key.
#include "bench/SearchBoxes.h"
#include "core/GlyphToUnicode.h"
#include "core/PrefixSearch.h"
#include "core/WordTable.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QWidget>

#include <string>
#include <vector>

namespace {

QString unicode(std::string_view glyphCodes) { return QString::fromStdString(core::glyphCodesToUnicode(glyphCodes)); }

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    window.setWindowTitle(QStringLiteral("plain dictionary"));
    window.setFixedSize(bench::mainWindowSize());

    QLineEdit search(&window);
    search.setGeometry(bench::searchBox());
    QListWidget list(&window);
    list.setGeometry(bench::wordList());
    for (std::size_t row = 0; row < core::entryCount(); ++row) list.addItem(unicode(core::headword(row)));
    QPlainTextEdit meaning(&window);
    meaning.setReadOnly(true);
    meaning.setGeometry(bench::meaningBox());
    QLabel origin(&window);
    origin.setGeometry(bench::originLabel());

    QObject::connect(&list, &QListWidget::currentRowChanged, &window, [&](int row) {
        if (row < 0) {
            meaning.clear();
            origin.clear();
            return;
        }
        meaning.setPlainText(unicode(core::meaning(static_cast<std::size_t>(row))));
        origin.setText(unicode(core::origin(static_cast<std::size_t>(row))));
    });
    // The typed keys are read as the program reads them, as glyph codes, and
    // matched by the program's own rule: an emptied box, or one no headword
    // begins, leaves no word chosen.
    std::vector<std::string> headwords;
    for (std::size_t row = 0; row < core::entryCount(); ++row) headwords.emplace_back(core::headword(row));
    QObject::connect(&search, &QLineEdit::textChanged, &window, [&](const QString& text) {
        list.setCurrentRow(core::findFirstPrefix(headwords, text.toLatin1().toStdString()));
    });
    window.show();
    search.setFocus();
    return app.exec();
}
