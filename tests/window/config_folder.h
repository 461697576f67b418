#pragma once

#include <string>

// While it lives, the user's configuration folder (%APPDATA%) is folder, so
// that the machines file a window reads and writes is the test's own.
class ConfigFolder {
public:
    explicit ConfigFolder(const std::string& folder);
    ~ConfigFolder();
    ConfigFolder(const ConfigFolder&) = delete;
    ConfigFolder& operator=(const ConfigFolder&) = delete;

    // The machines file the windows use, and a way to put bytes into it.
    std::string MachinesPath() const { return m_folder + "\\Zembix\\machines.json"; }
    void WriteMachines(const char* bytes) const;

private:
    std::string m_folder;
    bool m_hadBefore = false;
    std::wstring m_before;
};
