// Reads the UI Automation root of each window named on the command line as
// a Windows screen reader's first question does, through the flat client
// API (UiaNodeFromHandle, UiaGetPropertyValue): one line per window, its
// title, then the root's name, control type and framework, tab-separated.
// Wine's UI Automation answers for a window's root only, and may never
// answer: each window gets a deadline, and a window that does not answer in
// time ends the probe with status 3. Status 1 when a window is not found or
// UI Automation fails, 2 on a wrong command line.
#include <windows.h>
#include <oleauto.h>

#include <cstdio>
#include <string>

namespace {

DECLARE_HANDLE(UiaNode);
using NodeFromHandle = HRESULT(WINAPI*)(HWND, UiaNode*);
using GetPropertyValue = HRESULT(WINAPI*)(UiaNode, int, VARIANT*);
using NodeRelease = BOOL(WINAPI*)(UiaNode);

constexpr int kNameProperty = 30005;
constexpr int kControlTypeProperty = 30003;
constexpr int kFrameworkProperty = 30024;
constexpr DWORD kDeadlineMs = 20000;

struct Question {
    HWND window = nullptr;
    NodeFromHandle nodeFromHandle = nullptr;
    GetPropertyValue getPropertyValue = nullptr;
    NodeRelease nodeRelease = nullptr;
    std::wstring name, framework;
    long controlType = 0;
    HRESULT result = E_FAIL;
};

// A function of the library, as its type (through the generic function
// pointer type, which any function pointer converts to and from).
template <typename F>
F Function(HMODULE library, const char* name) {
    return reinterpret_cast<F>(reinterpret_cast<void (*)()>(GetProcAddress(library, name)));
}

std::wstring Text(const VARIANT& value) { return value.vt == VT_BSTR && value.bstrVal ? value.bstrVal : L""; }

DWORD WINAPI Ask(void* argument) {
    auto& question = *static_cast<Question*>(argument);
    CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    UiaNode node = nullptr;
    question.result = question.nodeFromHandle(question.window, &node);
    if (SUCCEEDED(question.result) && node) {
        VARIANT value;
        VariantInit(&value);
        if (SUCCEEDED(question.getPropertyValue(node, kNameProperty, &value))) question.name = Text(value);
        VariantClear(&value);
        if (SUCCEEDED(question.getPropertyValue(node, kControlTypeProperty, &value)) && value.vt == VT_I4)
            question.controlType = value.lVal;
        VariantClear(&value);
        if (SUCCEEDED(question.getPropertyValue(node, kFrameworkProperty, &value))) question.framework = Text(value);
        VariantClear(&value);
        question.nodeRelease(node);
    }
    CoUninitialize();
    return 0;
}

std::string Utf8(const std::wstring& text) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, nullptr, 0, nullptr, nullptr);
    std::string out(size > 0 ? size - 1 : 0, '\0');
    if (size > 1) WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, out.data(), size, nullptr, nullptr);
    return out;
}

}  // namespace

int main() {
    int argc = 0;
    LPWSTR* argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    if (!argv || argc < 2) return 2;
    HMODULE uia = LoadLibraryW(L"uiautomationcore.dll");
    Question question;
    if (uia) {
        question.nodeFromHandle = Function<NodeFromHandle>(uia, "UiaNodeFromHandle");
        question.getPropertyValue = Function<GetPropertyValue>(uia, "UiaGetPropertyValue");
        question.nodeRelease = Function<NodeRelease>(uia, "UiaNodeRelease");
    }
    if (!question.nodeFromHandle || !question.getPropertyValue || !question.nodeRelease) {
        std::fprintf(stderr, "no UI Automation client here\n");
        return 1;
    }
    int status = 0;
    for (int i = 1; i < argc; ++i) {
        question.name.clear();
        question.framework.clear();
        question.controlType = 0;
        question.result = E_FAIL;
        question.window = FindWindowW(nullptr, argv[i]);
        if (!question.window) {
            std::printf("%s\tnot found\n", Utf8(argv[i]).c_str());
            status = 1;
            continue;
        }
        HANDLE asking = CreateThread(nullptr, 0, Ask, &question, 0, nullptr);
        if (WaitForSingleObject(asking, kDeadlineMs) != WAIT_OBJECT_0) {
            std::printf("%s\tno answer within %lu ms\n", Utf8(argv[i]).c_str(), kDeadlineMs);
            std::fflush(stdout);
            ExitProcess(3);  // the thread may never return
        }
        CloseHandle(asking);
        if (FAILED(question.result)) status = 1;
        std::printf("%s\t%s\t%ld\t%s\n", Utf8(argv[i]).c_str(), Utf8(question.name).c_str(), question.controlType,
                    Utf8(question.framework).c_str());
    }
    std::fflush(stdout);
    LocalFree(argv);
    // The answers are out: end here, without unloading UI Automation's client.
    // Wine's client can crash while its threads are torn down at unload, after
    // every answer was right (seen under Wine 8: the wine process ended on
    // SIGSEGV, status -11); the program under test is not involved by then.
    TerminateProcess(GetCurrentProcess(), static_cast<UINT>(status));
    return status;
}
