/*
 * Checks the built programs' resources. It covers the language each resource of the window program
 * is stored under, its version block, the manifests of both programs, the visual-styles buttons
 * seen at run time, and the command-line driver's version block against the project's version
 * macros. Version blocks are read with GetFileVersionInfo and VerQueryValue, and manifests by
 * loading each program as a data file.
 */
#include <windows.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "main_window.h"
#include "product_identity.h"
#include "resource.h"
#include "utf16.h"

namespace {

constexpr LANGID kPolish = MAKELANGID(LANG_POLISH, SUBLANG_DEFAULT);
constexpr LANGID kUsEnglish = MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US);

std::vector<BYTE> VersionInfoOf(const std::wstring& path)
{
    // The size is 0 when the file has no version block or cannot be read, which leaves an empty
    // vector that callers assert against.
    std::vector<BYTE> data(::GetFileVersionInfoSizeW(path.c_str(), nullptr));
    if (!data.empty()) ::GetFileVersionInfoW(path.c_str(), 0, static_cast<DWORD>(data.size()), data.data());
    return data;
}

std::vector<BYTE> OwnVersionInfo()
{
    // The path of this running test program, since a null module means the process's own
    // executable.
    wchar_t path[MAX_PATH] = {};
    ::GetModuleFileNameW(nullptr, path, MAX_PATH);
    return VersionInfoOf(path);
}

}  // namespace

TEST(Resources, EachResourceHasItsLanguage)
{
    struct Expected {
        const wchar_t* type;
        UINT id;
        LANGID language;
    };
    // Dialogs, icon and bitmaps are expected under Polish, and the string block and version under
    // US English, each looked up by its exact language id. String tables hold 16 strings per
    // block, numbered id / 16 + 1, so an id of 100 would be in block 7.
    const Expected resources[] = {
        {RT_DIALOG, IDD_MAIN, kPolish},
        {RT_DIALOG, IDD_ABOUT, kPolish},
        {RT_GROUP_ICON, IDI_MAIN, kPolish},
        {RT_BITMAP, IDB_GEAR_DIAGRAM, kPolish},
        {RT_BITMAP, IDB_FLAG_PL, kPolish},
        {RT_BITMAP, IDB_FLAG_UK, kPolish},
        {RT_STRING, IDS_ABOUT_MENU / 16 + 1, kUsEnglish},  // the block that holds the string
        {RT_VERSION, 1, kUsEnglish},
    };
    // The streamed id tells which entry was not found.
    for (const Expected& resource : resources)
        EXPECT_NE(::FindResourceExW(nullptr, resource.type, MAKEINTRESOURCEW(resource.id), resource.language), nullptr)
            << resource.id;
}

TEST(Resources, TheVersionResourceDescribesZembix)
{
    std::vector<BYTE> info = OwnVersionInfo();
    ASSERT_FALSE(info.empty());

    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT size = 0;
    ASSERT_TRUE(::VerQueryValueW(info.data(), L"\\", reinterpret_cast<void**>(&fixed), &size));
    // Major and minor share the MS word and patch and tweak the LS word, high word first, so
    // 0x00010000 and 0x00000001 read as 1, 0, 0, 1, matching the FileVersion string below.
    EXPECT_EQ(fixed->dwFileVersionMS, 0x00010000u);
    EXPECT_EQ(fixed->dwFileVersionLS, 0x00000001u);
    EXPECT_EQ(fixed->dwProductVersionMS, 0x00010000u);
    EXPECT_EQ(fixed->dwProductVersionLS, 0x00000001u);
    EXPECT_EQ(fixed->dwFileFlagsMask, 0x3Fu);
    EXPECT_EQ(fixed->dwFileFlags, static_cast<DWORD>(VS_FF_SPECIALBUILD));
    EXPECT_EQ(fixed->dwFileOS, static_cast<DWORD>(VOS__WINDOWS32));
    EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_APP));
    EXPECT_EQ(fixed->dwFileSubtype, 0u);

    WORD* translation = nullptr;
    ASSERT_TRUE(::VerQueryValueW(info.data(), L"\\VarFileInfo\\Translation", reinterpret_cast<void**>(&translation), &size));
    // One language and code-page pair of two WORDs takes 4 bytes, and this pair must match the
    // 040904b0 key the strings are read under below.
    ASSERT_EQ(size, 4u);
    EXPECT_EQ(translation[0], 0x0409);
    EXPECT_EQ(translation[1], 0x04B0);

    struct Field {
        const wchar_t* name;
        const wchar_t* value;
    };
    const Field fields[] = {
        {L"Comments", L""},
        {L"CompanyName", L"The Zembix developers"},
        {L"FileDescription", L"Zembix"},
        {L"FileVersion", L"1, 0, 0, 1"},
        {L"InternalName", L"Zembix"},
        {L"LegalCopyright", L"Copyright (C) 2026 the Zembix developers"},
        {L"LegalTrademarks", L""},
        {L"OriginalFilename", L"Zembix.exe"},
        {L"PrivateBuild", L""},
        {L"ProductName", L"Zembix"},
        {L"ProductVersion", L"1, 0, 0, 1"},
        {L"SpecialBuild", L"RC1"},
    };
    for (const Field& field : fields) {
        // Each string lives under the translation's hex key, for example
        // \StringFileInfo\040904b0\ProductName.
        const std::wstring key = std::wstring(L"\\StringFileInfo\\040904b0\\") + field.name;
        wchar_t* value = nullptr;
        ASSERT_TRUE(::VerQueryValueW(info.data(), key.c_str(), reinterpret_cast<void**>(&value), &size)) << field.name;
        // Fields expected empty must still exist, since the query above asserts on each name
        // before the value is compared.
        EXPECT_STREQ(value, field.value) << field.name;
    }
}

TEST(Resources, BothProgramsDeclareVisualStylesPerMonitorDpiAndTheWindowsVersionsTheyKnow)
{
    const char* const declarations[] = {
        R"(name="Microsoft.Windows.Common-Controls" version="6.0.0.0")",
        R"(<dpiAware xmlns="http://schemas.microsoft.com/SMI/2005/WindowsSettings">true/pm</dpiAware>)",
        R"(<dpiAwareness xmlns="http://schemas.microsoft.com/SMI/2016/WindowsSettings">PerMonitorV2,PerMonitor</dpiAwareness>)",
        R"(<supportedOS Id="{35138b9a-5d96-4fbd-8e2d-a2440225f93a}"/>)",  // 7
        R"(<supportedOS Id="{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}"/>)",  // 8
        R"(<supportedOS Id="{1f676c76-80e1-4239-95bb-83d0f6d0da78}"/>)",  // 8.1
        R"(<supportedOS Id="{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"/>)",  // 10 and 11
        R"(<requestedExecutionLevel level="asInvoker" uiAccess="false"/>)",
    };
    for (const char* program : {ZEMBIX_WINDOW_PROGRAM, ZEMBIX_CLI_PROGRAM}) {
        SCOPED_TRACE(program);
        // The program is loaded as data and as an image resource, so none of its code runs and
        // only its resources are read.
        const HMODULE module = ::LoadLibraryExW(Utf8ToUtf16(program).c_str(), nullptr,
                                                LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
        ASSERT_NE(module, nullptr);
        // The one the loader reads for a program: number 1.
        const HRSRC found = ::FindResourceW(module, MAKEINTRESOURCEW(1), RT_MANIFEST);
        ASSERT_NE(found, nullptr);
        // The manifest is text without a terminator, so its length comes from SizeofResource. Each
        // declaration is then searched as an exact substring, with spacing and attribute order
        // included.
        const std::string manifest(static_cast<const char*>(::LockResource(::LoadResource(module, found))),
                                   ::SizeofResource(module, found));
        for (const char* declaration : declarations) EXPECT_NE(manifest.find(declaration), std::string::npos) << declaration;
        ::FreeLibrary(module);
    }
}

TEST_F(MainWindowTest, DrawsItsControlsWithTheVisualStylesOfTheCommonControlsSix)
{
    Run([](HWND window) {
        // Only the buttons of the common controls 6 know their ideal size.
        SIZE ideal{};
        EXPECT_TRUE(::SendMessageW(::GetDlgItem(window, IDC_BTN_START), BCM_GETIDEALSIZE, 0, reinterpret_cast<LPARAM>(&ideal)));
        EXPECT_GT(ideal.cx, 0);
    });
}

TEST(Resources, TheCommandLineDriverCarriesTheProjectsVersionAndPublisher)
{
    // Read from the file named by the build macro, not from the running test program.
    const std::vector<BYTE> info = VersionInfoOf(Utf8ToUtf16(ZEMBIX_CLI_PROGRAM));
    ASSERT_FALSE(info.empty());
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT size = 0;
    ASSERT_TRUE(::VerQueryValueW(info.data(), L"\\", reinterpret_cast<void**>(&fixed), &size));
    // MAKELONG puts its second argument in the high word, so major and minor fill the MS word and
    // patch and tweak the LS word.
    EXPECT_EQ(fixed->dwFileVersionMS, static_cast<DWORD>(MAKELONG(ZEMBIX_VERSION_MINOR, ZEMBIX_VERSION_MAJOR)));
    EXPECT_EQ(fixed->dwFileVersionLS, static_cast<DWORD>(MAKELONG(ZEMBIX_VERSION_TWEAK, ZEMBIX_VERSION_PATCH)));
    EXPECT_EQ(fixed->dwProductVersionMS, fixed->dwFileVersionMS);
    EXPECT_EQ(fixed->dwProductVersionLS, fixed->dwFileVersionLS);

    const std::pair<const wchar_t*, const char*> fields[] = {
        {L"CompanyName", ZEMBIX_PUBLISHER_NAME},     {L"FileDescription", "Zembix command-line driver"},
        {L"FileVersion", ZEMBIX_VERSION},            {L"LegalCopyright", ZEMBIX_PUBLISHER_NOTICE},
        {L"OriginalFilename", "zembix-cli.exe"},     {L"ProductName", "Zembix"},
        {L"ProductVersion", ZEMBIX_VERSION},
    };
    for (const auto& [name, value] : fields) {
        const std::wstring key = std::wstring(L"\\StringFileInfo\\040904b0\\") + name;
        wchar_t* text = nullptr;
        ASSERT_TRUE(::VerQueryValueW(info.data(), key.c_str(), reinterpret_cast<void**>(&text), &size)) << Utf16ToUtf8(name);
        // Compared as wide strings after converting the UTF-8 macros, so a non-ASCII publisher
        // text must come through both encodings unchanged.
        EXPECT_EQ(std::wstring(text), Utf8ToUtf16(value)) << Utf16ToUtf8(name);
    }
}
