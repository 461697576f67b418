// The report on parameters and rows the fuzzer picks, in either language and
// under a decimal point or a decimal comma: it must never crash, and it must
// always be well formed: the banner, the parameters, one line per row with the
// table's values, the count, CR LF line ends only and no byte outside the
// report's character set.
#include <algorithm>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_bytes.h"
#include "gear_search.h"
#include "memory_table.h"
#include "publisher.h"
#include "report.h"
#include "table_rows.h"

namespace {

// This holds the reason from the latest Fail, printed just before the abort.
std::string g_failure;

// Returning false lets a check write "return Fail(...)" in one step.
bool Fail(const std::string& what)
{
    g_failure = what;
    return false;
}

// Polish letters in the Windows-1250 labels: ó ł ę ą ż.
bool AllowedByte(unsigned char byte, bool english)
{
    // Only tab, CR, LF, printable ASCII and the five Polish letter bytes are allowed, and the
    // Polish ones only in the Polish report.
    if (byte == '\t' || byte == '\r' || byte == '\n' || (byte >= 0x20 && byte < 0x7F)) return true;
    return !english && (byte == 0xF3 || byte == 0xB3 || byte == 0xEA || byte == 0xB9 || byte == 0xBF);
}

std::vector<std::string_view> Lines(std::string_view text)
{
    std::vector<std::string_view> lines;
    for (std::size_t at = 0; at < text.size();) {
        // Each line must end with CR LF, which WellFormed checks before calling this.
        // "a\r\n\r\nb\r\n" gives "a", "" and "b", with no empty piece after the last line end.
        const std::size_t end = text.find("\r\n", at);
        lines.push_back(text.substr(at, end - at));
        at = end + 2;
    }
    return lines;
}

bool IsDigits(std::string_view text)
{
    // An empty text is not digits, so an empty field or a bare "-" fails.
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// "%d": an optional minus and digits; its value in *value.
bool ParseWhole(std::string_view text, long long* value)
{
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), *value);
    // from_chars must consume the whole field, so "12 " or "+3" fails.
    return error == std::errc() && end == text.data() + text.size() && IsDigits(text.substr(text[0] == '-'));
}

// "%.11f" under the current locale: digits, the locale's separator and exactly
// eleven decimals, or an infinity or a NaN; its value in *value.
bool ParseReal(std::string_view text, double* value)
{
    const std::string_view unsigned_ = text.substr(!text.empty() && text[0] == '-');
    // These are the lowercase words %f prints. A leading minus picks the sign of the infinity, and
    // "-nan" still gives NaN.
    if (unsigned_ == "inf" || unsigned_ == "nan") {
        *value = unsigned_ == "inf" ? (text[0] == '-' ? -INFINITY : INFINITY) : NAN;
        return true;
    }
    // The first character of the current locale's decimal point is used, so the check follows
    // whichever locale the driver set.
    const char separator = std::localeconv()->decimal_point[0];
    const std::size_t at = unsigned_.find(separator);
    // For example, in "20,25000000000" the separator is at 2 and the size is 14, so exactly 14 - 2
    // - 1 = 11 decimals follow.
    if (at == std::string_view::npos || !IsDigits(unsigned_.substr(0, at)) || unsigned_.size() - at - 1 != 11 ||
        !IsDigits(unsigned_.substr(at + 1)))
        return false;
    std::string plain(text);
    // With eleven decimals the separator sits 12 from the end. Replacing it with '.' lets the
    // locale-independent from_chars read the number.
    plain[plain.size() - 12] = '.';
    return std::from_chars(plain.data(), plain.data() + plain.size(), *value).ec == std::errc();
}

bool Near(double printed, double value, double absolute)
{
    if (std::isnan(value)) return std::isnan(printed);
    if (std::isinf(value)) return printed == value;
    // The tolerance is the given absolute rounding allowance plus 2^-50 of the value's magnitude.
    // For 1e6 with 0.5e-11, that is about 0.5e-11 + 8.9e-10.
    return std::fabs(printed - value) <= absolute + std::fabs(value) * 0x1p-50;
}

// A label line: text ending in ':' with no figures and no tabs.
bool Title(std::string_view line)
{
    // Digits in a label are refused, so a label line never passes for a value line.
    return !line.empty() && line.back() == ':' && line.find('\t') == std::string_view::npos &&
           std::none_of(line.begin(), line.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// "label: " then tabs, then a field; returns the field.
bool Field(std::string_view line, std::string_view* field)
{
    const std::size_t colon = line.find(": ");
    // The text before ": " must itself be a label. Tabs after it, used for alignment, are skipped.
    if (colon == std::string_view::npos || !Title(line.substr(0, colon + 1))) return false;
    std::size_t at = colon + 2;
    while (at < line.size() && line[at] == '\t') ++at;
    *field = line.substr(at);
    return true;
}

bool WholeField(std::string_view line, long long expected)
{
    std::string_view field;
    long long value;
    return Field(line, &field) && ParseWhole(field, &value) && value == expected;
}

bool RealField(std::string_view line, double expected)
{
    std::string_view field;
    double value;
    // Printed with eleven decimals, a value can be off by at most half of the last place, 0.5e-11.
    return Field(line, &field) && ParseReal(field, &value) && Near(value, expected, 0.5e-11);
}

// "#n\ta=..\tb=..\tc=..\td=..\ti=..\tr=..", with the table's values of the set.
bool RowLine(std::string_view line, int row, const GearSet& set)
{
    static constexpr std::string_view kKeys[] = {"#", "a=", "b=", "c=", "d=", "i=", "r="};
    std::string_view parts[7];
    // Keys must come in this fixed order. The first six parts end at a tab, and the last runs to
    // the end of the line.
    for (int k = 0; k < 7; ++k) {
        if (line.substr(0, kKeys[k].size()) != kKeys[k]) return false;
        line.remove_prefix(kKeys[k].size());
        const std::size_t tab = k < 6 ? line.find('\t') : line.size();
        if (tab == std::string_view::npos) return false;
        parts[k] = line.substr(0, tab);
        line.remove_prefix(k < 6 ? tab + 1 : tab);
    }
    // Row numbers in the report count from one. The tooth counts are compared through int.
    const long long whole[5] = {row + 1, static_cast<int>(set.a), static_cast<int>(set.b), static_cast<int>(set.c),
                                static_cast<int>(set.d)};
    for (int k = 0; k < 5; ++k) {
        long long value;
        if (!ParseWhole(parts[k], &value) || value != whole[k]) return false;
    }
    // The table holds i with eleven decimals and r with eight; the report prints both with eleven.
    const double ratio = RealisedRatio(set.a, set.b, set.c, set.d);
    double i, r;
    // The bounds allow about one rounding at the table's decimals, eleven for i and eight for r,
    // plus a small margin for the reprint with eleven.
    return ParseReal(parts[5], &i) && Near(i, ratio, 1.01e-11) && ParseReal(parts[6], &r) &&
           Near(r, std::fabs(ratio - set.targetRatio), 0.51e-8);
}

bool WellFormed(const std::string& report, const SearchParams& p, bool english, const std::vector<GearSet>& sets)
{
    for (std::size_t at = 0; at < report.size(); ++at) {
        const auto byte = static_cast<unsigned char>(report[at]);
        if (!AllowedByte(byte, english)) return Fail("byte " + std::to_string(byte) + " at " + std::to_string(at));
        // CR and LF must appear only as CR LF pairs. A lone one anywhere fails.
        if (byte == '\r' && (at + 1 == report.size() || report[at + 1] != '\n')) return Fail("lone CR");
        if (byte == '\n' && (at == 0 || report[at - 1] != '\r')) return Fail("lone LF");
    }
    if (report.size() < 2 || report.compare(report.size() - 2, 2, "\r\n") != 0) return Fail("no final line end");

    const std::vector<std::string_view> lines = Lines(report);
    const std::size_t rows = sets.size();
    // Seventeen lines are fixed: fourteen from the banner through the rows heading, then two empty
    // lines and the count, plus one line per row.
    if (lines.size() != 17 + rows) return Fail("line count " + std::to_string(lines.size()));
    if (lines[0] != std::string("*** Zembix v1.0 ") + kPublisherNotice + " ***") return Fail("banner line 1");
    if (lines[1] != std::string("\t") + kPublisherWebAddress) return Fail("banner line 2");
    if (!lines[2].empty() || !lines[3].empty() || !Title(lines[4])) return Fail("heading");
    if (!RealField(lines[5], p.numeratorL) || !RealField(lines[6], p.denominatorM) ||
        !RealField(lines[7], p.targetRatio) || !WholeField(lines[8], p.decimalPlaces))
        return Fail("parameters");
    if (!Title(lines[9]) || lines[10].substr(0, 4) != "  - " || lines[11].substr(0, 4) != "  - " ||
        !WholeField(lines[10], p.minTeeth) || !WholeField(lines[11], p.maxTeeth) || !lines[12].empty() ||
        !Title(lines[13]))
        return Fail("tooth range");
    for (std::size_t row = 0; row < rows; ++row)
        if (!RowLine(lines[14 + row], static_cast<int>(row), sets[row])) return Fail("row " + std::to_string(row));
    // The count line shows foundCount even when it is negative, in which case no rows were
    // written.
    if (!lines[14 + rows].empty() || !lines[15 + rows].empty() || !WholeField(lines[16 + rows], p.foundCount))
        return Fail("count");
    return true;
}

int WholeNumber(FuzzBytes& in, int lo, int hi)
{
    // One time in eight this gives any 32-bit value, negatives included. Otherwise the value lies
    // in lo..hi.
    return (in.Byte() & 7) == 0 ? static_cast<int>(static_cast<std::uint32_t>(in.Bits(4)))
                                : static_cast<int>(in.Int(lo, hi));
}

double Real(FuzzBytes& in)
{
    // A quarter of the values are arbitrary doubles and a quarter are ratios, which can be
    // negative: -10..10000 over 1..1000. Half are small integers.
    switch (in.Byte() & 3) {
    case 0: return in.RawDouble();
    case 1: return static_cast<double>(in.Int(-10, 10000)) / static_cast<double>(in.Int(1, 1000));
    default: return static_cast<double>(in.Int(0, 255));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzBytes in(data, size);
    // One byte chooses the report's language. The next chooses a decimal comma, through the Polish
    // locale when it is installed, or else the C locale.
    const bool english = in.Byte() & 1;
    // The rows are formatted and read back under the same locale, as in the window.
    if ((in.Byte() & 1) == 0 || std::setlocale(LC_ALL, "pl_PL.UTF-8") == nullptr) std::setlocale(LC_ALL, "C");

    SearchParams params;
    params.numeratorL = Real(in);
    params.denominatorM = Real(in);
    // One time in four the target is an arbitrary double unrelated to L and M.
    params.targetRatio = (in.Byte() & 3) == 0 ? in.RawDouble() : TargetRatio(params.numeratorL, params.denominatorM);
    params.decimalPlaces = WholeNumber(in, 1, 10);
    params.minTeeth = WholeNumber(in, -5, 300);
    params.maxTeeth = WholeNumber(in, -5, 300);
    // One time in sixteen the count is made non-positive, so no rows are written. Otherwise 0..40
    // rows follow.
    params.foundCount = (in.Byte() & 15) == 0 ? -static_cast<int>(in.Int(0, 0x7FFFFFFF)) : static_cast<int>(in.Int(0, 40));

    MemoryTable table;
    TableRowWriter writer(table);
    std::vector<GearSet> sets;
    for (int row = 0; row < params.foundCount; ++row) {
        GearSet set;
        set.a = WholeNumber(in, -5, 300);
        set.b = WholeNumber(in, -5, 300);
        set.c = WholeNumber(in, -5, 300);
        set.d = WholeNumber(in, -5, 300);
        set.targetRatio = (in.Byte() & 7) == 0 ? in.RawDouble() : params.targetRatio;
        // The rows go into the table that BuildReport reads, and copies are kept in sets to check
        // each report line against.
        writer.WriteRow(row, set);
        sets.push_back(set);
    }

    const std::string report =
        BuildReport(params, english ? Language::English : Language::Polish, table);
    // On any fault the reason, the language, the locale and the whole report are printed before
    // aborting.
    if (!WellFormed(report, params, english, sets)) {
        std::fprintf(stderr, "malformed report (%s), %s, locale %s:\n%s\n", g_failure.c_str(),
                     english ? "English" : "Polish", std::setlocale(LC_ALL, nullptr), report.c_str());
        std::abort();
    }
    return 0;
}
