/*
 * Defines the one SearchParams instance shared by the window and the worker.
 */
#include "search_params.h"

SearchParams g_params;
