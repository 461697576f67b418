#pragma once

#include <string>
#include <string_view>

// Re-encodes UTF-8 text as Windows-1250, the report's single-byte code page.
// A character the code page lacks, or a malformed sequence, becomes '?'.
std::string Utf8ToCp1250(std::string_view utf8);
