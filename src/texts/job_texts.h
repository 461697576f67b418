#pragma once

#include "job_words.h"
#include "language.h"

// The jobs' words in the given language, with the chart's.
JobWords JobWordsIn(Language language);

// One of them.
const char* JobText(JobWord word, Language language);
