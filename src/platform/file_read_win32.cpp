/*
 * Reads a whole file into memory by its UTF-8 path and tells a missing file apart from one that
 * cannot be read. The file is opened shared for reading and writing, then read in 64 KiB chunks
 * until ReadFile reports zero bytes. A read that fails empties what was gathered, so a Failed
 * outcome never carries part of the file.
 */
#include "file_read.h"

#include <windows.h>

#include "system_error_text.h"
#include "utf16.h"

FileReadOutcome ReadWholeFile(const std::string& utf8Path)
{
    FileReadOutcome outcome;
    const HANDLE file = CreateFileW(Utf8ToUtf16(utf8Path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        // A folder of that name is there, but is no file to read.
        const DWORD attributes = GetFileAttributesW(Utf8ToUtf16(utf8Path).c_str());
        const bool folder = attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
        // Only a not-found error with no folder at the path counts as Missing. A folder is Failed
        // and is reported with the access-denied text, whatever error the open gave.
        outcome.result = !folder && (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND)
                             ? FileReadResult::Missing
                             : FileReadResult::Failed;
        outcome.cause = SystemErrorText(static_cast<int>(folder ? ERROR_ACCESS_DENIED : error));
        return outcome;
    }
    char buffer[65536];
    for (;;) {
        DWORD got = 0;
        if (!ReadFile(file, buffer, sizeof buffer, &got, nullptr)) {
            outcome.result = FileReadResult::Failed;
            outcome.cause = SystemErrorText(static_cast<int>(GetLastError()));
            outcome.bytes.clear();
            break;
        }
        // Zero bytes from a successful read on this synchronous handle is the end of the file.
        if (got == 0) break;
        outcome.bytes.append(buffer, got);
    }
    CloseHandle(file);
    return outcome;
}
