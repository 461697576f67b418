#include "train_texts.h"

#include <array>
#include <cstddef>

#include "interface_texts.h"

namespace {

constexpr std::array<TextPair, static_cast<std::size_t>(TrainTextId::Count)> kTrainTexts{{
    {"Żaden zestaw dwóch par nie zbliży się do L/M: koła dają przełożenia od %s do %s",
     "No set of two pairs can come near L/M: the gears make ratios from %s to %s"},
    {"Żaden zestaw trzech par nie zbliży się do L/M: koła dają przełożenia od %s do %s",
     "No train of three pairs can come near L/M: the gears make ratios from %s to %s"},
    {"Zestaw a, b, c, d, e, f: %s", "Train a, b, c, d, e, f: %s"},
    {"najbliższe zestawy na każde M: %s", "closest sets per M: %s"},
}};

}  // namespace

const char* TrainText(TrainTextId id, int english)
{
    const TextPair& pair = kTrainTexts[static_cast<std::size_t>(id)];
    return english == 1 ? pair.english : pair.polish;
}
