/*
 * Builds the text report in UTF-8: a banner, a language-chosen header of the search parameters,
 * one line per found row read back from the table's cells, and a footer with the count. Append
 * turns each line end into CR LF as text is added, and the whole text is converted to Windows-1250
 * only at the end.
 */
#include "report.h"

#include <cstdarg>
#include <cstdlib>

#include "cp1250.h"
#include "publisher.h"
#include "string_printf.h"

namespace {

// Both headers take the same six arguments in the same order, because BuildReport passes one
// argument list to whichever is chosen.
constexpr const char* kEnglishHeader =
    "\n\nConverting a ratio to a set of gears:\n"
    "- Numerator L (machine constant): \t\t%.11f\n"
    "- Denominator M (number of teeth): \t\t%.11f\n"
    "- Ratio: \t\t\t\t\t%.11f\n"
    "- Number of decimal places of accuracy: \t%d\n"
    "- Change gear:\n"
    "  - a,b,c,d min: \t\t\t\t%d\n"
    "  - a,b,c,d max: \t\t\t\t%d\n"
    "\nSets found:\n";

constexpr const char* kPolishHeader =
    "\n\nObliczanie kół zmianowych przekładni dla następujących parametrów:\n"
    "- Licznik (stała maszyny): \t\t%.11f\n"
    "- Mianownik (liczba zębów): \t\t%.11f\n"
    "- Przełożenie: \t\t\t%.11f\n"
    "- Liczba miejsc znaczących: \t%d\n"
    "- Liczby zębów:\n"
    "  - a,b,c,d min: \t\t\t%d\n"
    "  - a,b,c,d max: \t\t\t%d\n"
    "\nZnalezione zestawy:\n";

// Five integers (row number, a, b, c, d) and then i and r as reals, parsed back from the row's
// cell texts.
constexpr const char* kRowLine = "#%d\ta=%d\tb=%d\tc=%d\td=%d\ti=%.11f\tr=%.11f\n";
constexpr const char* kEnglishFooter = "\n\nNumber of sets found: %d\n";
constexpr const char* kPolishFooter = "\n\nLiczba znalezionych zestawów: %d\n";

// Appends printf-formatted UTF-8 text with every line end written as CR LF.
void Append(std::string& out, const char* format, ...)
{
    std::va_list arguments;
    va_start(arguments, format);
    const std::string text = StringVPrintf(format, arguments);
    va_end(arguments);
    // An LF gains a CR before it, so the header's opening "\n\n" becomes the four bytes CR LF CR
    // LF.
    for (const char letter : text) {
        if (letter == '\n') out += '\r';
        out += letter;
    }
}

}  // namespace

std::string BuildReport(const SearchParams& params, Language language, const TableReader& table)
{
    const bool english = language == Language::English;
    std::string text;
    Append(text, "*** Zembix v1.0 %s ***\n\t%s\n", kPublisherNotice, kPublisherWebAddress);
    Append(text, english ? kEnglishHeader : kPolishHeader, params.numeratorL, params.denominatorM,
           params.targetRatio, params.decimalPlaces, params.minTeeth, params.maxTeeth);
    // The row count comes from params.foundCount, not from the table: with foundCount 0 only the
    // banner, header and footer are written.
    for (int row = 0; row < params.foundCount; ++row) {
        // A cell holding "12" gives 12; atof follows the current locale, so "1,5" reads as 1.5
        // only where the decimal separator is a comma.
        auto whole = [&](int column) { return std::atoi(table.CellText(row, column).c_str()); };
        auto real = [&](int column) { return std::atof(table.CellText(row, column).c_str()); };
        Append(text, kRowLine, whole(0), whole(1), whole(2), whole(3), whole(4), real(5), real(6));
    }
    Append(text, english ? kEnglishFooter : kPolishFooter, params.foundCount);
    // Conversion comes last, so formatting and CR insertion both work on UTF-8 text.
    return Utf8ToCp1250(text);
}
