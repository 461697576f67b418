#pragma once

#include <string>
#include <vector>

// The arguments after the program's name, as UTF-8 text. Windows hands them over
// as UTF-16 (wmain), so that every letter survives whatever the code page, and
// the same arguments are accepted as anywhere else.
std::vector<std::string> ProgramArguments(int argc, char* argv[]);
#ifdef _WIN32
std::vector<std::string> ProgramArguments(int argc, wchar_t* argv[]);
#endif
