/*
 * Reads a whole file into memory through the POSIX calls, sorting the failures into a missing file
 * and one that exists but cannot be read. On a read error the partial bytes are dropped, so bytes
 * is either the full file or empty.
 */
#include "file_read.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "system_error_text.h"

FileReadOutcome ReadWholeFile(const std::string& utf8Path)
{
    FileReadOutcome outcome;
    const int file = open(utf8Path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) {
        // ENOTDIR means a folder in the path is not a folder, which also counts as missing.
        outcome.result = errno == ENOENT || errno == ENOTDIR ? FileReadResult::Missing : FileReadResult::Failed;
        outcome.cause = SystemErrorText(errno);
        return outcome;
    }
    struct stat status {};
    // Opening a directory read-only can succeed, so it is refused here; if fstat itself fails the
    // read goes ahead.
    if (fstat(file, &status) == 0 && S_ISDIR(status.st_mode)) {
        outcome.result = FileReadResult::Failed;
        outcome.cause = SystemErrorText(EISDIR);
        close(file);
        return outcome;
    }
    char buffer[65536];
    for (;;) {
        const ssize_t got = read(file, buffer, sizeof buffer);
        // A read of zero bytes is the end of the file.
        if (got == 0) break;
        if (got < 0) {
            // A read interrupted by a signal is retried.
            if (errno == EINTR) continue;
            outcome.result = FileReadResult::Failed;
            outcome.cause = SystemErrorText(errno);
            outcome.bytes.clear();
            break;
        }
        outcome.bytes.append(buffer, static_cast<std::size_t>(got));
    }
    close(file);
    return outcome;
}
