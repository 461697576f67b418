/*
 * Builds the Polish report expected from the L 30, M 71 search: the banner, the inputs with
 * decimal commas, the three found sets and their count, with every line ending in CR LF. The whole
 * UTF-8 text is then converted to Windows-1250, so the result can be compared byte for byte with a
 * saved file.
 */
#include "example_reports.h"

#include "cp1250.h"

// EnglishThreeSetReport is made from example_report_en.txt by CMake.

namespace {

const std::string kBanner =
    "*** Zembix v1.0 Copyright (C) 2026 the Zembix developers ***\r\n\thttps://zembix.example.org/\r\n";

}  // namespace

std::string PolishThreeSetReport()
{
    // One conversion covers both the banner and the body, and the tabs line the values up as
    // written. Set #3 checks out: i = (26/40)*(26/40) = 0.4225 and r = |0.4225 - 30/71| =
    // 0.00003521.
    return Utf8ToCp1250(kBanner +
                        "\r\n"
                        "\r\n"
                        "Obliczanie kół zmianowych przekładni dla następujących parametrów:\r\n"
                        "- Licznik (stała maszyny): \t\t30,00000000000\r\n"
                        "- Mianownik (liczba zębów): \t\t71,00000000000\r\n"
                        "- Przełożenie: \t\t\t0,42253521127\r\n"
                        "- Liczba miejsc znaczących: \t4\r\n"
                        "- Liczby zębów:\r\n"
                        "  - a,b,c,d min: \t\t\t20\r\n"
                        "  - a,b,c,d max: \t\t\t40\r\n"
                        "\r\n"
                        "Znalezione zestawy:\r\n"
                        "#1\ta=21\tb=34\tc=26\td=38\ti=0,42260061920\tr=0,00006541000\r\n"
                        "#2\ta=22\tb=37\tc=27\td=38\ti=0,42247510669\tr=0,00006010000\r\n"
                        "#3\ta=26\tb=40\tc=26\td=40\ti=0,42250000000\tr=0,00003521000\r\n"
                        "\r\n"
                        "\r\n"
                        "Liczba znalezionych zestawów: 3\r\n");
}
