#include "module_names.h"

namespace {

size_t NameStart(std::wstring_view path)
{
    const size_t slash = path.find_last_of(L"\\/:");
    return slash == std::wstring_view::npos ? 0 : slash + 1;
}

// The position of the extension's dot, or the end when the file name has none.
size_t ExtensionStart(std::wstring_view path)
{
    const size_t dot = path.find_last_of(L'.');
    return dot == std::wstring_view::npos || dot < NameStart(path) ? path.size() : dot;
}

}  // namespace

std::wstring ModuleBaseName(std::wstring_view modulePath)
{
    const size_t start = NameStart(modulePath);
    return std::wstring(modulePath.substr(start, ExtensionStart(modulePath) - start));
}

std::wstring HelpFolderPath(std::wstring_view modulePath)
{
    return std::wstring(modulePath.substr(0, NameStart(modulePath))) + L"help\\";
}
