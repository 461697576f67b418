#pragma once

// True when standard error is a terminal (a console window on Windows).
bool StderrIsTerminal();

// While it lives, a console shows the UTF-8 text written to standard output
// correctly (Windows consoles use an OEM code page); elsewhere it does nothing.
class Utf8ConsoleOutput {
public:
    Utf8ConsoleOutput();
    ~Utf8ConsoleOutput();
    Utf8ConsoleOutput(const Utf8ConsoleOutput&) = delete;
    Utf8ConsoleOutput& operator=(const Utf8ConsoleOutput&) = delete;

#ifdef _WIN32
private:
    unsigned m_previousCodePage = 0;
#endif
};
