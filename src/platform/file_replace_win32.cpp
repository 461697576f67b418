/*
 * Replaces a file's content on Windows through a temporary file in the same folder. A link is
 * resolved first, so the file it leads to is the one replaced, and folders and read-only files are
 * refused. Then a new, uniquely named temporary file is written, flushed and closed before
 * MoveFileExW puts it over the target. A failure after the temporary file exists deletes it, so
 * the target is either untouched or wholly rewritten.
 */
#include "file_replace.h"

#include <windows.h>

#include <algorithm>
#include <string>

#include "system_error_text.h"
#include "temporary_name.h"
#include "utf16.h"

namespace {

// The longest name a folder entry may have, and the longest path the plain
// (not \\?\) form allows.
constexpr size_t kMaxName = 255;
// MAX_PATH counts the terminating null, hence one less.
constexpr size_t kMaxPlainPath = MAX_PATH - 1;

bool WriteAll(HANDLE file, std::string_view bytes)
{
    while (!bytes.empty()) {
        // WriteFile takes a DWORD count, so the bytes go in chunks of at most 0x10000000 (256
        // MiB): 600 MiB goes as 256, 256 and 88.
        const DWORD chunk = bytes.size() > 0x10000000 ? 0x10000000 : static_cast<DWORD>(bytes.size());
        DWORD written = 0;
        if (!WriteFile(file, bytes.data(), chunk, &written, nullptr)) return false;
        // A successful write of nothing would loop forever, so it becomes a failure with
        // ERROR_WRITE_FAULT.
        if (written == 0) {
            SetLastError(ERROR_WRITE_FAULT);
            return false;
        }
        bytes.remove_prefix(written);
    }
    return true;
}

// A symbolic link (a reparse point) is replaced by the path of the file it leads
// to; a link to nowhere is refused.
bool FollowLinks(std::wstring& path)
{
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0) return true;
    // CreateFileW follows the link, so a link that leads nowhere fails here. No access rights and
    // backup semantics let a folder be opened too.
    const HANDLE file = CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    std::wstring target(MAX_PATH, L'\0');
    DWORD length = GetFinalPathNameByHandleW(file, target.data(), static_cast<DWORD>(target.size()), FILE_NAME_NORMALIZED);
    // When the buffer is too small the call returns the size it needs, so the buffer is resized
    // and the call repeated.
    if (length >= target.size()) {
        target.resize(length);
        length = GetFinalPathNameByHandleW(file, target.data(), static_cast<DWORD>(target.size()), FILE_NAME_NORMALIZED);
    }
    // Kept before CloseHandle, which could overwrite the last error.
    const DWORD error = GetLastError();
    CloseHandle(file);
    if (length == 0 || length >= target.size()) {
        SetLastError(error);
        return false;
    }
    target.resize(length);
    path = target;
    return true;
}

FileReplaceOutcome Failed(FileReplaceResult result, DWORD error)
{
    return FileReplaceOutcome{result, SystemErrorText(static_cast<int>(error))};
}

}  // namespace

FileReplaceOutcome ReplaceFileContents(const std::string& utf8Path, std::string_view bytes)
{
    std::wstring path = Utf8ToUtf16(utf8Path);
    if (!FollowLinks(path)) return Failed(FileReplaceResult::CannotCreate, GetLastError());
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
        return FileReplaceOutcome{FileReplaceResult::CannotCreate, "not a regular file"};
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0)
        return Failed(FileReplaceResult::ReadOnly, ERROR_ACCESS_DENIED);

    const size_t slash = path.find_last_of(L"\\/");
    const size_t folderLength = slash == std::wstring::npos ? 0 : slash + 1;
    const std::wstring_view name = std::wstring_view(path).substr(folderLength);
    if (name.size() > kMaxName) return Failed(FileReplaceResult::CannotCreate, ERROR_FILENAME_EXCED_RANGE);
    // The temporary path is no longer than the target's wherever the plain form's
    // limit could matter.
    const bool longForm = path.rfind(L"\\\\?\\", 0) == 0;
    const size_t room = longForm || folderLength >= kMaxPlainPath ? name.size() : kMaxPlainPath - folderLength;
    const size_t limit = std::min(kMaxName, std::max(name.size(), room));

    std::wstring temporary;
    HANDLE file = INVALID_HANDLE_VALUE;
    // CREATE_NEW fails with ERROR_FILE_EXISTS when a name is taken, and the next attempt number is
    // tried, up to 100. Any other error stops the loop.
    for (unsigned attempt = 0; attempt < 100 && file == INVALID_HANDLE_VALUE; ++attempt) {
        const std::wstring suffix = L"." + std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(attempt) + L".tmp";
        // The name's limit is kept in UTF-8 bytes too (which bound its UTF-16
        // units): Wine keeps names as UTF-8 on a file system that counts bytes.
        const std::wstring kept = Utf8ToUtf16(TemporaryName(std::string_view(Utf16ToUtf8(name)), std::string_view(), kMaxName - suffix.size()));
        // The name is cut in UTF-8 to leave room for the suffix, then cut again in UTF-16 units to
        // limit.
        temporary = path.substr(0, folderLength) + TemporaryName(std::wstring_view(kept), std::wstring_view(suffix), limit);
        file = CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE && GetLastError() != ERROR_FILE_EXISTS) break;
    }
    if (file == INVALID_HANDLE_VALUE) return Failed(FileReplaceResult::CannotCreate, GetLastError());

    DWORD error = 0;
    if (!WriteAll(file, bytes) || !FlushFileBuffers(file)) error = GetLastError();
    // A failed close counts only when nothing failed before it.
    if (!CloseHandle(file) && error == 0) error = GetLastError();
    if (error == 0 && MoveFileExW(temporary.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return FileReplaceOutcome{};
    // WriteFailed carries the write's error. Otherwise MoveFileExW's error is read here, before
    // DeleteFileW could change it.
    const FileReplaceOutcome failure =
        Failed(error != 0 ? FileReplaceResult::WriteFailed : FileReplaceResult::RenameFailed, error != 0 ? error : GetLastError());
    DeleteFileW(temporary.c_str());
    return failure;
}
