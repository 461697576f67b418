#pragma once

#include <functional>
#include <string>
#include <string_view>

class CWnd;

// Asks the user for a file with the system's save dialog (owned by owner, the
// main window when null) and replaces it whole with bytes(), never truncating an
// existing file; a failure is told in a message box in the language shown.
// filter is written "Name|pattern|...||".
void SaveToChosenFile(CWnd* owner, std::string_view defaultExtension, std::string_view fileName,
                      std::string_view filter, const std::function<std::string()>& bytes);
