#pragma once

#include <string>

// The shortest text that reads back as the same double ("24", "0.4225352112676056"),
// whole numbers written out in full ("100000", not "1e+05"),
// the same under every locale, with the decimal point given.
std::string ShortestNumber(double value, char decimalPoint = '.');
