#include "folder_create.h"

#include <windows.h>

#include <vector>

#include "system_error_text.h"
#include "utf16.h"

bool CreateFolderOf(const std::string& utf8Path, std::string& cause)
{
    // Up from the file to the first folder that is there (a drive or a share at
    // the latest), then down, making each.
    const std::wstring path = Utf8ToUtf16(utf8Path);
    std::vector<std::wstring> missing;
    for (std::size_t slash = path.find_last_of(L"\\/"); slash != std::wstring::npos && slash > 0;
         slash = path.find_last_of(L"\\/", slash - 1)) {
        const std::wstring folder = path.substr(0, slash);
        if (GetFileAttributesW(folder.c_str()) != INVALID_FILE_ATTRIBUTES) break;
        missing.push_back(folder);
    }
    for (auto folder = missing.rbegin(); folder != missing.rend(); ++folder) {
        if (CreateDirectoryW(folder->c_str(), nullptr) || GetLastError() == ERROR_ALREADY_EXISTS) continue;
        cause = SystemErrorText(static_cast<int>(GetLastError()));
        return false;
    }
    return true;
}
