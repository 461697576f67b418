/*
 * Collects the arguments after the program's name as UTF-8 strings, converting each one from
 * UTF-16 on Windows.
 */
#include "program_arguments.h"

#ifdef _WIN32
#include "utf16.h"
#endif

std::vector<std::string> ProgramArguments(int argc, char* argv[])
{
    // With argc 0 the range is empty instead of starting past the end.
    return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
}

#ifdef _WIN32
std::vector<std::string> ProgramArguments(int argc, wchar_t* argv[])
{
    std::vector<std::string> arguments;
    for (int at = 1; at < argc; ++at) arguments.push_back(Utf16ToUtf8(argv[at]));
    return arguments;
}
#endif
