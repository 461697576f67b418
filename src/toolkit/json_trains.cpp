/*
 * Writes three-pair trains as JSON, appending to the caller's string as the two-pair writers do.
 * AppendJsonTrain puts braces round the fields and adds the six-count mount array only when the
 * found train has an arrangement.
 */
#include "json_trains.h"

#include <cmath>

#include "json_sets.h"

void AppendJsonTrainFields(std::string& text, const ThreePairTrain& train, bool exact)
{
    // Computed once, so i and r come from the same value. For example, a ratio of 0.5 against a
    // target of 0.48 gives an r of about 0.02.
    const double ratio = TrainRatio(train);
    // The first name has no comma, so the object opens with a field.
    const char* names[] = {"\"a\":", ",\"b\":", ",\"c\":", ",\"d\":", ",\"e\":", ",\"f\":"};
    const double teeth[] = {train.a, train.b, train.c, train.d, train.e, train.f};
    for (int at = 0; at < 6; ++at) {
        text += names[at];
        AppendJsonNumber(text, teeth[at]);
    }
    text += ",\"i\":";
    AppendJsonNumber(text, ratio);
    text += ",\"r\":";
    AppendJsonNumber(text, std::fabs(ratio - train.targetRatio));
    text += exact ? ",\"exact\":true" : ",\"exact\":false";
}

void AppendJsonTrainMounting(std::string& text, const TrainMounting& way)
{
    char separator = '[';
    for (const std::int32_t teeth : {way.x1, way.y1, way.x2, way.y2, way.x3, way.y3}) {
        text += separator;
        text += std::to_string(teeth);
        separator = ',';
    }
    text += ']';
}

void AppendJsonTrain(std::string& text, const FoundTrain& found)
{
    text += '{';
    AppendJsonTrainFields(text, found.set, found.exact);
    if (found.mount) {
        text += ",\"mount\":";
        AppendJsonTrainMounting(text, *found.mount);
    }
    text += '}';
}
