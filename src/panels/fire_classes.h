// The fire reaction classes of cables (CPR) that the editors offer, and the
// label of a stored class that is none of them.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace vd {

// In list order. A cable's class is stored as its text; empty means none.
inline constexpr std::array<std::string_view, 7> kFireClasses = {"Aca", "B1ca", "B2ca", "Cca", "Dca", "Eca", "Fca"};

// The label a fire-class list shows first for a stored class it lacks: "-"
// for an empty class, "(niet ingevuld)" for blanks only, else the text
// itself (compared exactly, so "cca" is not "Cca").
std::string fire_class_extra_label(std::string_view stored);

}  // namespace vd
