#pragma once

#include "language.h"

// The gear-trains window's own texts: its controls, its states and what it
// says of the inputs the job readers leave to it. Those marked so are printf-style.
enum class TrainsText {
    Menu,
    Caption,
    JobGroup,
    IndexChoice,
    ThreadChoice,
    HelixChoice,
    NumeratorLabel,
    DenominatorsLabel,
    KindLabel,
    KindPitch,
    KindTpi,
    KindModule,
    KindDp,
    SizesLabel,
    LeadscrewLabel,
    UnitLabel,
    UnitMm,
    UnitTpi,
    FixedLabel,
    LengthLabel,
    ConstantLabel,
    ModuleLabel,
    AngleLabel,
    StartsLabel,
    TeethLabel,
    GearsGroup,
    RangeChoice,
    FromLabel,
    ToLabel,
    OwnedChoice,
    PairsLabel,
    PlacesLabel,
    ClosestChoice,
    BestLabel,
    ClearanceChoice,
    StartButton,
    CancelButton,
    AdviseButton,
    CopyButton,
    SaveCsvButton,
    SaveHtmlButton,
    CloseButton,
    StatusIdle,
    StatusRunning,     // %d: jobs done, %d: jobs in all
    StatusDone,        // %d: jobs
    StatusCancelled,   // %d: jobs done, %d: jobs in all
    StatusAdviceDone,  // %d: candidates listed
    StatusAdviceCancelled,
    NotANumber,        // %s: the field, %s: the text
    NotPositive,       // %s: the field, %s: the text
    NotWhole,          // %s: the field, %s: the text, %d: the least
    EmptyList,         // %s: the field
    ListItem,          // %s: the field, %s: the item
    AngleRejected,     // %s: the text
    ThreePairsRefused,
    ClosestRefused,
    HelixAdviceRefused,
    AdviceGearsTooMany,  // %d: the most tooth counts
};

const char* TrainsWindowText(TrainsText text, Language language);
