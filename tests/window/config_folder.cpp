/*
 * Points %APPDATA% at a test folder while the object lives and puts back the earlier value, or no
 * value, when it is destroyed; WriteMachines fills the machines file under that folder.
 */
#include "config_folder.h"

#include <windows.h>

#include "temp_folder.h"
#include "utf16.h"

ConfigFolder::ConfigFolder(const std::string& folder) : m_folder(folder)
{
    const DWORD size = ::GetEnvironmentVariableW(L"APPDATA", nullptr, 0);
    m_hadBefore = size != 0;
    if (m_hadBefore) {
        m_before.resize(size);
        // The first call gives the size including the terminator, and the second gives the
        // characters copied without it, so the string ends up with no trailing terminator.
        m_before.resize(::GetEnvironmentVariableW(L"APPDATA", m_before.data(), size));
    }
    ::SetEnvironmentVariableW(L"APPDATA", Utf8ToUtf16(folder).c_str());
}

ConfigFolder::~ConfigFolder()
{
    ::SetEnvironmentVariableW(L"APPDATA", m_hadBefore ? m_before.c_str() : nullptr);
}

void ConfigFolder::WriteMachines(const char* bytes) const
{
    ::CreateDirectoryW(Utf8ToUtf16(m_folder).c_str(), nullptr);
    ::CreateDirectoryW(Utf8ToUtf16(m_folder + "\\Zembix").c_str(), nullptr);
    WriteFileBytes(MachinesPath(), bytes);
}
