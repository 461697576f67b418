/*
 * Wraps text in single quotes, writing each byte below 0x20 and the byte 0x7F as \x with two
 * capital hex digits; every other byte, including UTF-8, passes unchanged.
 */
#include "quoted.h"

std::string Quoted(std::string_view text)
{
    std::string quoted(1, '\'');
    for (const char character : text) {
        const auto code = static_cast<unsigned char>(character);
        if (code < 0x20 || code == 0x7F) {
            constexpr char kHex[] = "0123456789ABCDEF";
            quoted += "\\x";
            quoted += kHex[code >> 4];
            quoted += kHex[code & 0xF];
        } else {
            quoted += character;
        }
    }
    quoted.push_back('\'');
    return quoted;
}
