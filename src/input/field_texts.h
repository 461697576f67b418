#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>

#include "advice_input_reader.h"
#include "chart_input_reader.h"
#include "helix_input_reader.h"
#include "job_input_problem.h"
#include "list_items.h"
#include "search_settings_reader.h"
#include "thread_input_reader.h"

// The texts of a job's fields as a front end has them, each under its field:
// zembix-cli's option values and a window's fields speak this one vocabulary,
// and each reader's texts are taken from it in one place (below).
class FieldTexts {
public:
    void Set(JobField field, std::string text) { m_texts[Place(field)] = std::move(text); }
    const std::optional<std::string>& Text(JobField field) const { return m_texts[Place(field)]; }

    ListLocale lists = ListLocale::Point;  // how the lists separate their items

private:
    static constexpr std::size_t Place(JobField field) { return static_cast<std::size_t>(field); }

    std::array<std::optional<std::string>, static_cast<std::size_t>(JobField::Machine) + 1> m_texts;
};

// What each reader reads of them.
JobSearchTexts SearchTextsOf(const FieldTexts& texts);
ChartInputTexts ChartTextsOf(const FieldTexts& texts);
ThreadJobTexts ThreadJobTextsOf(const FieldTexts& texts);
HelixJobTexts HelixJobTextsOf(const FieldTexts& texts);
AdviceJobTexts AdviceJobTextsOf(const FieldTexts& texts);
