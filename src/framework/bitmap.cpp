#include "bitmap.h"

#include "resources.h"

bool CBitmap::LoadBitmap(UINT resourceId)
{
    DeleteObject();
    m_handle = ::LoadBitmapW(AfxGetInstanceHandle(), MAKEINTRESOURCEW(resourceId));
    return m_handle != nullptr;
}

void CBitmap::DeleteObject()
{
    if (m_handle != nullptr) ::DeleteObject(m_handle);
    m_handle = nullptr;
}
