// Starts an installed or unpacked program, or the program a shortcut points at,
// and checks what a person would see: a visible top-level dialog of that process
// with the given caption. Then closes it as the close box does and waits for the
// program to end.
//
//   zembix_window_probe PROGRAM_OR_SHORTCUT CAPTION
//
// Prints the program started and the window seen; exits with 0 when the window
// appeared and the program ended by itself once closed.
#include <windows.h>

#include <objbase.h>
#include <shellapi.h>
#include <shlobj.h>

#include <cstdio>
#include <string>
#include <vector>

#include "utf16.h"

namespace {

constexpr DWORD kPatienceMs = 60000;  // a cold start in a fresh Wine prefix takes seconds
constexpr DWORD kPollMs = 100;

struct Program {
    std::wstring path;
    std::wstring folder;
};

std::wstring FolderOf(const std::wstring& path)
{
    return path.substr(0, path.find_last_of(L"\\/") + 1);
}

bool EndsWithLnk(const std::wstring& path)
{
    return path.size() > 4 && _wcsicmp(path.c_str() + path.size() - 4, L".lnk") == 0;
}

// The program and working folder a shortcut names; empty when it cannot be read.
Program ShortcutTarget(const std::wstring& shortcut)
{
    Program program;
    IShellLinkW* link = nullptr;
    if (FAILED(::CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                  reinterpret_cast<void**>(&link))))
        return program;
    IPersistFile* file = nullptr;
    if (SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file)))) {
        wchar_t text[MAX_PATH] = {};
        if (SUCCEEDED(file->Load(shortcut.c_str(), STGM_READ)) &&
            SUCCEEDED(link->GetPath(text, MAX_PATH, nullptr, 0))) {
            program.path = text;
            if (SUCCEEDED(link->GetWorkingDirectory(text, MAX_PATH))) program.folder = text;
        }
        file->Release();
    }
    link->Release();
    return program;
}

struct WindowSearch {
    DWORD processId;
    std::wstring caption;
    HWND found;
};

BOOL CALLBACK CheckWindow(HWND window, LPARAM context)
{
    auto& search = *reinterpret_cast<WindowSearch*>(context);
    DWORD owner = 0;
    ::GetWindowThreadProcessId(window, &owner);
    wchar_t caption[256] = {};
    wchar_t className[64] = {};
    ::GetWindowTextW(window, caption, 256);
    ::GetClassNameW(window, className, 64);
    if (owner == search.processId && ::IsWindowVisible(window) && search.caption == caption &&
        std::wstring(className) == L"#32770") {
        search.found = window;
        return FALSE;
    }
    return TRUE;
}

int CountChildren(HWND window)
{
    int count = 0;
    for (HWND child = ::GetWindow(window, GW_CHILD); child != nullptr; child = ::GetWindow(child, GW_HWNDNEXT)) ++count;
    return count;
}

int Fail(const char* what)
{
    std::printf("FAILED: %s\n", what);
    return 1;
}

}  // namespace

int main()
{
    int argc = 0;
    wchar_t** argv = ::CommandLineToArgvW(::GetCommandLineW(), &argc);
    if (argv == nullptr || argc != 3) return Fail("usage: zembix_window_probe PROGRAM_OR_SHORTCUT CAPTION");
    const std::wstring given = argv[1];
    const std::wstring caption = argv[2];

    ::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    Program program{given, FolderOf(given)};
    if (EndsWithLnk(given)) {
        program = ShortcutTarget(given);
        if (program.path.empty()) return Fail("the shortcut cannot be read");
    }
    std::printf("program: %s\nfolder: %s\n", Utf16ToUtf8(program.path).c_str(), Utf16ToUtf8(program.folder).c_str());

    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    std::wstring commandLine = L"\"" + program.path + L"\"";
    if (!::CreateProcessW(program.path.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                          program.folder.empty() ? nullptr : program.folder.c_str(), &startup, &process))
        return Fail("the program does not start");

    WindowSearch search{process.dwProcessId, caption, nullptr};
    for (DWORD waited = 0; search.found == nullptr && waited < kPatienceMs; waited += kPollMs) {
        if (::WaitForSingleObject(process.hProcess, kPollMs) == WAIT_OBJECT_0) break;
        ::EnumWindows(&CheckWindow, reinterpret_cast<LPARAM>(&search));
    }
    if (search.found == nullptr) {
        ::TerminateProcess(process.hProcess, 1);
        return Fail("no window with that caption appeared");
    }
    std::printf("window: %s, %d controls\n", Utf16ToUtf8(caption).c_str(), CountChildren(search.found));

    ::PostMessageW(search.found, WM_CLOSE, 0, 0);
    if (::WaitForSingleObject(process.hProcess, kPatienceMs) != WAIT_OBJECT_0) {
        ::TerminateProcess(process.hProcess, 1);
        return Fail("the program did not end once its window was closed");
    }
    DWORD exitCode = 0;
    ::GetExitCodeProcess(process.hProcess, &exitCode);
    std::printf("ended: %lu\n", static_cast<unsigned long>(exitCode));
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
    ::CoUninitialize();
    return 0;
}
