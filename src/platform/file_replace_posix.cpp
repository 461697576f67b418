#include "file_replace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <string>

#include "system_error_text.h"
#include "temporary_name.h"

namespace {

// As many links as the system itself follows before it gives up (ELOOP).
constexpr int kMaxLinks = 40;
constexpr std::string_view kTemporarySuffix = ".XXXXXX";

bool WriteAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written == 0) errno = EIO;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

// The folder part of a path, with its final '/', or empty.
std::string FolderOf(const std::string& path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// The path with every symbolic link at its end followed; a link to nowhere yet
// leads to the file it names. False after too many links.
bool FollowLinks(std::string& path)
{
    for (int links = 0; links <= kMaxLinks; ++links) {
        struct stat entry {};
        if (lstat(path.c_str(), &entry) != 0 || !S_ISLNK(entry.st_mode)) return true;
        std::string target(static_cast<size_t>(entry.st_size > 0 ? entry.st_size : PATH_MAX), '\0');
        const ssize_t length = readlink(path.c_str(), target.data(), target.size());
        if (length < 0) return true;
        target.resize(static_cast<size_t>(length));
        path = target.front() == '/' ? target : FolderOf(path) + target;
    }
    errno = ELOOP;
    return false;
}

FileReplaceOutcome Failed(FileReplaceResult result, int error)
{
    return FileReplaceOutcome{result, SystemErrorText(error)};
}

}  // namespace

FileReplaceOutcome ReplaceFileContents(const std::string& utf8Path, std::string_view bytes)
{
    std::string target = utf8Path;
    if (!FollowLinks(target)) return Failed(FileReplaceResult::CannotCreate, errno);
    struct stat existing {};
    const bool exists = stat(target.c_str(), &existing) == 0;
    if (exists && !S_ISREG(existing.st_mode)) return FileReplaceOutcome{FileReplaceResult::CannotCreate, "not a regular file"};
    // Read-only for everyone, or for this user: refused as Windows refuses it,
    // though the folder's permissions would let a rename replace it.
    if (exists && ((existing.st_mode & 0222) == 0 || access(target.c_str(), W_OK) != 0))
        return Failed(FileReplaceResult::ReadOnly, EACCES);

    const std::string folder = FolderOf(target);
    const std::string_view name = std::string_view(target).substr(folder.size());
    const long nameMax = pathconf(folder.empty() ? "." : folder.c_str(), _PC_NAME_MAX);
    const size_t limit = nameMax > 0 ? static_cast<size_t>(nameMax) : 255;
    if (name.size() > limit) return Failed(FileReplaceResult::CannotCreate, ENAMETOOLONG);
    std::string temporary = folder + TemporaryName(name, kTemporarySuffix, limit);
    const int fd = mkstemp(temporary.data());
    if (fd < 0) return Failed(FileReplaceResult::CannotCreate, errno);
    // mkstemp creates 0600; a report gets the usual permissions of a new file.
    const mode_t mask = umask(0);
    umask(mask);
    fchmod(fd, exists ? (existing.st_mode & 07777) : (0666 & ~mask));

    int error = 0;
    if (!WriteAll(fd, bytes) || fsync(fd) != 0) error = errno;
    if (close(fd) != 0 && error == 0 && errno != EINTR) error = errno;
    if (error == 0 && rename(temporary.c_str(), target.c_str()) == 0) return FileReplaceOutcome{};
    const FileReplaceOutcome failure = Failed(error != 0 ? FileReplaceResult::WriteFailed : FileReplaceResult::RenameFailed,
                                              error != 0 ? error : errno);
    unlink(temporary.c_str());
    return failure;
}
