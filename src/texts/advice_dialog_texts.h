#pragma once

#include "language.h"

// The texts of the small dialog that asks what to buy before the gear-trains
// window ranks the gears; '&' marks the access keys.
enum class AdviceDialogText {
    Caption,
    BuyLabel,
    OneGear,
    TwoGears,
    CandidatesLabel,
    OkButton,
    CancelButton,
};

const char* AdviceDialogTextIn(AdviceDialogText text, Language language);
