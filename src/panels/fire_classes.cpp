/*
 * Keeps an empty class apart from one of blanks only, which text_or_unset handles.
 */
#include "panels/fire_classes.h"

#include "model/labels.h"

namespace vd {

std::string fire_class_extra_label(std::string_view stored) {
    if (stored.empty()) return "-";
    return text_or_unset(stored);
}

}  // namespace vd
