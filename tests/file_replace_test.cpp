#include "file_replace.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "file_size_limit.h"
#include "temp_folder.h"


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
    TempFolder folder;
    const std::string path = folder / "zembix.txt";
    ASSERT_EQ(ReplaceFileContents(path, "old report\r\n"), FileReplaceResult::Written);
    const FileReplaceResult result = [&] {
        FileSizeLimit limit(1000);
        return ReplaceFileContents(path, std::string(5000, 'x'));
    }();
    EXPECT_EQ(result, FileReplaceResult::WriteFailed);
    EXPECT_EQ(ReadFileBytes(folder / "zembix.txt"), "old report\r\n");
    EXPECT_EQ(folder.Entries(), 1u);
}
#endif
