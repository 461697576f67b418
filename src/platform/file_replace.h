#pragma once

#include <string>
#include <string_view>

enum class FileReplaceResult {
    Written,
    CannotCreate,  // the folder is missing or not writable, or the path names no regular file
    WriteFailed,   // a write, the flush, the close or the final rename failed (a full disk, say)
};

// Writes bytes to the file at utf8Path so that it is either the complete new
// content or left as it was: the bytes go to a temporary file beside it, which
// replaces the old file only once it is complete. Only a regular file (or no file)
// is ever replaced.
FileReplaceResult ReplaceFileContents(const std::string& utf8Path, std::string_view bytes);
