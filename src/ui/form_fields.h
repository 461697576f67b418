#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "dialog.h"
#include "machine_field_texts.h"

// What a window's form table drives the same way in every window: each row
// has a control, a label and the machine's text it takes (or null).

// Binds each row's control and label to fields and labels, in the table's order.
template <class Row>
void BindForm(CDataExchange* pDX, std::span<const Row> form, std::vector<CWnd>& fields, std::vector<CWnd>& labels)
{
    for (std::size_t place = 0; place < form.size(); ++place) {
        DDX_Control(pDX, form[place].control, fields[place]);
        DDX_Control(pDX, form[place].label, labels[place]);
    }
}

// Shows in each field what the machine has for it; the others keep what was typed.
template <class Row>
void ShowMachineTexts(std::span<const Row> form, std::vector<CWnd>& fields, const MachineFieldTexts& texts)
{
    for (std::size_t place = 0; place < form.size(); ++place)
        if (form[place].machine != nullptr)
            if (const std::optional<std::string>& text = texts.*form[place].machine) fields[place].SetWindowText(*text);
}
