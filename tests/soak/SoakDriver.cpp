// A seeded, reproducible soak of the program's windows on a real X display:
// random bursts of clicks inside the windows' outlines, drags of their
// backgrounds with any button, typing (Latin-1, Unicode Bengali, emoji),
// pastes up to 1 MB, list keys, Tab, Escape, the desktop's close, minimise
// and restore, opening and closing every window and pressing the keyboard
// window's keys. After every burst an oracle checks what a user would see.
// Usage: soak_driver EVENTS SEED
#include "core/SelectionLookup.h"
#include "tests/soak/KeepLibraries.h"
#include "tests/soak/ResidentMemory.h"
#include "layouts/WindowLayouts.h"
#include "platform/Application.h"
#include "platform/GlyphText.h"
#include "platform/PictureButton.h"
#include "platform/Label.h"
#include "platform/ListBox.h"
#include "platform/LinkOpener.h"
#include "platform/TextBox.h"
#include "windows/MainWindow.h"
#include "windows/MagnifierWindow.h"
#include "windows/KeyboardWindow.h"
#include "windows/SplashWindow.h"
#include "windows/ExitWindow.h"
#include "windows/WindowOwner.h"
#include "windows/ProgramFonts.h"
#include "tests/windows/WindowControls.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

using namespace testing_support;

namespace {

// Addresses are recorded, not opened: a soak starts no browser.
class RecordingLinkOpener final : public platform::LinkOpener {
public:
    // Counts each request and ignores the address.
    void open(std::string_view) override { ++opened; }
    long opened = 0;
};

// The engine's raw output is fixed by the standard, so one seed gives the
// same events everywhere (distributions are not).
class Random {
public:
    explicit Random(std::uint64_t seed) : engine_(seed) {}
    // Uses the engine's raw output modulo n, so the same seed gives the same numbers with every
    // standard library. n of 0 or 1 gives 0.
    int below(int n) { return n <= 1 ? 0 : static_cast<int>(engine_() % static_cast<std::uint64_t>(n)); }
    // For example, chance(90) is true when below(100) returns 0 to 89.
    bool chance(int percent) { return below(100) < percent; }
    template <typename T>
    T& pick(std::vector<T>& from) { return from[static_cast<std::size_t>(below(static_cast<int>(from.size())))]; }

private:
    std::mt19937_64 engine_;
};

// Ends the run if the event loop stops answering altogether.
class Watchdog {
public:
    // The thread starts in the constructor. thread_ is declared after the atomics, so they are
    // initialised before Run reads them.
    explicit Watchdog(int seconds) : thread_([this, seconds] { Run(seconds); }) {}
    // Run checks stop_ every 200 ms, so destruction waits up to that long for the join.
    ~Watchdog() {
        stop_ = true;
        thread_.join();
    }
    // Called on the event-loop thread before each event. The atomics let the watchdog thread read
    // the time and event number without a lock.
    void Beat(long event) {
        event_ = event;
        beat_ = std::chrono::steady_clock::now().time_since_epoch().count();
    }

private:
    void Run(int seconds) {
        // The first beat makes the limit count from the thread's start rather than from the
        // clock's epoch.
        Beat(0);
        while (!stop_) {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            // The comparison is in steady_clock ticks: the limit in seconds is converted to the
            // clock's duration before its count is taken.
            const auto since = std::chrono::steady_clock::now().time_since_epoch().count() - beat_.load();
            if (since > std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::seconds(seconds)).count()) {
                std::fprintf(stderr, "soak: HANG: no answer for %d s at event %ld\n", seconds, event_.load());
                // _Exit ends the process without destructors or joins, which could not finish
                // while the main thread is stuck.
                std::_Exit(3);
            }
        }
    }
    std::atomic<bool> stop_{false};
    std::atomic<long> event_{0};
    std::atomic<std::chrono::steady_clock::rep> beat_{0};
    std::thread thread_;
};

// The clipboard as another program leaves it when it copies text. Qt 6.4's
// Wayland clipboard keeps every selection set so reachable only from its
// Wayland proxies at exit, and LeakSanitizer reports it (.ci/lsan.supp names
// this function): all of it is allocated here, the text as a copy of its own.
[[gnu::noinline]] void CopyAsAnotherProgram(const QString& text) {
    // The clipboard takes ownership of the mime data, so no delete follows.
    auto* data = new QMimeData;
    data->setText(QString(text.constData(), text.size()));
    QGuiApplication::clipboard()->setMimeData(data);
}

class Soak {
public:
    Soak(long events, std::uint64_t seed) : events_(events), random_(seed) {}

    // Events run in bursts of ten. Every event beats the watchdog first, and the oracle and memory
    // readings run after each burst.
    int Run() {
        Start();
        const long burst = 10;
        Watchdog watchdog(30);
        QElapsedTimer clock;
        clock.start();
        for (long done = 0; done < events_;) {
            for (long i = 0; i < burst && done < events_; ++i, ++done) {
                watchdog.Beat(done);
                QElapsedTimer answer;
                answer.start();
                // steps_ is reset for each event, and the all-keys case raises it so that the time
                // is divided per key: 40 keys answered in 2000 ms count as 50 ms each.
                steps_ = 1;
                Event();
                const qint64 ms = answer.elapsed() / steps_;  // the time one input took to be answered
                Settle();  // a restart after the exit window's "Yes" is not an answer
                // Track runs after Settle, so it sees the state after any restart.
                Track();
                if (ms > answerLimitMs_)
                    Violation("no answer within " + std::to_string(answerLimitMs_) + " ms (" + std::to_string(ms) +
                              " ms after a " + lastKind_ + ")");
                event_ = done + 1;
            }
            Check();
            const double rss = soak::residentMegabytes();
            // For example, with 1000 events rss1_ is taken after the first burst (event 10),
            // rss50_ at event 500, and rss100_ after the last burst.
            if (rss1_ == 0 && event_ >= std::max(1L, events_ / 100)) rss1_ = rss;
            if (rss50_ == 0 && event_ >= events_ / 2) rss50_ = rss;
            rss100_ = rss;
        }
        // Growth in the second half beyond 10% plus 16 MiB fails: from 200 MiB at the midpoint,
        // the end may reach 236 MiB.
        if (rss50_ > 0 && rss100_ > rss50_ * 1.10 + 16) Violation("resident memory keeps growing");
        std::printf("soak: events %ld, seed %" PRIu64 ", minutes %.1f, program ends %d, oracle violations %d, hangs %d,"
                    " resident MB at 1%% %.1f, 50%% %.1f, 100%% %.1f\n",
                    events_, seed_, static_cast<double>(clock.elapsed()) / 60000.0, ends_, violations_, hangs_,
                    rss1_, rss50_, rss100_);
        std::printf("soak: clicks %ld, drags %ld, typing %ld, pastes %ld, list keys %ld, Tab/Escape %ld, desktop closes %ld,"
                    " minimise/restore %ld, open/close %ld, keyboard keys %ld; most windows open at once %d,"
                    " magnifier openings %ld\n",
                    kinds_[0], kinds_[1], kinds_[2], kinds_[3], kinds_[4], kinds_[5], kinds_[6], kinds_[7], kinds_[8],
                    kinds_[9], windowsSeen_, magnifierOpenings_);
        // Exit status 1 when any violation was counted, hangs included.
        return violations_ == 0 ? 0 : 1;
    }

    // Only printed in the summary, because the constructor already seeded the engine.
    std::uint64_t seed_ = 0;

private:
    // As the program starts: the splash, which hands over to the main window.
    void Start() {
        // The callback counts program ends for the summary.
        owner_ = std::make_unique<windows::WindowOwner>(links_, [this] { ++ends_; });
        owner_->window<windows::SplashWindow>().present();
        // Waits up to 20 s for the main window to exist and be visible. Without it no event can
        // run, so the driver exits with status 2.
        if (!QTest::qWaitFor([this] { return owner_->ifOpen<windows::MainWindow>() && owner_->window<windows::MainWindow>().isVisible(); }, 20000)) {
            std::fprintf(stderr, "soak: the main window did not appear after the splash\n");
            std::exit(2);
        }
        // A new main window has an empty box and no row, so the search oracle applies and no
        // magnifier is tracked.
        searchLast_ = true;
        magnifier_ = nullptr;
    }

    void Settle() {
        QCoreApplication::processEvents();
        // Delivers pending deferred deletions, so objects queued with deleteLater are gone before
        // ifOpen is asked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (owner_->hasEnded() || !owner_->ifOpen<windows::MainWindow>()) {
            // The exit window's "Yes": the program would end; start it again.
            owner_.reset();
            // Deletions queued while the owner was destroyed are delivered before a new splash
            // starts.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            Start();
        }
    }

    void Violation(const std::string& what) {
        ++violations_;
        // Only messages beginning "no answer" count as hangs. Printing stops after 20 violations,
        // but counting goes on.
        if (what.rfind("no answer", 0) == 0) ++hangs_;
        if (violations_ <= 20) std::fprintf(stderr, "soak: event %ld: %s\n", event_, what.c_str());
    }

    // Only visible windows, in the order of the window table.
    std::vector<platform::LayoutWindow*> OpenWindows() {
        std::vector<platform::LayoutWindow*> open;
        for (const layouts::WindowRow& row : layouts::kWindowRows)
            if (platform::LayoutWindow* form = owner_->ifOpen(row); form && form->isVisible()) open.push_back(form);
        return open;
    }

    windows::MainWindow& Main() { return owner_->window<windows::MainWindow>(); }

    // A point inside the window's outline, or nothing after a few tries.
    std::optional<QPoint> InsideOutline(platform::LayoutWindow& window, bool backgroundOnly) {
        // An empty mask means the window has no outline, so its whole rect is used.
        const QRegion outline = window.mask().isEmpty() ? QRegion(window.rect()) : window.mask();
        const QRect box = outline.boundingRect() & window.rect();
        // Tries 20 random points in the outline's box clipped to the window. It rejects points
        // outside the outline and, for a background, points on a child, and returns nothing if
        // every try fails or the box is empty.
        for (int tries = 0; tries < 20 && !box.isEmpty(); ++tries) {
            const QPoint p(box.left() + random_.below(box.width()), box.top() + random_.below(box.height()));
            if (!outline.contains(p)) continue;
            if (backgroundOnly && window.childAt(p)) continue;
            return p;
        }
        return std::nullopt;
    }

    Qt::MouseButton AnyButton() {
        const int b = random_.below(10);
        // 0 to 6 gives left, 7 and 8 right, and 9 middle: 70, 20 and 10 percent.
        return b < 7 ? Qt::LeftButton : b < 9 ? Qt::RightButton : Qt::MiddleButton;
    }

    void click(QWidget& target, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
        // Nine in ten clicks on the exit window's Image1 are dropped. Only left clicks on the main
        // window's magnifier picture raise the openings count.
        if (auto* exitWindow = owner_->ifOpen<windows::ExitWindow>(); exitWindow && target.parentWidget() == exitWindow &&
                                                         target.objectName() == QLatin1String("Image1") &&
                                                         random_.chance(90)) {
            return;  // "Yes" ends the program: now and then only, to keep the run going
        }
        if (auto* main = owner_->ifOpen<windows::MainWindow>(); main && &target == &magnifierButton(*main) && button == Qt::LeftButton)
            ++magnifierOpenings_;
        QTest::mouseClick(&target, button, Qt::NoModifier, at);
    }

    QString RandomText(int length) {
        // The array's last element is the terminating null, which case 2 leaves out by indexing
        // below size minus one.
        static const char16_t bengali[] = u"অআইঈউঊঋএঐওঔকখগঘঙচছজঝঞটঠডঢণতথদধনপফবভমযরলশষসহড়ঢ়য়ৎংঃঁািীুূৃেৈোৌ্";
        QString text;
        // One kind is chosen per text. Each character keeps it with an 80% chance, and otherwise
        // takes any kind.
        const int kind = random_.below(4);
        for (int i = 0; i < length; ++i) {
            switch (random_.chance(80) ? kind : random_.below(4)) {
            case 0:  // Latin-1
                // Printable ASCII 0x20 to 0x7E in 70% of cases, otherwise 0xA0 to 0xFF.
                text += QChar(static_cast<char16_t>(random_.chance(70) ? 0x20 + random_.below(0x5F) : 0xA0 + random_.below(0x60)));
                break;
            case 1:  // glyph codes of the word table
                // Bytes 0x20 to 0xFF mapped through glyphChar.
                text += QChar(platform::glyphChar(static_cast<unsigned char>(0x20 + random_.below(0xE0))));
                break;
            case 2:  // Unicode Bengali
                text += QChar(bengali[random_.below(static_cast<int>(std::size(bengali)) - 1)]);
                break;
            default:  // emoji, a surrogate pair
                // U+1F600 to U+1F64F. Each such character adds two UTF-16 units, so the text can
                // be up to twice length units long.
                text += QString::fromUcs4(std::u32string(1, static_cast<char32_t>(0x1F600 + random_.below(80))).c_str(), 1);
                break;
            }
        }
        return text;
    }

    void Type() {
        QLineEdit* edit = searchBox(Main()).lineEdit();
        if (!edit) return;
        // One event in five is a backspace instead of typing.
        if (random_.chance(20)) {
            QTest::keyClick(edit, Qt::Key_Backspace);
            return;
        }
        const QString text = RandomText(1 + random_.below(6));
        for (const QChar ch : text) {
            // Surrogate halves are skipped: each key event here carries one QChar, and half a pair
            // is no text.
            if (ch.isSurrogate()) continue;
            // Printable ASCII goes through keyClicks. Other characters go as a press and release
            // with Key_unknown that carries the text.
            if (ch.unicode() >= 0x20 && ch.unicode() < 0x7F) {
                QTest::keyClicks(edit, QString(ch));
            } else {
                QTest::sendKeyEvent(QTest::Press, edit, Qt::Key_unknown, QString(ch), Qt::NoModifier);
                QTest::sendKeyEvent(QTest::Release, edit, Qt::Key_unknown, QString(ch), Qt::NoModifier);
            }
        }
        // Here the whole surrogate pair travels in one event's text.
        if (random_.chance(20)) {  // an emoji as one key
            const QString emoji = QString::fromUcs4(std::u32string(1, static_cast<char32_t>(0x1F600 + random_.below(80))).c_str(), 1);
            QTest::sendKeyEvent(QTest::Press, edit, Qt::Key_unknown, emoji, Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, edit, Qt::Key_unknown, emoji, Qt::NoModifier);
        }
    }

    void paste() {
        QLineEdit* edit = searchBox(Main()).lineEdit();
        if (!edit) return;
        // Mostly short, now and then up to 1 MB.
        const int length = random_.chance(90) ? 1 + random_.below(40) : 1 + random_.below(1 << (10 + random_.below(10)));
        QString text = RandomText(std::min(length, 1 << 19));  // 2 bytes a character: up to 1 MB
        CopyAsAnotherProgram(text);
        // In 30% of pastes the text is selected first, so the paste replaces it rather than
        // inserting at the caret.
        if (random_.chance(30)) QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    }

    void Event() {
        auto open = OpenWindows();
        // With no visible window nothing happens, yet the event still counts as done.
        if (open.empty()) return;
        // Bands of kind: click 0 to 24, drag 25 to 34, typing 35 to 49, paste 50 to 54, list key
        // 55 to 64, Tab/Escape 65 to 68, desktop close 69 to 71, minimise 72 to 74, open/close 75
        // to 86, keyboard 87 to 99.
        const int kind = random_.below(100);
        static const char* const names[] = {"click", "drag", "typing", "paste", "list key", "Tab/Escape", "desktop close", "minimise/restore", "open/close", "keyboard key"};
        // The thresholds here, in the counter line and in the branches below must stay the same,
        // or the names and counts no longer match the events.
        lastKind_ = names[kind < 25 ? 0 : kind < 35 ? 1 : kind < 50 ? 2 : kind < 55 ? 3 : kind < 65 ? 4 : kind < 69 ? 5 : kind < 72 ? 6 : kind < 75 ? 7 : kind < 87 ? 8 : 9];
        ++kinds_[kind < 25 ? 0 : kind < 35 ? 1 : kind < 50 ? 2 : kind < 55 ? 3 : kind < 65 ? 4 : kind < 69 ? 5 : kind < 72 ? 6 : kind < 75 ? 7 : kind < 87 ? 8 : 9];
        windowsSeen_ = std::max(windowsSeen_, static_cast<int>(open.size()));
        if (kind < 25) {  // a click inside a window's outline
            platform::LayoutWindow& window = *random_.pick(open);
            if (auto p = InsideOutline(window, false)) {
                // childAt gives the deepest child under the point. Where there is none, the window
                // itself takes the click.
                QWidget* target = window.childAt(*p);
                if (!target) target = &window;
                // Into the control that takes it (a list's viewport, a text box's editor).
                click(*target, target->mapFrom(&window, *p), random_.chance(85) ? Qt::LeftButton : AnyButton());
            }
        } else if (kind < 35) {  // a drag of a background
            platform::LayoutWindow& window = *random_.pick(open);
            if (auto p = InsideOutline(window, true)) {
                const Qt::MouseButton button = AnyButton();
                const QPoint start = window.mapToGlobal(*p);
                // Offsets of -60 to 60 pixels on each axis. The mouse moves in two steps through
                // the halfway point and is released at the end.
                const QPoint by(random_.below(121) - 60, random_.below(121) - 60);
                QTest::mousePress(&window, button, Qt::NoModifier, *p);
                QTest::mouseMove(&window, window.mapFromGlobal(start + by / 2));
                QTest::mouseMove(&window, window.mapFromGlobal(start + by));
                QTest::mouseRelease(&window, button, Qt::NoModifier, window.mapFromGlobal(start + by));
            }
        } else if (kind < 50) {
            Type();
        } else if (kind < 55) {
            paste();
        } else if (kind < 65) {  // keys in the list
            static const Qt::Key keys[] = {Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End};
            QTest::keyClick(&wordList(Main()), keys[random_.below(6)]);
        } else if (kind < 69) {  // Tab or Escape in a window
            platform::LayoutWindow& window = *random_.pick(open);
            QWidget* focus = window.focusWidget() ? window.focusWidget() : &window;
            QTest::keyClick(focus, random_.chance(60) ? Qt::Key_Tab : Qt::Key_Escape);
        } else if (kind < 72) {  // the desktop's close (Alt+F4)
            random_.pick(open)->close();
        } else if (kind < 75) {  // minimise and restore
            platform::LayoutWindow& window = *random_.pick(open);
            window.showMinimized();
            // Events are processed between the two calls, so the minimise is handled before
            // showNormal.
            QCoreApplication::processEvents();
            window.showNormal();
        } else if (kind < 87) {  // open a window from the main window, or close one by its picture
            windows::MainWindow& main = Main();
            QWidget* const openers[] = {&keyboardMenu(main), &whoWeAreMenu(main), &helpMenu(main),
                                        &termsMenu(main),    &magnifierButton(main), &exitButton(main)};
            QWidget& target = *openers[random_.below(6)];
            // 60% of these events click an opener of the main window. Otherwise a random open
            // window other than the main one is closed by the first of Image1, Image3 and Image52
            // that its layout has, and nothing happens if it has none.
            if (random_.chance(60)) {
                lastKind_ += " of " + target.objectName().toStdString();
                click(target, target.rect().center());
            } else {
                platform::LayoutWindow& window = *random_.pick(open);
                for (const char* name : {"Image1", "Image3", "Image52"}) {
                    const auto& controls = window.layout().controls;
                    if (&window != &main && std::any_of(controls.begin(), controls.end(), [name](const auto& c) { return c.name == name; })) {
                        auto& close = *window.findChild<platform::PictureButton*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
                        lastKind_ += std::string(" of ") + window.layout().name.data() + "." + name;
                        click(close, close.rect().center());
                        break;
                    }
                }
            }
        } else {  // the keyboard window's keys, now and then all of them
            windows::KeyboardWindow* keyboard = owner_->ifOpen<windows::KeyboardWindow>();
            // When the keyboard window is closed, this event opens it through the main window's
            // menu instead.
            if (!keyboard) {
                click(keyboardMenu(Main()), keyboardMenu(Main()).rect().center());
                return;
            }
            std::vector<platform::PictureButton*> keys = letterKeys(*keyboard);
            if (keys.empty()) return;
            if (random_.chance(10)) {
                lastKind_ += " (all)";
                // Clicking all keys counts as that many inputs in Run's per-input time.
                steps_ = static_cast<int>(keys.size());
                for (platform::PictureButton* key : keys) {
                    // A key may close the keyboard window. The loop then stops rather than
                    // clicking keys of a closed window.
                    if (!owner_->ifOpen<windows::KeyboardWindow>()) break;
                    click(*key, key->rect().center());
                }
            } else {
                platform::PictureButton* key = random_.pick(keys);
                click(*key, key->rect().center());
            }
        }
    }

    // What changed last: the search box, or the list.
    void Track() {
        // searchLast_ tells Check what drives the list. A changed search text, or a new main
        // window, means the row must be the search's answer. A changed row with the same text
        // means the list was moved and the search no longer decides. With neither change, the last
        // choice stays.
        windows::MainWindow* main = owner_->ifOpen<windows::MainWindow>();
        if (!main) return;
        const QString text = searchBox(*main).text();
        const int row = wordList(*main).currentRow();
        if (main != lastMain_) {
            searchLast_ = true;  // a new main window: an empty box, no row
        } else if (text != lastText_) {
            searchLast_ = true;
        } else if (row != lastRow_) {
            searchLast_ = false;
        }
        // The magnifier copies the displays when the main window opens it.
        windows::MagnifierWindow* magnifier = owner_->ifOpen<windows::MagnifierWindow>();
        // lastMeaning_ and lastOrigin_ still hold what the main window showed before this event,
        // when the magnifier was opened. They become the expected copy for a new magnifier or a
        // reopening.
        if (magnifier && (magnifier != magnifier_ || magnifierCopies_ != magnifierOpenings_)) {
            magnifierMeaning_ = lastMeaning_;
            magnifierOrigin_ = lastOrigin_;
        }
        // Updated after every event, so the next event compares with the state this one left.
        magnifier_ = magnifier;
        magnifierCopies_ = magnifierOpenings_;
        lastMain_ = main;
        lastText_ = text;
        lastRow_ = row;
        lastMeaning_ = meaningBox(*main).text();
        lastOrigin_ = originLabel(*main).text();
    }

    void Check() {
        // Each window at most once.
        std::map<std::string, int> count;
        // Counts top-level LayoutWindows that are not closed, per class name. Two of one class is
        // a violation.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* form = qobject_cast<platform::LayoutWindow*>(w); form && !form->isClosed()) ++count[form->metaObject()->className()];
        for (const auto& [name, n] : count)
            if (n > 1) Violation(name + " exists " + std::to_string(n) + " times");

        windows::MainWindow* main = owner_->ifOpen<windows::MainWindow>();
        if (!main) return;
        const int row = wordList(*main).currentRow();
        if (searchLast_) {
            // findPrefix gives the row the search should select. It is compared only while the
            // search text was the last change.
            const int answer = wordList(*main).findPrefix(searchBox(*main).text());
            if (row != answer)
                Violation("selected row " + std::to_string(row) + ", the list search says " + std::to_string(answer) +
                          " for \"" + searchBox(*main).text().left(40).toStdString() + "\" (last input: " + lastKind_ + ")");
        }
        // Whatever row is selected, the meaning and origin must be that row's lookup, turned into
        // glyph text as the main window shows it.
        const core::Displays shown = core::selectionLookup(row);
        if (meaningBox(*main).text() != platform::glyphText(shown.meaning)) Violation("the meaning is not row " + std::to_string(row) + "'s");
        if (originLabel(*main).text() != platform::glyphText(shown.origin)) Violation("the origin is not row " + std::to_string(row) + "'s");

        // Only a magnifier that Track already recorded is checked, since its expected copy is set
        // there.
        if (windows::MagnifierWindow* magnifier = owner_->ifOpen<windows::MagnifierWindow>();
            magnifier && magnifier == magnifier_ &&
            (meaningBox(*magnifier).text() != magnifierMeaning_ || originBox(*magnifier).text() != magnifierOrigin_))
            Violation("the magnifier holds \"" + meaningBox(*magnifier).text().toStdString() + "\" / \"" +
                      originBox(*magnifier).text().toStdString() + "\", it copied \"" + magnifierMeaning_.toStdString() +
                      "\" / \"" + magnifierOrigin_.toStdString() + "\"");
    }

public:
    long magnifierOpenings_ = 0;  // clicks on the main window's magnifier picture

private:
    long events_;
    long event_ = 0;
    Random random_;
    RecordingLinkOpener links_;
    std::unique_ptr<windows::WindowOwner> owner_;
    int ends_ = 0, violations_ = 0, hangs_ = 0;
    // A second for a user; a sanitizer build runs several times slower, so
    // CI gives it more (SOAK_ANSWER_MS).
    const qint64 answerLimitMs_ = qEnvironmentVariableIsSet("SOAK_ANSWER_MS")
                                      ? qEnvironmentVariableIntValue("SOAK_ANSWER_MS") : 1000;
    // One counter per band of Event, in the order of the names Run prints.
    long kinds_[10] = {};
    std::string lastKind_;
    int steps_ = 1;
    int windowsSeen_ = 0;
    double rss1_ = 0, rss50_ = 0, rss100_ = 0;

    // True when the search text changed last, false when the list row did.
    bool searchLast_ = true;
    windows::MainWindow* lastMain_ = nullptr;
    QString lastText_, lastMeaning_, lastOrigin_;
    int lastRow_ = -1;
    windows::MagnifierWindow* magnifier_ = nullptr;
    long magnifierCopies_ = 0;
    QString magnifierMeaning_, magnifierOrigin_;
};

}  // namespace

int main(int argc, char** argv) {
    // Exit codes: 2 for usage or a missing main window, 3 for a hang, 4 for an untrapped error, 1
    // for violations and 0 otherwise.
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s EVENTS SEED\n", argv[0]);
        return 2;
    }
    const long events = std::strtol(argv[1], nullptr, 10);
    const std::uint64_t seed = std::strtoull(argv[2], nullptr, 10);
    platform::Application app(argc, argv);
    // Any error reported here ends the run at once with status 4, without running destructors.
    app.setErrorReporter([](const std::string& message) {
        std::fprintf(stderr, "soak: untrapped error: %s\n", message.c_str());
        std::_Exit(4);
    });
    // Fonts are registered before the first window is created.
    windows::registerProgramFonts();
    std::printf("soak: seed %" PRIu64 ", %ld events (the same seed replays the same events)\n", seed, events);
    // Flushed so the seed is on the output even if the run later ends through _Exit.
    std::fflush(stdout);
    Soak soak(events, seed);
    soak.seed_ = seed;
    const int status = soak.Run();
    soak::keepLibrariesLoaded();  // before the application's end unloads any
    return status;
}
