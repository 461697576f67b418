#pragma once

#include <cstddef>

#include "language.h"

// The interface language: 0 Polish, 1 English. Polish at every start; only the
// language switch changes it. Every text is picked by it when it is shown.
extern int g_english;

// Every language-dependent text of the main window.
enum class TextId {
    QuitButton,
    SaveButton,
    DecimalsLabel,
    LanguageText,
    DenominatorLabel,
    InputGroup,
    NumeratorLabel,
    MainGroup,
    LowestLabel,
    HighestLabel,
    AboutText,
    StatusIdle,
    StatusSearching,
    StatusDone,  // printf-style, %d = the number of sets found
    StartButton,
    CancelButton,
    DenominatorRejected,
    LowestRejected,
    CannotCreateReport,  // printf-style, %s = the file's full path
    ReportIncomplete,    // printf-style, %s = the file's full path
    HelpFailed,
    NumeratorRejected,
    LowestTooLarge,
    HighestTooLarge,
    HighestTooSmall,
    // The results table's context menu; '&' marks the access key, a tab the shortcut.
    CopyMenu,
    SelectAllMenu,
    SortByDeviationMenu,
    ChartMenu,  // the system menu's too
    SaveMenu,
    // The change-gear chart window; '&' marks the access keys.
    ChartCaption,
    ChartNumeratorLabel,
    ChartDenominatorsLabel,
    ChartGearsGroup,
    ChartRangeChoice,
    ChartFromLabel,
    ChartToLabel,
    ChartOwnedChoice,
    ChartGearListLabel,
    ChartPlacesLabel,
    ChartBestLabel,
    ChartClearanceChoice,
    ChartTeethLabel,
    ChartStartButton,
    ChartCancelButton,
    ChartResultsLabel,
    ChartCopyButton,
    ChartSaveCsvButton,
    ChartSaveHtmlButton,
    ChartCloseButton,
    // The chart's last two columns and the words of its last.
    ChartSetsHeading,
    ChartExactHeading,
    ChartYes,
    ChartNo,
    // printf-style: the rows done, the rows in all
    ChartStatusRunning,
    // printf-style: the rows
    ChartStatusDone,
    // printf-style: the rows done, the rows in all
    ChartStatusCancelled,
    // The list of M refused; %s is the item at fault.
    DenominatorsEmpty,
    DenominatorsEmptyItem,
    DenominatorsNotANumber,
    DenominatorsOutOfRange,
    DenominatorsNotPositive,
    DenominatorsReversed,
    DenominatorsTooMany,
    // The list of gears refused; %s is the item at fault.
    GearsEmpty,
    GearsEmptyItem,
    GearsMalformed,
    GearsTooLarge,
    GearsBelowOne,
    GearsNoGears,
    GearsReversed,
    GearsTooMany,
    // The other fields of the chart window refused.
    ChartLowestRejected,
    ChartHighestRejected,
    ChartRangeTooLarge,
    ChartPlacesRejected,
    ChartBestRejected,
    ChartClearanceRejected,
    // The save dialog's file types: "Name|pattern|...||".
    ChartCsvFilter,
    ChartHtmlFilter,
    ChartHighestBelowLowest,
    // More of the chart's list: the exact sets of an M, how its set is mounted,
    // and why an M can have no exact set.
    ChartExactCountHeading,
    ChartMountHeading,
    ChartNoteHeading,
    ChartClosestRejected,
};
// Counted from the last identifier: a new one goes above it, or this follows it.
inline constexpr std::size_t kTextCount = static_cast<std::size_t>(TextId::ChartClosestRejected) + 1;

// The window's language, g_english, as the one language type of the portable code.
Language WindowLanguage();

// UTF-8 texts: in the window's language, or in the one given.
const char* Text(TextId id);
const char* Text(TextId id, Language language);
