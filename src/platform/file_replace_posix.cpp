#include "file_replace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

namespace {

bool WriteAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

}  // namespace

FileReplaceResult ReplaceFileContents(const std::string& utf8Path, std::string_view bytes)
{
    struct stat existing {};
    if (stat(utf8Path.c_str(), &existing) == 0 && !S_ISREG(existing.st_mode))
        return FileReplaceResult::CannotCreate;

    std::string temporary = utf8Path + ".XXXXXX";
    const int fd = mkstemp(temporary.data());
    if (fd < 0) return FileReplaceResult::CannotCreate;
    // mkstemp creates 0600; a report gets the usual permissions of a new file.
    const mode_t mask = umask(0);
    umask(mask);
    fchmod(fd, existing.st_mode != 0 ? (existing.st_mode & 07777) : (0666 & ~mask));

    bool complete = WriteAll(fd, bytes) && fsync(fd) == 0;
    complete = (close(fd) == 0) && complete;
    if (complete && rename(temporary.c_str(), utf8Path.c_str()) == 0) return FileReplaceResult::Written;
    unlink(temporary.c_str());
    return FileReplaceResult::WriteFailed;
}
