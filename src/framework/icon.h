#pragma once

#include <windows.h>

// The icon resourceId at the size of the system metric sizeMetric (SM_CXICON,
// SM_CXSMICON) for dpi, owned by the caller; the system picks the nearest of
// the sizes drawn and scales it when none fits.
HICON LoadIconForDpi(UINT resourceId, int sizeMetric, UINT dpi);

// An icon, owned: destroyed once.
class CIcon {
public:
    CIcon() = default;
    CIcon(const CIcon&) = delete;
    CIcon& operator=(const CIcon&) = delete;
    ~CIcon() { Attach(nullptr); }

    // Takes icon over, destroying the one held before.
    void Attach(HICON icon);
    operator HICON() const { return m_handle; }

private:
    HICON m_handle = nullptr;
};
