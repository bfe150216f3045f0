#pragma once
// Numbers as text the same in every locale: fixed decimals, and whole numbers with a comma
// between thousands as the program's readouts write feet.

#include <string>

// `value` with `decimals` places after the point; minus zero is written as zero.
std::string Decimal(double value, int decimals);

// `value` rounded to a whole number, thousands apart by commas: "14,494", "-1,250".
std::string Grouped(double value);
