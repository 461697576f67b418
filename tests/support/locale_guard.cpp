/*
 * Switches the C locale to the first Polish name the system accepts, or to "C", and restores the
 * previous locale by name on destruction.
 */
#include "locale_guard.h"

#include <clocale>

// The old name is copied at once, because a later setlocale call may overwrite the returned text.
LocaleGuard::LocaleGuard(Kind kind) : m_previous(std::setlocale(LC_ALL, nullptr))
{
    // glibc names first, then the Windows runtime's.
    static const char* const kPolish[] = {"pl_PL.UTF-8", "pl_PL.utf8", "Polish_Poland.1250"};
    static const char* const kPoint[] = {"C"};
    if (kind == Kind::Polish) {
        for (const char* name : kPolish)
            if (std::setlocale(LC_ALL, name) != nullptr) {
                m_active = true;
                break;
            }
    } else {
        m_active = std::setlocale(LC_ALL, kPoint[0]) != nullptr;
    }
}

LocaleGuard::~LocaleGuard()
{
    std::setlocale(LC_ALL, m_previous.c_str());
}
