/*
 * Holds the advice dialog's texts in Polish and English and hands out one by identifier and
 * language.
 */
#include "advice_dialog_texts.h"

#include <array>
#include <cstddef>

#include "text_table.h"

namespace {

// Counted from CancelButton, the last identifier. The table is indexed by the identifier's value,
// so its entries keep the enumeration's order.
constexpr std::size_t kAdviceDialogTexts = static_cast<std::size_t>(AdviceDialogText::CancelButton) + 1;

// OK and Cancel are Enter and Esc.
constexpr std::array<NamedText<AdviceDialogText>, kAdviceDialogTexts> kTexts{{
    {AdviceDialogText::Caption, "Które koło dokupić?", "Which gear to buy?"},
    {AdviceDialogText::BuyLabel, "Dokupić:", "Buy:"},
    {AdviceDialogText::OneGear, "&jedno koło", "&one gear"},
    {AdviceDialogText::TwoGears, "&dwa koła", "&two gears"},
    {AdviceDialogText::CandidatesLabel, "&Koła do wyboru (od..do):", "&Candidates (from..to):"},
    {AdviceDialogText::OkButton, "OK", "OK"},
    {AdviceDialogText::CancelButton, "Anuluj", "Cancel"},
}};
static_assert(EveryTextInBothLanguages(kTexts));

}  // namespace

const char* AdviceDialogTextIn(AdviceDialogText text, Language language)
{
    return TextIn(kTexts[static_cast<std::size_t>(text)], language);
}
