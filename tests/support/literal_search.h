#pragma once

#include "gear_search.h"

// The search as four plain nested loops, every combination examined one by one:
// the reference that the shipped engine must match hook call for hook call.
SearchOutcome RunLiteralGearSetSearch(SearchParams& params, SearchHooks& hooks);
