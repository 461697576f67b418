#include "job_texts.h"

#include <array>
#include <cstddef>

#include "interface_texts.h"
#include "toolkit_texts.h"

namespace {

constexpr std::size_t kJobWords = static_cast<std::size_t>(JobWord::Cancelled) + 1;

constexpr std::array<TextPair, kJobWords> kJobTexts{{
    {"Koła zmianowe do gwintów", "Change gears for threads"},
    {"śruba pociągowa: skok %s mm", "leadscrew: lead %s mm"},
    {"śruba pociągowa: %s zwojów na cal (skok %s mm)", "leadscrew: %s TPI (lead %s mm)"},
    {"przełożenie stałe: %s", "fixed ratio: %s"},
    {"liczba zwojów: %s", "starts: %s"},
    {"błąd na długości %s mm", "error over %s mm"},
    {"gwint", "thread"},
    {"skok [mm]", "lead [mm]"},
    {"błąd [mm]", "error [mm]"},
    {"%s zw./cal", "%s TPI"},
    {"i = t", "i = t"},
    {"żaden zestaw nie może być dokładny: przełożenie zawiera π i jest niewymierne",
     "no set can be exact: the ratio holds π and is irrational"},
    {"żaden zestaw nie może być dokładny: przełożenie zawiera sinus kąta β i jest niewymierne",
     "no set can be exact: the ratio holds the sine of β and is irrational"},
    {"żaden zestaw nie może być dokładny: liczba pierwsza %s nie dzieli żadnej z dostępnych liczb zębów",
     "no set can be exact: the prime %s divides none of the available tooth counts"},
    {"żaden zestaw nie może być dokładny: liczby pierwsze %s nie dzielą żadnej z dostępnych liczb zębów",
     "no set can be exact: the primes %s divide none of the available tooth counts"},
    {"Koła mechanizmu różnicowego do kół o zębach skośnych", "Differential change gears for helical gears"},
    {"stała mechanizmu różnicowego C = %s; moduł normalny mn = %s mm; kąt pochylenia β = %s° (%s)",
     "differential constant C = %s; normal module mn = %s mm; helix angle β = %s° (%s)"},
    {"liczba zębów z = %s (skok linii śrubowej %s mm)", "teeth z = %s (helix lead %s mm)"},
    {"β = 30°: sin β = 1/2, przełożenie jest wymierne", "β = 30°: sin β = 1/2, the ratio is a fraction"},
    {"β′ [°]", "β′ [°]"},
    {"β′", "β′"},
    {"błąd β [″]", "β error [″]"},
    {"Które koła dokupić", "Which gears to buy"},
    {"koła do wyboru: %s; dokupić: %s", "candidates: %s; to buy: %s"},
    {"Z posiadanymi kołami: dokładnych zadań %s, dopuszczalnych %s, wszystkich %s",
     "With the gears owned: %s jobs exact, %s acceptable, of %s"},
    {"koła", "gears"},
    {"dokładnych", "exact"},
    {"dopuszczalnych", "acceptable"},
    {"zyskują", "gains"},
    {"dokładne: %s", "exact: %s"},
    {"dopuszczalne: %s", "acceptable: %s"},
    {"Żadne koło do wyboru nie poprawia żadnego zadania", "No candidate improves any job"},
    {"Przerwano: pokazano tylko to, co obliczono wcześniej", "Cancelled: only what was done before is shown"},
}};

}  // namespace

const char* JobText(JobWord word, Language language)
{
    const TextPair& pair = kJobTexts[static_cast<std::size_t>(word)];
    return language == Language::English ? pair.english : pair.polish;
}

JobWords JobWordsIn(Language language)
{
    return JobWords{[language](JobWord word) { return JobText(word, language); },
                    ChartTextsIn(language == Language::English ? 1 : 0)};
}
