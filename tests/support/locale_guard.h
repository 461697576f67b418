#pragma once

#include <string>

// Switches the C locale for one test and restores it afterwards.
class LocaleGuard {
public:
    enum class Kind { DecimalPoint, Polish };
    explicit LocaleGuard(Kind kind);
    ~LocaleGuard();
    LocaleGuard(const LocaleGuard&) = delete;
    LocaleGuard& operator=(const LocaleGuard&) = delete;
    // False when the system has no such locale (the install script generates it).
    bool Active() const { return m_active; }

private:
    std::string m_previous;
    bool m_active = false;
};
