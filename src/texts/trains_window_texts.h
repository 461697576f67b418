#pragma once

#include "language.h"

// The gear-trains window's own texts: its controls and its states. Those marked so are printf-style.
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
    GearListLabel,
    PairsLabel,
    PlacesLabel,
    ClosestChoice,
    ClosestCountLabel,
    BestLabel,
    ClearanceChoice,
    ClearanceCountLabel,
    StartButton,
    CancelButton,
    AdviseButton,
    ResultsLabel,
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
};

const char* TrainsWindowText(TrainsText text, Language language);
