/*
 * Loads icons at DPI-scaled system sizes; CIcon destroys the icon it holds when it is replaced or
 * destroyed.
 */
#include "icon.h"

#include "dpi.h"
#include "resources.h"

HICON LoadIconForDpi(UINT resourceId, int sizeMetric, UINT dpi)
{
    const int size = SystemMetricForDpi(sizeMetric, dpi);
    return static_cast<HICON>(
        ::LoadImageW(AfxGetInstanceHandle(), MAKEINTRESOURCEW(resourceId), IMAGE_ICON, size, size, LR_DEFAULTCOLOR));
}

void CIcon::Attach(HICON icon)
{
    // Attaching the held handle again keeps it alive.
    if (m_handle != nullptr && m_handle != icon) ::DestroyIcon(m_handle);
    m_handle = icon;
}
