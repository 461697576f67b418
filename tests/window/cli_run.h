#pragma once

#include <windows.h>

#include <string>

// zembix-cli.exe run from a window test: its output (standard output and
// error together, kept in outputPath) and its exit code.
struct CliRun {
    DWORD exitCode = 0;
    std::string out;
};

CliRun RunCli(const std::wstring& arguments, const std::string& outputPath);
