#pragma once

#include <windows.h>

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

// What a dialog template says about the dialog's layout, in dialog units.
struct DialogUnitRect {
    int x, y, width, height;
};

struct DialogTemplateFont {
    int pointSize;
    int weight;
    bool italic;
    BYTE charset;
    std::wstring face;
};

struct DialogTemplateItem {
    DialogUnitRect rect;
    // The resource a picture control shows, when its text names one by number.
    std::optional<WORD> resourceId;
};

struct DialogTemplateLayout {
    int width, height;
    std::optional<DialogTemplateFont> font;  // none: the system font
    std::vector<DialogTemplateItem> items;   // in template order
};

// Reads a DIALOG or DIALOGEX template; nullopt when it is cut short.
std::optional<DialogTemplateLayout> ReadDialogTemplate(std::span<const std::byte> data);
// The template of the program's resources; nullopt when it is missing or broken.
std::optional<DialogTemplateLayout> LoadDialogTemplate(UINT templateId);
