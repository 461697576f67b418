#include "check_command.h"

#include "fixed_decimal.h"
#include "json_sets.h"
#include "report_language.h"
#include "set_check.h"
#include "string_printf.h"
#include "table_rows.h"
#include "toolkit_texts.h"

namespace {

std::string CheckJson(const CliOptions& options, const SetCheck& check)
{
    GearSet set = options.set;
    set.targetRatio = check.targetRatio;
    std::string text(1, '{');
    AppendJsonSetFields(text, set, check.exact);
    text += ",\"targetRatio\":";
    AppendJsonNumber(text, check.targetRatio);
    text += ",\"decimalPlaces\":" + std::to_string(check.decimalPlaces);
    text += check.accepted ? ",\"accepted\":true" : ",\"accepted\":false";
    text += ",\"placesMet\":" + std::to_string(check.placesMet);
    if (options.clearance) {
        text += ",\"mount\":";
        if (check.mount) AppendJsonMounting(text, *check.mount);
        else text += "null";
    }
    return text + "}\n";
}

// Lines for people, the numbers in the user's locale as the window shows them.
std::string CheckLines(const CliOptions& options, const SetCheck& check, Language language)
{
    auto text = [&](ToolkitTextId id) { return ToolkitText(id, language); };
    auto yesOrNo = [&](bool yes) { return text(yes ? ToolkitTextId::Yes : ToolkitTextId::No); };
    GearSet set = options.set;
    set.targetRatio = check.targetRatio;
    const RowCells cells = FormatRowCells(0, set);
    const std::string counts = cells[1] + ", " + cells[2] + ", " + cells[3] + ", " + cells[4];
    std::string lines = StringPrintf(text(ToolkitTextId::CheckSet), counts.c_str()) + "\n";
    lines += "i = " + cells[5] + "\n";
    lines += "r = " + cells[6] + "\n";
    lines += "L/M = " + FormatFixed(check.targetRatio, 11) + "\n";
    lines += StringPrintf(text(ToolkitTextId::CheckAccepted), check.decimalPlaces, yesOrNo(check.accepted)) + "\n";
    lines += StringPrintf(text(ToolkitTextId::CheckPlacesMet), check.placesMet) + "\n";
    lines += StringPrintf(text(ToolkitTextId::CheckExact), yesOrNo(check.exact)) + "\n";
    if (options.clearance) {
        const std::string way = check.mount ? DescribeMounting(*check.mount) : text(ToolkitTextId::NoArrangement);
        lines += StringPrintf(text(ToolkitTextId::CheckMounting), static_cast<int>(*options.clearance), way.c_str()) + "\n";
    }
    return lines;
}

}  // namespace

int RunCheckCommand(const CliOptions& options, const CommandStreams& streams)
{
    const CheckInputs inputs{TypedNumber{options.search.numeratorL, *options.exactL},
                             TypedNumber{options.search.denominatorM, *options.exactM}, options.set,
                             options.search.decimalPlaces, options.clearance};
    const SetCheck check = CheckSet(inputs);
    if (options.format == OutputFormat::Json) {
        streams.out << CheckJson(options, check);
    } else {
        const Language language = options.language.value_or(UserLanguage());
        streams.out << CheckLines(options, check, language);
    }
    streams.out.flush();
    return kExitSuccess;
}
