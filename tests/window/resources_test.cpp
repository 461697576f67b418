#include <windows.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "resource.h"

namespace {

constexpr LANGID kPolish = MAKELANGID(LANG_POLISH, SUBLANG_DEFAULT);
constexpr LANGID kUsEnglish = MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US);

std::vector<BYTE> OwnVersionInfo()
{
    wchar_t path[MAX_PATH] = {};
    ::GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::vector<BYTE> data(::GetFileVersionInfoSizeW(path, nullptr));
    if (!data.empty()) ::GetFileVersionInfoW(path, 0, static_cast<DWORD>(data.size()), data.data());
    return data;
}

}  // namespace

TEST(Resources, EachResourceHasItsLanguage)
{
    struct Expected {
        const wchar_t* type;
        UINT id;
        LANGID language;
    };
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
        const std::wstring key = std::wstring(L"\\StringFileInfo\\040904b0\\") + field.name;
        wchar_t* value = nullptr;
        ASSERT_TRUE(::VerQueryValueW(info.data(), key.c_str(), reinterpret_cast<void**>(&value), &size)) << field.name;
        EXPECT_STREQ(value, field.value) << field.name;
    }
}
