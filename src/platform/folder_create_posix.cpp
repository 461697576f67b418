/*
 * Makes the folders missing above a file's path, outermost first, with mode 0777 left to the
 * umask.
 */
#include "folder_create.h"

#include <sys/stat.h>

#include <cerrno>
#include <vector>

#include "system_error_text.h"

bool CreateFolderOf(const std::string& utf8Path, std::string& cause)
{
    // Up from the file to the first folder that is there, then down, making each.
    std::vector<std::string> missing;
    struct stat status {};
    // Example: for /a/b/c.txt with /a present, /a/b is tested, /a is found, and only /a/b is made.
    // The root and a path without a slash make nothing.
    for (std::size_t slash = utf8Path.rfind('/'); slash != std::string::npos && slash > 0;
         slash = utf8Path.rfind('/', slash - 1)) {
        const std::string folder = utf8Path.substr(0, slash);
        if (stat(folder.c_str(), &status) == 0) break;
        missing.push_back(folder);
    }
    for (auto folder = missing.rbegin(); folder != missing.rend(); ++folder) {
        // EEXIST counts as success, since the folder may have appeared after the stat.
        if (mkdir(folder->c_str(), 0777) == 0 || errno == EEXIST) continue;
        cause = SystemErrorText(errno);
        return false;
    }
    return true;
}
