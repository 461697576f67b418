/*
 * Gives each test a uniquely named folder under the system temp folder, removed with its contents
 * on destruction, plus helpers that read or write a whole file in binary. Paths travel as UTF-8
 * strings and become filesystem paths through a u8string, so the Polish letters are kept on every
 * platform.
 */
#include "temp_folder.h"

#include <fstream>
#include <iterator>
#include <random>

namespace fs = std::filesystem;

fs::path PathFromUtf8(std::string_view utf8)
{
    return fs::path(std::u8string(utf8.begin(), utf8.end()));
}

TempFolder::TempFolder()
{
    // Test processes may run side by side: a random part keeps their folders apart.
    static int counter = 0;
    const std::string name = "zembix-zębów-" + std::to_string(std::random_device{}()) + "-" + std::to_string(counter++);
    m_path = fs::temp_directory_path() / PathFromUtf8(name);
    // A leftover folder of the same name is removed first, so the new one starts empty.
    fs::remove_all(m_path);
    fs::create_directories(m_path);
}

TempFolder::~TempFolder()
{
    std::error_code ignored;
    // The error_code form keeps a failed removal from throwing out of the destructor.
    fs::remove_all(m_path, ignored);
}

std::string TempFolder::operator/(std::string_view name) const
{
    const std::u8string text = (m_path / PathFromUtf8(name)).u8string();
    return std::string(text.begin(), text.end());
}

std::size_t TempFolder::Entries() const
{
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(m_path), fs::directory_iterator{}));
}

std::string ReadFileBytes(const std::string& utf8Path)
{
    std::ifstream in(PathFromUtf8(utf8Path), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteFileBytes(const std::string& utf8Path, std::string_view bytes)
{
    std::ofstream out(PathFromUtf8(utf8Path), std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}
