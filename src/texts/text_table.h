#pragma once

#include <array>
#include <cstddef>

#include "language.h"

// One entry of a table of texts, named by its identifier so that an entry cannot
// slip to another identifier's place unnoticed.
template <typename Id>
struct NamedText {
    Id id;
    const char* polish;
    const char* english;
};

// Every identifier has its entry, in the identifiers' order, with a text in each
// language: a table that fails this does not compile.
template <typename Id, std::size_t size>
constexpr bool EveryTextInBothLanguages(const std::array<NamedText<Id>, size>& table)
{
    for (std::size_t at = 0; at < size; ++at) {
        const NamedText<Id>& entry = table[at];
        if (static_cast<std::size_t>(entry.id) != at) return false;
        if (entry.polish == nullptr || entry.english == nullptr) return false;
        if (*entry.polish == '\0' || *entry.english == '\0') return false;
    }
    return true;
}

template <typename Id>
constexpr const char* TextIn(const NamedText<Id>& entry, Language language)
{
    return language == Language::English ? entry.english : entry.polish;
}
