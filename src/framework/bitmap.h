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
    void DeleteObject();
    operator HBITMAP() const { return m_handle; }

private:
    HBITMAP m_handle = nullptr;
};
