#include "resources.h"

#include <string_view>

#include "utf16.h"

HINSTANCE AfxGetInstanceHandle()
{
    return ::GetModuleHandleW(nullptr);
}

std::string LoadResourceString(UINT id)
{
    // With a zero buffer size LoadStringW hands out the resource's own text,
    // which is not terminated.
    const wchar_t* text = nullptr;
    const int length = ::LoadStringW(AfxGetInstanceHandle(), id, reinterpret_cast<LPWSTR>(&text), 0);
    if (length <= 0 || text == nullptr) return {};
    return Utf16ToUtf8(std::wstring_view(text, static_cast<size_t>(length)));
}
