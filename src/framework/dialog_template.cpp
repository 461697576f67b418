#include "dialog_template.h"

#include <cstring>

#include "resources.h"

namespace {

// Reads the template front to back; every read checks the length first, and a
// reader that ran short stays failed.
class TemplateReader {
public:
    explicit TemplateReader(std::span<const std::byte> data) : m_data(data) {}

    bool Ok() const { return m_ok; }

    template <class T>
    T Read()
    {
        T value{};
        if (!Need(sizeof value)) return value;
        std::memcpy(&value, m_data.data() + m_position, sizeof value);
        m_position += sizeof value;
        return value;
    }

    // A string or a resource number (0xFFFF, then the number); an empty one is a lone 0.
    std::optional<WORD> SkipNameOrNumber()
    {
        const auto first = Read<WORD>();
        if (first == 0xFFFF) return Read<WORD>();
        for (WORD unit = first; m_ok && unit != 0;) unit = Read<WORD>();
        return std::nullopt;
    }

    std::wstring ReadString()
    {
        std::wstring text;
        for (WORD unit = Read<WORD>(); m_ok && unit != 0; unit = Read<WORD>()) text.push_back(static_cast<wchar_t>(unit));
        return text;
    }

    void Skip(size_t bytes)
    {
        if (Need(bytes)) m_position += bytes;
    }

    // Items start on a DWORD boundary.
    void AlignToDword() { Skip((4 - m_position % 4) % 4); }

private:
    bool Need(size_t bytes)
    {
        if (m_position + bytes > m_data.size()) m_ok = false;
        return m_ok;
    }

    std::span<const std::byte> m_data;
    size_t m_position = 0;
    bool m_ok = true;
};

DialogUnitRect ReadRect(TemplateReader& reader)
{
    const auto x = reader.Read<short>();
    const auto y = reader.Read<short>();
    const auto width = reader.Read<short>();
    const auto height = reader.Read<short>();
    return {x, y, width, height};
}

}  // namespace

std::optional<DialogTemplateLayout> ReadDialogTemplate(std::span<const std::byte> data)
{
    TemplateReader reader(data);
    // A DIALOGEX starts with its version 1 and the signature 0xFFFF.
    const auto version = reader.Read<WORD>();
    const auto signature = reader.Read<WORD>();
    const bool extended = version == 1 && signature == 0xFFFF;
    DWORD style = 0;
    if (extended) {
        reader.Skip(2 * sizeof(DWORD));  // help id, extended style
        style = reader.Read<DWORD>();
    } else {
        style = MAKELONG(version, signature);
        reader.Skip(sizeof(DWORD));  // extended style
    }
    const auto count = reader.Read<WORD>();
    DialogTemplateLayout layout{};
    const DialogUnitRect frame = ReadRect(reader);
    layout.width = frame.width;
    layout.height = frame.height;
    reader.SkipNameOrNumber();  // menu
    reader.SkipNameOrNumber();  // class
    reader.ReadString();        // caption
    if (style & DS_SETFONT) {
        DialogTemplateFont font{};
        font.pointSize = reader.Read<WORD>();
        font.weight = FW_NORMAL;
        font.charset = DEFAULT_CHARSET;
        if (extended) {
            font.weight = reader.Read<WORD>();
            font.italic = reader.Read<BYTE>() != 0;
            font.charset = reader.Read<BYTE>();
        }
        font.face = reader.ReadString();
        layout.font = font;
    }
    for (WORD i = 0; i < count && reader.Ok(); ++i) {
        reader.AlignToDword();
        // help id, extended style, style in a DIALOGEX; style, extended style in a DIALOG
        reader.Skip((extended ? 3 : 2) * sizeof(DWORD));
        DialogTemplateItem item{};
        item.rect = ReadRect(reader);
        reader.Skip(extended ? sizeof(DWORD) : sizeof(WORD));  // id
        reader.SkipNameOrNumber();                            // class
        item.resourceId = reader.SkipNameOrNumber();          // text
        reader.Skip(reader.Read<WORD>());                     // creation data
        layout.items.push_back(item);
    }
    if (!reader.Ok()) return std::nullopt;
    return layout;
}

std::optional<DialogTemplateLayout> LoadDialogTemplate(UINT templateId)
{
    const HINSTANCE module = AfxGetInstanceHandle();
    const HRSRC found = ::FindResourceW(module, MAKEINTRESOURCEW(templateId), RT_DIALOG);
    const HGLOBAL loaded = found != nullptr ? ::LoadResource(module, found) : nullptr;
    const void* bytes = loaded != nullptr ? ::LockResource(loaded) : nullptr;
    if (bytes == nullptr) return std::nullopt;
    return ReadDialogTemplate({static_cast<const std::byte*>(bytes), ::SizeofResource(module, found)});
}
