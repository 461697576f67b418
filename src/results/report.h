#pragma once

#include <string>

#include "language.h"
#include "search_params.h"
#include "table_rows.h"

// The report's bytes: a banner, the search's parameters from params, one line per
// table row (its cell texts read back with atoi and atof under the current
// locale, for rows 0 .. foundCount - 1) and the count. Windows-1250, CR LF line
// ends, no byte-order mark.
std::string BuildReport(const SearchParams& params, Language language, const TableReader& table);
