// Runs the command line it is given, exactly as written, waits for the
// program and ends with its status: an installer's /D= and an uninstaller's
// _?= are read only unquoted, and Wine quotes an argument with blanks when
// it builds a command line. Status 255 when the program cannot start, 254
// on a wrong command line.
#include <windows.h>
#include <shellapi.h>

#include <string>

int main() {
    int argc = 0;
    LPWSTR* argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    if (!argv || argc != 2) return 254;
    std::wstring line = argv[1];  // CreateProcessW may write into it
    LocalFree(argv);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
        return 255;
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD status = 255;
    GetExitCodeProcess(process.hProcess, &status);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return static_cast<int>(status);
}
