#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <variant>

#include "chart_window_texts.h"
#include "interface_texts.h"
#include "job_input_problem.h"
#include "machine_field_texts.h"

// When a field of the chart window is read: always, or as the choices of the
// gears, of the closest sets and of a clearance say; the fields a choice
// leaves out are greyed, but the clearance's count.
enum class ChartFieldUse { Always, Range, Owned, Places, Closest, Clearance };

// How a field's text is read: a decimal without the blanks around it, a whole
// number without them and a leading '+' (the main window's leniency), or a
// list as typed.
enum class ChartFieldKind { Number, Count, List };

// How a field is remembered for the next chart: not at all (the main window
// or the machine gives it), as a list that reads, or as a whole number from
// least to most.
enum class ChartRemembered { None, List, Count };

// One field of the chart window, described once: its control and label, the
// label's text, the reader's field it feeds, how it is read and remembered,
// when it is read and what a machine fills into it.
struct ChartFormField {
    int control;
    int label;
    std::variant<TextId, ChartWindowTextId> labelText;
    JobField field;
    ChartFieldKind kind;
    ChartFieldUse use;
    const char* key;  // null: not remembered
    ChartRemembered remembered;
    std::int32_t least, most, fallback;  // of a count remembered
    std::optional<std::string> MachineFieldTexts::*machine;  // null: no machine fills it
};

// The fields in the window's order.
std::span<const ChartFormField> ChartForm();

// The place in ChartForm() of the field that field names; nullopt for the
// choices (two or three pairs).
std::optional<std::size_t> ChartFormPlaceOf(JobField field);

// A label's text in language.
const char* ChartLabelText(const ChartFormField& field, Language language);
