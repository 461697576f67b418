#pragma once

#include <optional>
#include <span>
#include <string>

#include "job_input_problem.h"
#include "machine_field_texts.h"
#include "trains_window_texts.h"

// When a field of the gear-trains window takes input: always, for one job, or
// as the gears' and the closest sets' choices say.
enum class TrainsFieldUse { Always, Index, Thread, Helix, Range, Owned, Places, Closest };

// How a field's text is read: a number without the blanks around it, a list
// as typed, or a drop-down list's entry.
enum class TrainsFieldKind { Number, List, Choice };

// One field of the gear-trains window, described once: its control and label,
// how a refusal names it, the reader's field it feeds, the key it is remembered
// by and its text when nothing is remembered, when it takes input and what a
// machine fills into it.
struct TrainsFormField {
    int control;
    int label;
    TrainsText labelText;
    TrainsText name;  // the label, or the choice that turns the field on
    std::optional<JobField> field;
    TrainsFieldKind kind;
    const char* key;
    const char* remembered;  // what the key gives when nothing is stored (a choice: its first entry)
    TrainsFieldUse use;
    std::optional<std::string> MachineFieldTexts::*machine;  // null: no machine fills it
};

// The fields in the window's order.
std::span<const TrainsFormField> TrainsForm();

// The place in TrainsForm() of the field that field names; nullopt for the
// fields the form has none for (what to buy is asked by the advice dialog).
// A thread's sizes are one field whatever their kind, and so is the
// leadscrew in either unit; a module is a thread's size unless the job is a
// helical gear.
std::optional<std::size_t> TrainsFormPlaceOf(JobField field, bool helix);
