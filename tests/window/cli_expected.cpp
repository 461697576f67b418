/*
 * Finds the expected-output files and rebuilds their bytes with CR LF line ends.
 */
#include "cli_expected.h"

#include "temp_folder.h"

std::string CliExpectedPath(const std::string& file)
{
    return std::string(ZEMBIX_CLI_EXPECTED) + file;
}

std::string CliExpectedWindowsBytes(const std::string& file)
{
    std::string windows;
    // Each LF becomes CR LF; other bytes pass unchanged.
    for (const char byte : ReadFileBytes(CliExpectedPath(file))) windows += byte == '\n' ? std::string("\r\n") : std::string(1, byte);
    return windows;
}
