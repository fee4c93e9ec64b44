/*
 * Passes one list as both values and labels, because a class is stored as its text.
 */
#include "panels/fire_class_combo.h"

#include "panels/fire_classes.h"
#include "panels/property_row.h"

namespace vd {

bool fire_class_combo(std::string_view id, std::string& value) {
    return combo_value(id, value, kFireClasses, kFireClasses, fire_class_extra_label(value));
}

}  // namespace vd
