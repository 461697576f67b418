#pragma once

#include <string>

// Numbers written the same under every locale, with the decimal point given.

// The shortest text that reads back as the same double ("24", "0.4225352112676056").
std::string ShortestNumber(double value, char decimalPoint = '.');

// Fixed notation with the given number of decimals, correctly rounded (the
// digits the C runtime's "%.*f" prints).
std::string FixedNumber(double value, int decimals, char decimalPoint = '.');

// A JSON number in its shortest form; null for an infinity or NaN, which JSON lacks.
std::string JsonNumber(double value);
