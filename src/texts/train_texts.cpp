/*
 * Holds the Polish and English texts for three-pair trains and closest-set charts in one table
 * indexed by TrainTextId; TrainText returns the English text for English and the Polish one for
 * any other language.
 */
#include "train_texts.h"

#include <array>

#include "text_table.h"

namespace {

constexpr std::array<NamedText<TrainTextId>, kTrainTextCount> kTrainTexts{{
    {TrainTextId::OutOfReachTwoPairs,
     "Żaden zestaw dwóch par nie zbliży się do L/M: koła dają przełożenia od %s do %s",
     "No set of two pairs can come near L/M: the gears make ratios from %s to %s"},
    {TrainTextId::OutOfReachThreePairs,
     "Żaden zestaw trzech par nie zbliży się do L/M: koła dają przełożenia od %s do %s",
     "No train of three pairs can come near L/M: the gears make ratios from %s to %s"},
    {TrainTextId::CheckTrain, "Zestaw a, b, c, d, e, f: %s", "Train a, b, c, d, e, f: %s"},
    {TrainTextId::ChartClosest, "najbliższe zestawy na każde M: %s", "closest sets per M: %s"},
}};
// Fails to compile if an entry leaves its identifier's place or lacks a text.
static_assert(EveryTextInBothLanguages(kTrainTexts));

}  // namespace

const char* TrainText(TrainTextId id, Language language)
{
    return TextIn(kTrainTexts[static_cast<std::size_t>(id)], language);
}
