#pragma once

#include <string>
#include <string_view>

enum class FileReplaceResult {
    Written,
    CannotCreate,  // the folder is missing or not writable, or the path names no regular file
    ReadOnly,      // the file may not be written; it is left as it was
    WriteFailed,   // a write, the flush or the close failed (a full disk, the file-size limit)
    RenameFailed,  // the complete new file could not take the old one's place
};

struct FileReplaceOutcome {
    FileReplaceResult result = FileReplaceResult::Written;
    std::string cause;  // the system's words for what failed; empty when written
};

// Writes bytes to the file at utf8Path so that it is either the complete new
// content or left as it was: the bytes go to a temporary file beside it, which
// replaces the old file only once it is complete. A symbolic link is followed: the
// file it leads to is the one replaced, with the temporary file beside that. Only
// a regular file (or no file) is ever replaced, and never a read-only one.
FileReplaceOutcome ReplaceFileContents(const std::string& utf8Path, std::string_view bytes);
