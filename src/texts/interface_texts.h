#pragma once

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
};

struct TextPair {
    const char* polish;
    const char* english;
};

// UTF-8 texts.
const TextPair& Texts(TextId id);
// The text in the language of the moment.
const char* Text(TextId id);
// The text in the given language (0 Polish, 1 English).
const char* Text(TextId id, int english);
