#pragma once

#include <windows.h>

// A bitmap from the program's resources, owned: deleted once, by the destructor.
class CBitmap {
public:
    CBitmap() = default;
    CBitmap(const CBitmap&) = delete;
    CBitmap& operator=(const CBitmap&) = delete;
    ~CBitmap() { DeleteObject(); }

    // Replaces the bitmap held, if any. False when the resource is missing.
    bool LoadBitmap(UINT resourceId);
    // The same picture drawn for dpi (see LoadBitmapForDpi).
    bool LoadBitmapForDpi(UINT resourceId, UINT dpi, SIZE room = {});
    void DeleteObject();
    operator HBITMAP() const { return m_handle; }

private:
    HBITMAP m_handle = nullptr;
};

// A picture is drawn at 100, 150 and 200 %: resourceId at 100 %, and the larger
// drawings under resourceId plus these offsets.
inline constexpr UINT kBitmapId150 = 0x1000;
inline constexpr UINT kBitmapId200 = 0x2000;

// The bitmap resourceId for dpi, owned by the caller: the drawing made for that
// scale, or else the nearest larger one (the largest there is) scaled to it.
// A room given (not zero) caps the size, the proportions kept: a picture
// never spills out of the place its dialog gives it. Null when not even the
// 100 % drawing exists.
HBITMAP LoadBitmapForDpi(UINT resourceId, UINT dpi, SIZE room = {});
