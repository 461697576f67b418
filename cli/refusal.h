#pragma once

#include <ostream>
#include <string>
#include <string_view>

#include "command_line.h"
#include "command_line_texts.h"
#include "string_printf.h"

// A refusal of the command line in Polish and English: name (an option's as
// messages show it, or empty) before the words of id with args in their %s.
template <class... Args>
UsageError Refusal(std::string_view name, CommandLineTextId id, const Args&... args)
{
    const auto words = [&](Language language) {
        const std::string named = name.empty() ? std::string() : std::string(name) + ": ";
        return named + StringPrintf(CommandLineText(id, language), std::string(args).c_str()...);
    };
    return UsageError{words(Language::English), words(Language::Polish)};
}

// Says error on err, with where command's help is, in the language the command
// line asked for or else the user's, and gives the status of bad usage (or of
// an interrupt, when one stopped the reading).
int Refuse(Command command, const UsageError& error, std::ostream& err);
