#pragma once

#include "command_line.h"

// The text of zembix-cli COMMAND --help for a job command.
const char* JobUsageText(Command command);
