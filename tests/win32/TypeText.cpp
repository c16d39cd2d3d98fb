// Types its one argument into the window that has the keyboard focus, as a
// Windows typing tool does: each UTF-16 unit a key press and release of
// KEYEVENTF_UNICODE (what Windows' own Bengali layouts and the Unicode
// typing tools deliver; glyph codes typed so arrive as their characters).
// Status 0 when every event was sent, 1 when not, 2 on a wrong command line.
#include <windows.h>
#include <shellapi.h>

#include <vector>

int main() {
    int argc = 0;
    LPWSTR* argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    if (!argv || argc != 2) return 2;
    std::vector<INPUT> events;
    for (const wchar_t* unit = argv[1]; *unit; ++unit) {
        for (const DWORD up : {DWORD{0}, DWORD{KEYEVENTF_KEYUP}}) {
            INPUT event{};
            event.type = INPUT_KEYBOARD;
            event.ki.wScan = static_cast<WORD>(*unit);
            event.ki.dwFlags = KEYEVENTF_UNICODE | up;
            events.push_back(event);
        }
    }
    LocalFree(argv);
    const UINT sent = SendInput(static_cast<UINT>(events.size()), events.data(), sizeof(INPUT));
    return sent == events.size() ? 0 : 1;
}
