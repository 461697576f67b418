/*
 * Looks up newer user32 functions by name at run time and falls back to older calls where they are
 * absent, so DPI values, system metrics and frame sizes come out on any version. Each lookup is
 * cached in a function-local static, so GetProcAddress runs once per function. The fallbacks
 * measure against the screen DC's vertical DPI.
 */
#include "dpi.h"

namespace {

// A function of user32 that older versions lack; null there.
template <class Function>
Function User32Function(const char* name)
{
    // GetModuleHandleW takes no reference, so nothing has to be freed afterwards.
    const HMODULE user32 = ::GetModuleHandleW(L"user32.dll");
    const FARPROC found = user32 != nullptr ? ::GetProcAddress(user32, name) : nullptr;
    // Through the generic function pointer type, as the language allows.
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(found));
}

UINT SystemDpi()
{
    HDC screen = ::GetDC(nullptr);
    const int dpi = ::GetDeviceCaps(screen, LOGPIXELSY);
    ::ReleaseDC(nullptr, screen);
    // A failed query gives 0 or less, which falls back to 96.
    return dpi > 0 ? static_cast<UINT>(dpi) : kDefaultDpi;
}

}  // namespace

UINT WindowDpi(HWND window)
{
    static const auto getDpiForWindow = User32Function<UINT(WINAPI*)(HWND)>("GetDpiForWindow");
    // A missing function and a result of 0 both fall back to the system DPI.
    const UINT dpi = getDpiForWindow != nullptr ? getDpiForWindow(window) : 0;
    return dpi != 0 ? dpi : SystemDpi();
}

int ScaleForDpi(int pixelsAt96, UINT dpi)
{
    // MulDiv rounds: 16 pixels at 144 DPI give 24, and 15 at 120 give 18.75, rounded to 19.
    return ::MulDiv(pixelsAt96, static_cast<int>(dpi), static_cast<int>(kDefaultDpi));
}

int SystemMetricForDpi(int index, UINT dpi)
{
    static const auto forDpi = User32Function<int(WINAPI*)(int, UINT)>("GetSystemMetricsForDpi");
    if (forDpi != nullptr) return forDpi(index, dpi);
    // GetSystemMetrics reports at the system DPI, so the value is rescaled: 32 at 96 becomes 48 at
    // 144.
    return ::MulDiv(::GetSystemMetrics(index), static_cast<int>(dpi), static_cast<int>(SystemDpi()));
}

SIZE WindowSizeForClient(HWND window, SIZE client, UINT dpi)
{
    static const auto adjustForDpi = User32Function<BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT)>("AdjustWindowRectExForDpi");
    const auto style = static_cast<DWORD>(::GetWindowLongW(window, GWL_STYLE));
    const auto exStyle = static_cast<DWORD>(::GetWindowLongW(window, GWL_EXSTYLE));
    // GetMenu on a child window returns its id rather than a menu, so a menu counts only for
    // windows without WS_CHILD.
    const BOOL menu = ::GetMenu(window) != nullptr && (style & WS_CHILD) == 0;
    RECT frame{0, 0, client.cx, client.cy};
    if (adjustForDpi != nullptr)
        adjustForDpi(&frame, style, menu, exStyle, dpi);
    else
        ::AdjustWindowRectEx(&frame, style, menu, exStyle);
    return {frame.right - frame.left, frame.bottom - frame.top};
}

void KeepDialogDpiScalingToOurselves(HWND dialog)
{
    // DDC_DISABLE_ALL, as the SDKs of Windows 10 1703 on name it.
    constexpr int kDisableAll = 1;
    static const auto setBehavior = User32Function<BOOL(WINAPI*)(HWND, int, int)>("SetDialogDpiChangeBehavior");
    if (setBehavior != nullptr) setBehavior(dialog, kDisableAll, kDisableAll);
}
