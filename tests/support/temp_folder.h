#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

// A fresh, empty folder for one test, removed with everything in it afterwards.
// Its name holds Polish letters, so that paths go through the wide functions on
// Windows; paths are UTF-8 strings, as the program holds them.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // The UTF-8 path of name inside the folder.
    std::string operator/(std::string_view name) const;
    std::size_t Entries() const;

private:
    std::filesystem::path m_path;
};

std::filesystem::path PathFromUtf8(std::string_view utf8);
std::string ReadFileBytes(const std::string& utf8Path);
void WriteFileBytes(const std::string& utf8Path, std::string_view bytes);
