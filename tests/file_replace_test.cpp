#include "file_replace.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#ifndef _WIN32
#include <csignal>
#include <sys/resource.h>
#endif

namespace fs = std::filesystem;

namespace {

// A fresh folder for one test, with a Polish name so that paths go through the
// wide functions on Windows.
fs::path FromUtf8(const std::string& text)
{
    return fs::path(std::u8string(text.begin(), text.end()));
}

class Folder {
public:
    Folder() : path_(fs::temp_directory_path() / FromUtf8("zembix-zębów-" + std::to_string(Counter()++)))
    {
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~Folder() { fs::remove_all(path_); }
    std::string Utf8(const char* name) const
    {
        const auto text = Path(name).u8string();
        return std::string(text.begin(), text.end());
    }
    fs::path Path(const char* name) const { return path_ / FromUtf8(name); }
    size_t Entries() const { return static_cast<size_t>(std::distance(fs::directory_iterator(path_), fs::directory_iterator{})); }

private:
    static int& Counter()
    {
        static int counter = 0;
        return counter;
    }
    fs::path path_;
};

std::string Read(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

TEST(FileReplace, CreatesAndWhollyReplacesAFile)
{
    Folder folder;
    const std::string path = folder.Utf8("raport łódź.txt");
    EXPECT_EQ(ReplaceFileContents(path, "first, and longer\r\n"), FileReplaceResult::Written);
    EXPECT_EQ(Read(folder.Path("raport łódź.txt")), "first, and longer\r\n");
    EXPECT_EQ(ReplaceFileContents(path, std::string("se\0cond", 7)), FileReplaceResult::Written);
    EXPECT_EQ(Read(folder.Path("raport łódź.txt")), std::string("se\0cond", 7));
    EXPECT_EQ(folder.Entries(), 1u) << "no temporary file is left behind";
}

TEST(FileReplace, RefusesWhatIsNoRegularFileOrLiesInAMissingFolder)
{
    Folder folder;
    fs::create_directory(folder.Path("a folder"));
    EXPECT_EQ(ReplaceFileContents(folder.Utf8("a folder"), "x"), FileReplaceResult::CannotCreate);
    EXPECT_TRUE(fs::is_directory(folder.Path("a folder")));
    EXPECT_EQ(ReplaceFileContents(folder.Utf8("missing/zembix.txt"), "x"), FileReplaceResult::CannotCreate);
    EXPECT_EQ(folder.Entries(), 1u);
}

#ifndef _WIN32
TEST(FileReplace, AFailedWriteLeavesTheOldFileWhole)
{
    // A file-size limit makes the write fail part way, as a full disk would.
    Folder folder;
    const std::string path = folder.Utf8("zembix.txt");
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
    EXPECT_EQ(Read(folder.Path("zembix.txt")), "old report\r\n");
    EXPECT_EQ(folder.Entries(), 1u);
}
#endif
