#pragma once

#include <string>

// Makes the folder that holds the file at utf8Path, with every folder above it
// that is missing, so that a first save into the user's configuration folder
// finds its place. False, with the system's words in cause, when one cannot be
// made; folders that are already there are left as they are.
bool CreateFolderOf(const std::string& utf8Path, std::string& cause);
