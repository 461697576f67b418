#include "console.h"

#include <windows.h>
#include <io.h>

#include <cstdio>

bool StderrIsTerminal()
{
    return _isatty(_fileno(stderr)) != 0;
}

Utf8ConsoleOutput::Utf8ConsoleOutput()
{
    DWORD mode = 0;
    if (!GetConsoleMode(GetStdHandle(STD_OUTPUT_HANDLE), &mode)) return;  // redirected: bytes pass as they are
    const UINT current = GetConsoleOutputCP();
    // The code page belongs to the console, not to this process: give it back.
    if (current != CP_UTF8 && SetConsoleOutputCP(CP_UTF8)) m_previousCodePage = current;
}

Utf8ConsoleOutput::~Utf8ConsoleOutput()
{
    if (m_previousCodePage != 0) SetConsoleOutputCP(m_previousCodePage);
}
