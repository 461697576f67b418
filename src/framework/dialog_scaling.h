#pragma once

#include <windows.h>

#include <optional>
#include <vector>

#include "dialog_template.h"

// Keeps a dialog laid out for the DPI of its screen: its template's rectangles
// and font at that DPI, and the pictures its template names drawn for it.
// Owns the fonts and pictures it makes.
class DialogScaling {
public:
    DialogScaling() = default;
    DialogScaling(const DialogScaling&) = delete;
    DialogScaling& operator=(const DialogScaling&) = delete;
    ~DialogScaling();

    // Takes over a dialog just created from templateId (its children are the
    // template's controls, in order) and shows the template's pictures at the
    // window's DPI. Without a readable template the dialog keeps the system's
    // layout and only the DPI is known.
    void Attach(HWND dialog, UINT templateId);
    void Detach();

    UINT Dpi() const { return m_dpi; }
    // The client area's size at dpi, in pixels.
    std::optional<SIZE> ClientSize(UINT dpi) const;
    // Lays the dialog out again for dpi with its top left at topLeft: font,
    // rectangles, pictures and frame.
    void Rescale(UINT dpi, POINT topLeft);
    // The size the template gives control, in pixels at Dpi(); zero when unknown.
    SIZE Room(HWND control) const;

private:
    struct Picture {
        HWND control;
        WORD resourceId;
        bool icon;
        HGDIOBJ shown = nullptr;  // ours, or null while the template's own is shown
    };

    void ShowPictures();

    HWND m_dialog = nullptr;
    UINT m_dpi = 96;
    SIZE m_baseUnits{};
    std::optional<DialogTemplateLayout> m_layout;
    std::vector<HWND> m_controls;
    std::vector<Picture> m_pictures;
    HFONT m_font = nullptr;  // ours; null while the system's font is used
};

// The dialog base units of font: the average width of its letters and its height.
SIZE DialogBaseUnits(HFONT font);
// A rectangle of dialog units in pixels, for the given base units.
RECT DialogUnitsToPixels(const DialogUnitRect& units, SIZE baseUnits);
