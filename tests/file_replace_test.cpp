/*
 * Exercises ReplaceFileContents, which writes a whole new content into a file and reports a
 * FileReplaceResult with a cause. The tests cover creating and replacing files, refusing
 * directories, missing folders and read-only files, writing through symbolic links, names up to
 * the length limit, and TemporaryName, which shortens a name so that a suffix fits. Away from
 * Windows, a lowered file size limit and an append-only folder make the write or the rename fail.
 * Each test uses a fresh TempFolder and checks Entries() so that no temporary file is left behind.
 */
#include "file_replace.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "file_size_limit.h"
#include "temp_folder.h"
#include "temporary_name.h"

#ifndef _WIN32
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

TEST(FileReplace, CreatesAndWhollyReplacesAFile)
{
    TempFolder folder;
    const std::string path = folder / "raport łódź.txt";
    // Letters outside ASCII in the name check that the UTF-8 path reaches the file system intact.
    EXPECT_EQ(ReplaceFileContents(path, "first, and longer\r\n").result, FileReplaceResult::Written);
    EXPECT_EQ(ReadFileBytes(folder / "raport łódź.txt"), "first, and longer\r\n");
    // The second content is shorter and holds a NUL, so only a byte-exact, whole replacement
    // passes the read below.
    EXPECT_EQ(ReplaceFileContents(path, std::string("se\0cond", 7)).result, FileReplaceResult::Written);
    EXPECT_EQ(ReadFileBytes(folder / "raport łódź.txt"), std::string("se\0cond", 7));
    EXPECT_EQ(folder.Entries(), 1u) << "no temporary file is left behind";
}

TEST(FileReplace, RefusesWhatIsNoRegularFileOrLiesInAMissingFolder)
{
    TempFolder folder;
    fs::create_directory(PathFromUtf8(folder / "a folder"));
    // A directory at the path is refused and left in place.
    EXPECT_EQ(ReplaceFileContents(folder / "a folder", "x").result, FileReplaceResult::CannotCreate);
    EXPECT_TRUE(fs::is_directory(PathFromUtf8(folder / "a folder")));
    EXPECT_EQ(ReplaceFileContents(folder / "missing/zembix.txt", "x").result, FileReplaceResult::CannotCreate);
    // The one entry is "a folder" itself.
    EXPECT_EQ(folder.Entries(), 1u);
}

TEST(FileReplace, RefusesAReadOnlyFileAndLeavesItAsItWas)
{
    TempFolder folder;
    const std::string path = folder / "tylko do odczytu.txt";
    WriteFileBytes(path, "kept\r\n");
    // Removing every write bit makes the file read-only; owner write is given back at the end of
    // the test.
    fs::permissions(PathFromUtf8(path), fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    const FileReplaceOutcome outcome = ReplaceFileContents(path, "new");
    EXPECT_EQ(outcome.result, FileReplaceResult::ReadOnly);
    EXPECT_NE(outcome.cause, "");
    EXPECT_EQ(ReadFileBytes(path), "kept\r\n");
    EXPECT_EQ(folder.Entries(), 1u);
    fs::permissions(PathFromUtf8(path), fs::perms::owner_write, fs::perm_options::add);
}

TEST(FileReplace, ASymbolicLinkStaysAndItsTargetIsReplacedInItsOwnFolder)
{
    struct Case {
        const char* what;
        bool absolute;
        bool chained;         // a link to a link to the file
        bool targetExists;
    } const cases[] = {
        {"relative", false, false, true},
        {"absolute", true, false, true},
        {"chain", false, true, true},
        {"to a file not there yet", false, false, false},
    };
    for (const Case& test : cases) {
        TempFolder folder;
        fs::create_directory(PathFromUtf8(folder / "cel"));
        const std::string target = folder / "cel/raport.txt";
        if (test.targetExists) WriteFileBytes(target, "old");
        // A relative link is resolved from the link's own folder, so it names cel/raport.txt.
        const fs::path pointed = test.absolute ? PathFromUtf8(target) : fs::path("cel") / "raport.txt";
        std::error_code error;
        fs::create_symlink(pointed, PathFromUtf8(folder / "łącze.txt"), error);
        // Systems where links cannot be made skip the test instead of failing.
        if (error) GTEST_SKIP() << "no symbolic links here: " << error.message();
        std::string path = folder / "łącze.txt";
        if (test.chained) {
            // The second link names the first by a relative name, making a chain of two.
            fs::create_symlink("łącze.txt", PathFromUtf8(folder / "drugie łącze.txt"));
            path = folder / "drugie łącze.txt";
        }

        EXPECT_EQ(ReplaceFileContents(path, "new report").result, FileReplaceResult::Written) << test.what;
        EXPECT_EQ(ReadFileBytes(target), "new report") << test.what;
        // The link itself must survive; only its final target gets the new content.
        EXPECT_TRUE(fs::is_symlink(PathFromUtf8(path))) << test.what;
        // cel plus one link, or cel plus two links for the chain.
        EXPECT_EQ(folder.Entries(), test.chained ? 3u : 2u) << test.what << ": the links and the folder, nothing else";
        // The temporary file is made beside the target, so it must be gone from cel too.
        EXPECT_EQ(std::distance(fs::directory_iterator(PathFromUtf8(folder / "cel")), fs::directory_iterator{}), 1)
            << test.what << ": no temporary file beside the target";
    }
}

// first, then middle so many times, then last.
std::string Name(const char* first, const char* middle, int times, const char* last)
{
    std::string name(first);
    for (int i = 0; i < times; ++i) name += middle;
    return name.append(last);
}

// 245 + 4 = 249 bytes and 251 + 4 = 255 fit; "r" plus 125 two-byte "ż" plus ".tx" is 1 + 250 + 3 =
// 254; 252 + 4 = 256 is one too many.
TEST(FileReplace, NamesUpToTheLongestTheFolderTakesWork)
{
    // 255 bytes is the usual limit of a name; the temporary name must fit
    // whenever the name does, and not cut a letter in two.
    struct Case {
        std::string name;
        FileReplaceResult result;
    } const cases[] = {
        {Name("", "r", 245, ".txt"), FileReplaceResult::Written},
        {Name("", "r", 251, ".txt"), FileReplaceResult::Written},
        {Name("r", "ż", 125, ".tx"), FileReplaceResult::Written},  // 254 bytes
        {Name("", "r", 252, ".txt"), FileReplaceResult::CannotCreate},
    };
    for (const Case& test : cases) {
        TempFolder folder;
        const FileReplaceOutcome outcome = ReplaceFileContents(folder / test.name, "report");
        EXPECT_EQ(outcome.result, test.result) << test.name.size() << " bytes: " << outcome.cause;
        if (test.result == FileReplaceResult::Written) {
            EXPECT_EQ(ReadFileBytes(folder / test.name), "report");
        }
        // A refused name must leave nothing at all in the folder.
        EXPECT_EQ(folder.Entries(), test.result == FileReplaceResult::Written ? 1u : 0u);
    }
}

// TemporaryName takes the name, the suffix and the length limit, and cuts the name only as far as
// the suffix needs.
TEST(FileReplace, TemporaryNamesFitWhereTheNameFits)
{
    struct Case {
        std::string name;
        size_t limit;
        std::string temporary;
    } const cases[] = {
        {"raport.txt", 255, "raport.txt.XXXXXX"},
        {"raport.txt", 12, "rapor.XXXXXX"},
        {"żółw", 12, "żó.XXXXXX"},  // not "żó\xC5": the cut falls before the letter it would split
    };
    for (const Case& test : cases)
        EXPECT_EQ(TemporaryName(std::string_view(test.name), std::string_view(".XXXXXX"), test.limit), test.temporary)
            << test.name;
    // UTF-16: a surrogate pair is never split.
    const std::wstring pair = L"a\xD83D\xDE00";
    // Here 2 of the 4 units are left for the name, and keeping "a" plus a high surrogate would
    // split the pair, so only "a" stays; with 5 the three units fit whole.
    EXPECT_EQ(TemporaryName(std::wstring_view(pair), std::wstring_view(L".t"), 4), L"a.t");
    EXPECT_EQ(TemporaryName(std::wstring_view(pair), std::wstring_view(L".t"), 5), pair + L".t");
}

#ifndef _WIN32
TEST(FileReplace, AFailedWriteLeavesTheOldFileWholeAndSaysWhy)
{
    TempFolder folder;
    const std::string path = folder / "zembix.txt";
    ASSERT_EQ(ReplaceFileContents(path, "old report\r\n").result, FileReplaceResult::Written);
    const FileReplaceOutcome outcome = [&] {
        // The limit applies only inside this lambda, so the checks below run without it.
        FileSizeLimit limit(1000);
        return ReplaceFileContents(path, std::string(5000, 'x'));
    }();
    EXPECT_EQ(outcome.result, FileReplaceResult::WriteFailed);
    // "File too large" is the standard strerror text for EFBIG.
    EXPECT_EQ(outcome.cause, "File too large");
    EXPECT_EQ(ReadFileBytes(folder / "zembix.txt"), "old report\r\n");
    EXPECT_EQ(folder.Entries(), 1u);
}

// While it lives, entries can be added to the folder but none renamed or removed.
class AppendOnlyFolder {
public:
    // Sets FS_APPEND_FL on the directory through ioctl; Active() is false when the file system or
    // the process's rights do not allow it.
    explicit AppendOnlyFolder(const std::string& path) : m_fd(open(path.c_str(), O_RDONLY | O_DIRECTORY))
    {
        int flags = 0;
        // The comma operator adds the flag only after the flags were read, then writes them back.
        m_active = m_fd >= 0 && ioctl(m_fd, FS_IOC_GETFLAGS, &flags) == 0 &&
                   (flags |= FS_APPEND_FL, ioctl(m_fd, FS_IOC_SETFLAGS, &flags) == 0);
    }
    ~AppendOnlyFolder()
    {
        int flags = 0;
        // The flag is cleared only when this object set it.
        if (m_active && ioctl(m_fd, FS_IOC_GETFLAGS, &flags) == 0) {
            flags &= ~FS_APPEND_FL;
            ioctl(m_fd, FS_IOC_SETFLAGS, &flags);
        }
        if (m_fd >= 0) close(m_fd);
    }
    AppendOnlyFolder(const AppendOnlyFolder&) = delete;
    AppendOnlyFolder& operator=(const AppendOnlyFolder&) = delete;
    bool Active() const { return m_active; }

private:
    int m_fd;
    bool m_active = false;
};

TEST(FileReplace, AFailedRenameNamesItsOwnCause)
{
    TempFolder folder;
    const std::string path = folder / "zembix.txt";
    WriteFileBytes(path, "old report\r\n");
    FileReplaceOutcome outcome;
    {
        AppendOnlyFolder appendOnly(folder / "");
        // The skip leaves the block, and the destructor still runs.
        if (!appendOnly.Active()) GTEST_SKIP() << "this file system has no append-only folders";
        outcome = ReplaceFileContents(path, "new report\r\n");
    }
    EXPECT_EQ(outcome.result, FileReplaceResult::RenameFailed);
    // "Operation not permitted" is the standard strerror text for EPERM.
    EXPECT_EQ(outcome.cause, "Operation not permitted");
    EXPECT_EQ(ReadFileBytes(path), "old report\r\n");
}
#endif
