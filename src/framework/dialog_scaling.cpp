/*
 * Lays a dialog out again for a new DPI from its own template, rather than stretching the current
 * pixels. Attach pairs the dialog's children, in window order, with the template's items by index.
 * Rescale builds the template font at the new DPI and converts every item's dialog-unit rectangle
 * with that font's base units. It then sizes the frame around the converted client area.
 * ShowPictures redraws the template's pictures for the DPI and room; fonts and pictures made here
 * are freed on the next rescale or on Detach.
 */
#include "dialog_scaling.h"

#include "bitmap.h"
#include "dpi.h"
#include "icon.h"

namespace {

HFONT CreateDialogFont(const DialogTemplateFont& templateFont, UINT dpi)
{
    // As the dialog manager makes it: the point size at the screen's DPI.
    LOGFONTW font{};
    // A negative height asks for the character height: 8 points at 144 DPI give -MulDiv(8, 144,
    // 72) = -16.
    font.lfHeight = -::MulDiv(templateFont.pointSize, static_cast<int>(dpi), 72);
    font.lfWeight = templateFont.weight;
    font.lfItalic = templateFont.italic ? TRUE : FALSE;
    font.lfCharSet = templateFont.charset;
    // Copies at most 31 characters, leaving the zeroed last element as the terminator; a longer
    // face name is cut.
    templateFont.face.copy(font.lfFaceName, LF_FACESIZE - 1);
    return ::CreateFontIndirectW(&font);
}

bool IsPictureStatic(HWND control, bool& icon)
{
    wchar_t name[16] = {};
    ::GetClassNameW(control, name, 16);
    if (::lstrcmpiW(name, L"Static") != 0) return false;
    // The type is a value in the low bits, not a flag, so it is masked and then compared.
    const auto type = static_cast<DWORD>(::GetWindowLongW(control, GWL_STYLE)) & SS_TYPEMASK;
    icon = type == SS_ICON;
    return type == SS_BITMAP || type == SS_ICON;
}

void DeletePicture(HGDIOBJ picture, bool icon)
{
    if (picture == nullptr) return;
    if (icon)
        ::DestroyIcon(static_cast<HICON>(picture));
    else
        ::DeleteObject(picture);
}

}  // namespace

SIZE DialogBaseUnits(HFONT font)
{
    // The dialog manager's rule: the average width of the 52 letters, rounded,
    // and the font's height.
    static const wchar_t kLetters[] = L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    HDC dc = ::GetDC(nullptr);
    const HGDIOBJ previous = ::SelectObject(dc, font);
    TEXTMETRICW metrics{};
    ::GetTextMetricsW(dc, &metrics);
    SIZE letters{};
    ::GetTextExtentPoint32W(dc, kLetters, 52, &letters);
    ::SelectObject(dc, previous);
    ::ReleaseDC(nullptr, dc);
    // Twice the average plus one, halved, rounds it: letters 338 pixels wide average 6.5, and
    // (338/26 + 1)/2 = 7.
    return {(letters.cx / 26 + 1) / 2, metrics.tmHeight};
}

RECT DialogUnitsToPixels(const DialogUnitRect& units, SIZE baseUnits)
{
    // Position and size each on their own, as the dialog manager converts them.
    const int left = ::MulDiv(units.x, baseUnits.cx, 4);
    const int top = ::MulDiv(units.y, baseUnits.cy, 8);
    // Right and bottom add the converted width and height. At base width 7, x 10 and width 20 give
    // left 18 (17.5 rounded by MulDiv) and right 18 + 35 = 53.
    return {left, top, left + ::MulDiv(units.width, baseUnits.cx, 4), top + ::MulDiv(units.height, baseUnits.cy, 8)};
}

DialogScaling::~DialogScaling()
{
    Detach();
}

void DialogScaling::Attach(HWND dialog, UINT templateId)
{
    // Detaching first frees what an earlier dialog left, so Attach can be called again.
    Detach();
    m_dialog = dialog;
    m_dpi = WindowDpi(dialog);
    m_layout = LoadDialogTemplate(templateId);
    m_baseUnits = DialogBaseUnits(reinterpret_cast<HFONT>(::SendMessageW(dialog, WM_GETFONT, 0, 0)));
    for (HWND child = ::GetWindow(dialog, GW_CHILD); child != nullptr; child = ::GetWindow(child, GW_HWNDNEXT))
        m_controls.push_back(child);
    // The index pairing holds only when the counts agree. Otherwise the layout is dropped, no
    // pictures are noted and the system's layout stays.
    if (m_layout && m_layout->items.size() != m_controls.size()) m_layout.reset();
    if (m_layout) {
        for (size_t i = 0; i < m_controls.size(); ++i) {
            bool icon = false;
            // An item whose text is a resource number, and whose window is a bitmap or icon
            // static, becomes a picture to redraw.
            const std::optional<WORD> resourceId = m_layout->items[i].resourceId;
            if (resourceId && IsPictureStatic(m_controls[i], icon)) m_pictures.push_back({m_controls[i], *resourceId, icon});
        }
    }
    ShowPictures();
}

void DialogScaling::Detach()
{
    for (const Picture& picture : m_pictures) DeletePicture(picture.shown, picture.icon);
    m_pictures.clear();
    if (m_font != nullptr) ::DeleteObject(m_font);
    m_font = nullptr;
    m_controls.clear();
    m_layout.reset();
    m_dialog = nullptr;
}

std::optional<SIZE> DialogScaling::ClientSize(UINT dpi) const
{
    if (!m_layout || !m_layout->font) return std::nullopt;
    const HFONT font = CreateDialogFont(*m_layout->font, dpi);
    const RECT client = DialogUnitsToPixels({0, 0, m_layout->width, m_layout->height}, DialogBaseUnits(font));
    ::DeleteObject(font);
    return SIZE{client.right, client.bottom};
}

void DialogScaling::Rescale(UINT dpi, POINT topLeft)
{
    m_dpi = dpi;
    // Without a template font only the pictures follow the new DPI; controls and frame are left to
    // the system.
    if (!m_layout || !m_layout->font) {
        ShowPictures();
        return;
    }
    const HFONT font = CreateDialogFont(*m_layout->font, dpi);
    const SIZE base = DialogBaseUnits(font);
    m_baseUnits = base;
    for (size_t i = 0; i < m_controls.size(); ++i) {
        const RECT place = DialogUnitsToPixels(m_layout->items[i].rect, base);
        ::SetWindowPos(m_controls[i], nullptr, place.left, place.top, place.right - place.left, place.bottom - place.top,
                       SWP_NOZORDER | SWP_NOACTIVATE);
        ::SendMessageW(m_controls[i], WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    }
    // The controls no longer use the font they had.
    if (m_font != nullptr) ::DeleteObject(m_font);
    m_font = font;
    ShowPictures();
    const RECT client = DialogUnitsToPixels({0, 0, m_layout->width, m_layout->height}, base);
    const SIZE frame = WindowSizeForClient(m_dialog, {client.right, client.bottom}, dpi);
    ::SetWindowPos(m_dialog, nullptr, topLeft.x, topLeft.y, frame.cx, frame.cy, SWP_NOZORDER | SWP_NOACTIVATE);
    // Where the system draws the frame at another DPI than the one asked for
    // (Windows before 10 1703, Wine), the client area tells the difference.
    RECT got{};
    ::GetClientRect(m_dialog, &got);
    // Asking for a 400 by 300 client and getting 396 by 296 grows the frame by 4 in each
    // direction.
    if (got.right != client.right || got.bottom != client.bottom)
        ::SetWindowPos(m_dialog, nullptr, 0, 0, frame.cx + client.right - got.right, frame.cy + client.bottom - got.bottom,
                       SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    ::InvalidateRect(m_dialog, nullptr, TRUE);
}

SIZE DialogScaling::Room(HWND control) const
{
    // A control not among the attached children, or a missing layout, gives a zero size, which
    // LoadBitmapForDpi takes as no cap.
    for (size_t i = 0; m_layout && i < m_controls.size(); ++i) {
        if (m_controls[i] != control) continue;
        const RECT room = DialogUnitsToPixels(m_layout->items[i].rect, m_baseUnits);
        return {room.right - room.left, room.bottom - room.top};
    }
    return {};
}

void DialogScaling::ShowPictures()
{
    for (Picture& picture : m_pictures) {
        const UINT type = picture.icon ? IMAGE_ICON : IMAGE_BITMAP;
        const auto current = reinterpret_cast<HGDIOBJ>(::SendMessageW(picture.control, STM_GETIMAGE, type, 0));
        // A picture the dialog put there itself is the dialog's to redraw.
        if (picture.shown != nullptr && current != picture.shown) continue;
        const HGDIOBJ drawn = picture.icon
            ? static_cast<HGDIOBJ>(LoadIconForDpi(picture.resourceId, SM_CXICON, m_dpi))
            : static_cast<HGDIOBJ>(LoadBitmapForDpi(picture.resourceId, m_dpi, Room(picture.control)));
        // A resource that fails to load leaves the shown picture, and who owns it, unchanged.
        if (drawn == nullptr) continue;
        const auto replaced = reinterpret_cast<HGDIOBJ>(
            ::SendMessageW(picture.control, STM_SETIMAGE, type, reinterpret_cast<LPARAM>(drawn)));
        // The template's own bitmap was loaded for this control alone; its icon
        // is the system's shared copy, never destroyed.
        if (picture.shown != nullptr)
            DeletePicture(replaced, picture.icon);
        else if (!picture.icon && replaced != nullptr)
            ::DeleteObject(replaced);
        // Remembered so the next pass can tell our picture from one the dialog has since set.
        picture.shown = drawn;
    }
}
