#include "json/value.h"

namespace vd::json {

std::string Error::text() const {
    return message + " at line " + std::to_string(line) + " column " + std::to_string(column);
}

}  // namespace vd::json
