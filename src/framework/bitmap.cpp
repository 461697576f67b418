#include "bitmap.h"

#include <iterator>

#include "dpi.h"
#include "resources.h"

namespace {

struct Drawing {
    int percent;
    UINT idOffset;
};
constexpr Drawing kDrawings[] = {{100, 0}, {150, kBitmapId150}, {200, kBitmapId200}};

HBITMAP LoadResourceBitmap(UINT resourceId)
{
    return ::LoadBitmapW(AfxGetInstanceHandle(), MAKEINTRESOURCEW(resourceId));
}

// source drawn anew at size; HALFTONE averages the pixels it merges, so a
// reduced drawing stays smooth.
HBITMAP ScaledCopy(HBITMAP source, SIZE size)
{
    BITMAP info{};
    ::GetObjectW(source, sizeof info, &info);
    HDC screen = ::GetDC(nullptr);
    HDC from = ::CreateCompatibleDC(screen);
    HDC to = ::CreateCompatibleDC(screen);
    HBITMAP scaled = ::CreateCompatibleBitmap(screen, size.cx, size.cy);
    if (scaled != nullptr) {
        const HGDIOBJ oldFrom = ::SelectObject(from, source);
        const HGDIOBJ oldTo = ::SelectObject(to, scaled);
        ::SetStretchBltMode(to, HALFTONE);
        ::SetBrushOrgEx(to, 0, 0, nullptr);
        ::StretchBlt(to, 0, 0, size.cx, size.cy, from, 0, 0, info.bmWidth, info.bmHeight, SRCCOPY);
        ::SelectObject(to, oldTo);
        ::SelectObject(from, oldFrom);
    }
    ::DeleteDC(to);
    ::DeleteDC(from);
    ::ReleaseDC(nullptr, screen);
    return scaled;
}

}  // namespace

bool CBitmap::LoadBitmap(UINT resourceId)
{
    DeleteObject();
    m_handle = LoadResourceBitmap(resourceId);
    return m_handle != nullptr;
}

bool CBitmap::LoadBitmapForDpi(UINT resourceId, UINT dpi, SIZE room)
{
    DeleteObject();
    m_handle = ::LoadBitmapForDpi(resourceId, dpi, room);
    return m_handle != nullptr;
}

void CBitmap::DeleteObject()
{
    if (m_handle != nullptr) ::DeleteObject(m_handle);
    m_handle = nullptr;
}

HBITMAP LoadBitmapForDpi(UINT resourceId, UINT dpi, SIZE room)
{
    const int percent = ::MulDiv(static_cast<int>(dpi), 100, static_cast<int>(kDefaultDpi));
    // The first drawing at least as large as wanted, else the largest; a
    // missing one gives way to the next smaller.
    auto drawing = std::begin(kDrawings);
    while (drawing + 1 != std::end(kDrawings) && drawing->percent < percent) ++drawing;
    HBITMAP loaded = nullptr;
    for (;; --drawing) {
        loaded = LoadResourceBitmap(resourceId + drawing->idOffset);
        if (loaded != nullptr || drawing == std::begin(kDrawings)) break;
    }
    if (loaded == nullptr) return nullptr;
    BITMAP info{};
    ::GetObjectW(loaded, sizeof info, &info);
    // From the size at 100 %, as every other length of the dialog.
    SIZE size{ScaleForDpi(::MulDiv(info.bmWidth, 100, drawing->percent), dpi),
              ScaleForDpi(::MulDiv(info.bmHeight, 100, drawing->percent), dpi)};
    if (room.cx > 0 && room.cy > 0 && (size.cx > room.cx || size.cy > room.cy)) {
        // The side that overflows more decides the scale.
        if (static_cast<long long>(room.cx) * size.cy < static_cast<long long>(room.cy) * size.cx)
            size = {room.cx, ::MulDiv(size.cy, room.cx, size.cx)};
        else
            size = {::MulDiv(size.cx, room.cy, size.cy), room.cy};
    }
    if (size.cx == info.bmWidth && size.cy == info.bmHeight) return loaded;
    HBITMAP scaled = ScaledCopy(loaded, size);
    ::DeleteObject(loaded);
    return scaled;
}
