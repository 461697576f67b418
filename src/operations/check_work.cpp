/*
 * Runs the check of one set or three-pair train and writes its result, either as one JSON object
 * or as lines for people. RunCheck fills work.check from work.inputs, so WriteCheck must come
 * after it, since both writers read work.check. Each writer copies the set, or the train when the
 * inputs hold one, and gives the copy the check's target ratio before writing it. A mounting entry
 * is written only when the inputs carry a clearance.
 */
#include "check_work.h"

#include "fixed_decimal.h"
#include "json_sets.h"
#include "json_trains.h"
#include "string_printf.h"
#include "table_rows.h"
#include "toolkit_texts.h"
#include "train_rows.h"
#include "train_texts.h"

namespace {

std::string CheckJson(const CheckWork& work)
{
    const SetCheck& check = work.check;
    // The set is copied so that the check's target ratio can be put into it without changing the
    // request.
    GearSet set = work.inputs.set;
    set.targetRatio = check.targetRatio;
    std::string text(1, '{');
    // When the inputs hold a train, the train's fields are written and the copied set is not used.
    if (work.inputs.train) {
        ThreePairTrain train = *work.inputs.train;
        train.targetRatio = check.targetRatio;
        AppendJsonTrainFields(text, train, check.exact);
    } else {
        AppendJsonSetFields(text, set, check.exact);
    }
    text += ",\"targetRatio\":";
    AppendJsonNumber(text, check.targetRatio);
    text += ",\"decimalPlaces\":" + std::to_string(check.decimalPlaces);
    text += check.accepted ? ",\"accepted\":true" : ",\"accepted\":false";
    text += ",\"placesMet\":" + std::to_string(check.placesMet);
    // The mount key appears only with a clearance; it is null when the check found neither a set
    // mounting nor a train mounting.
    if (work.inputs.clearance) {
        text += ",\"mount\":";
        if (check.mount) AppendJsonMounting(text, *check.mount);
        else if (check.trainMount) AppendJsonTrainMounting(text, *check.trainMount);
        else text += "null";
    }
    return text + "}\n";
}

// Lines for people, the numbers in the user's locale as the window shows them.
std::string CheckLines(const CheckWork& work, Language language)
{
    const SetCheck& check = work.check;
    auto text = [&](ToolkitTextId id) { return ToolkitText(id, language); };
    auto yesOrNo = [&](bool yes) { return text(yes ? ToolkitTextId::Yes : ToolkitTextId::No); };
    GearSet set = work.inputs.set;
    set.targetRatio = check.targetRatio;
    std::vector<std::string> cells;
    if (work.inputs.train) {
        ThreePairTrain train = *work.inputs.train;
        train.targetRatio = check.targetRatio;
        const TrainCells row = FormatTrainRowCells(0, train);
        // The row's first cell, made with 0 as the first argument, is left out, so the remaining
        // cells line up with the heading's counts.
        cells.assign(row.begin() + 1, row.end());
    } else {
        const RowCells row = FormatRowCells(0, set);
        cells.assign(row.begin() + 1, row.end());
    }
    // The counts, then i and r.
    std::string counts;
    // Every cell but the last two is joined with ", "; for example, cells {20, 40, 30, 50, i, r}
    // give "20, 40, 30, 50".
    for (size_t at = 0; at + 2 < cells.size(); ++at) counts += (at > 0 ? ", " : "") + cells[at];
    // The heading is a format string that takes the joined counts, with one heading for trains and
    // another for sets.
    const char* heading = work.inputs.train ? TrainText(TrainTextId::CheckTrain, language) : text(ToolkitTextId::CheckSet);
    std::string lines = StringPrintf(heading, counts.c_str()) + "\n";
    lines += "i = " + cells[cells.size() - 2] + "\n";
    lines += "r = " + cells.back() + "\n";
    lines += "L/M = " + FormatFixed(check.targetRatio, 11) + "\n";
    lines += StringPrintf(text(ToolkitTextId::CheckAccepted), check.decimalPlaces, yesOrNo(check.accepted)) + "\n";
    lines += StringPrintf(text(ToolkitTextId::CheckPlacesMet), check.placesMet) + "\n";
    lines += StringPrintf(text(ToolkitTextId::CheckExact), yesOrNo(check.exact)) + "\n";
    if (work.inputs.clearance) {
        const std::string way = check.mount        ? DescribeMounting(*check.mount)
                                : check.trainMount ? DescribeTrainMounting(*check.trainMount)
                                                   : text(ToolkitTextId::NoArrangement);
        // The clearance is passed to the format as an int, and the mounting text falls back to the
        // no-arrangement text when neither mounting was found.
        lines += StringPrintf(text(ToolkitTextId::CheckMounting), static_cast<int>(*work.inputs.clearance), way.c_str()) + "\n";
    }
    return lines;
}

}  // namespace

void RunCheck(CheckWork& work)
{
    work.check = CheckSet(work.inputs);
}

std::string WriteCheck(const CheckWork& work, OutputFormat format, Language language)
{
    return format == OutputFormat::Json ? CheckJson(work) : CheckLines(work, language);
}
