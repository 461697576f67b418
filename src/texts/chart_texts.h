#pragma once

#include "chart_writers.h"

// The printable change-gear chart's texts in Polish (0) or English (1): the
// window and the command line write the same bytes for the same inputs.
const ChartTexts& PrintableChartTexts(int english);
