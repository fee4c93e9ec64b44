// The drop-down of a cable's fire reaction class, for the circuit editor
// (id "k_fire") and the supply and board editors ("s_ff").
#pragma once

#include <string>
#include <string_view>

namespace vd {

// Shows the seven classes, and a stored text that is none of them as an
// extra first entry that changes nothing when picked. True when the user
// picked a class other than `value`, which then holds it; otherwise false
// and `value` untouched.
bool fire_class_combo(std::string_view id, std::string& value);

}  // namespace vd
