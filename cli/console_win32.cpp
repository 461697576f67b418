/*
 * Tells whether standard error is a console, using the C runtime's _isatty.
 */
#include "console.h"

#include <io.h>

#include <cstdio>

bool StderrIsTerminal()
{
    return _isatty(_fileno(stderr)) != 0;
}
