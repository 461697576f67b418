#pragma once

#include <string>

enum class FileReadResult {
    Read,
    Missing,  // no file of that name (nor its folder)
    Failed,   // it exists but could not be read: cause says why
};

struct FileReadOutcome {
    FileReadResult result = FileReadResult::Read;
    std::string bytes;  // the whole file, when read
    std::string cause;  // the system's words for what failed
};

// Reads the whole file at utf8Path; changes nothing on the disk.
FileReadOutcome ReadWholeFile(const std::string& utf8Path);
