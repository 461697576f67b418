#include "file_replace.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "temp_folder.h"

#ifndef _WIN32
#include <csignal>
#include <sys/resource.h>
#endif

namespace fs = std::filesystem;

TEST(FileReplace, CreatesAndWhollyReplacesAFile)
{
    TempFolder folder;
    const std::string path = folder / "raport łódź.txt";
    EXPECT_EQ(ReplaceFileContents(path, "first, and longer\r\n"), FileReplaceResult::Written);
    EXPECT_EQ(ReadFileBytes(folder / "raport łódź.txt"), "first, and longer\r\n");
    EXPECT_EQ(ReplaceFileContents(path, std::string("se\0cond", 7)), FileReplaceResult::Written);
    EXPECT_EQ(ReadFileBytes(folder / "raport łódź.txt"), std::string("se\0cond", 7));
    EXPECT_EQ(folder.Entries(), 1u) << "no temporary file is left behind";
}

TEST(FileReplace, RefusesWhatIsNoRegularFileOrLiesInAMissingFolder)
{
    TempFolder folder;
    fs::create_directory(PathFromUtf8(folder / "a folder"));
    EXPECT_EQ(ReplaceFileContents(folder / "a folder", "x"), FileReplaceResult::CannotCreate);
    EXPECT_TRUE(fs::is_directory(PathFromUtf8(folder / "a folder")));
    EXPECT_EQ(ReplaceFileContents(folder / "missing/zembix.txt", "x"), FileReplaceResult::CannotCreate);
    EXPECT_EQ(folder.Entries(), 1u);
}

#ifndef _WIN32
TEST(FileReplace, AFailedWriteLeavesTheOldFileWhole)
{
    // A file-size limit makes the write fail part way, as a full disk would.
    TempFolder folder;
    const std::string path = folder / "zembix.txt";
    ASSERT_EQ(ReplaceFileContents(path, "old report\r\n"), FileReplaceResult::Written);
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit previous{};
    getrlimit(RLIMIT_FSIZE, &previous);
    rlimit small = previous;
    small.rlim_cur = 1000;
    setrlimit(RLIMIT_FSIZE, &small);
    const FileReplaceResult result = ReplaceFileContents(path, std::string(5000, 'x'));
    setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousHandler);
    EXPECT_EQ(result, FileReplaceResult::WriteFailed);
    EXPECT_EQ(ReadFileBytes(folder / "zembix.txt"), "old report\r\n");
    EXPECT_EQ(folder.Entries(), 1u);
}
#endif
