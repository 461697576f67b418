/*
 * Writes the machines read from the file at path as JSON for the Json format; every other format
 * gets text for people in the given language, with numbers written with point.
 */
#include "machines_listing.h"

#include "job_texts.h"
#include "machine_sheet.h"

std::string WriteMachines(const std::vector<Machine>& machines, const std::string& path, OutputFormat format,
                          Language language, char point)
{
    if (format == OutputFormat::Json) return MachinesJson(machines, path);
    return MachinesText(machines, path, JobWordsIn(language), point);
}
