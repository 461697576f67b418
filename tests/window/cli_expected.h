#pragma once

#include <string>

// The files zembix-cli's cases hold its output to, kept with LF line ends.

// The path of such a file (by its name).
std::string CliExpectedPath(const std::string& file);
// Its bytes as zembix-cli.exe writes them into a file, and a window saves
// them: with CR LF.
std::string CliExpectedWindowsBytes(const std::string& file);
