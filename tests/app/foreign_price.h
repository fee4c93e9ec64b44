// An own price kept under the French text of a material row, as a project
// saved while the program ran in French holds it: the tests of opening and
// restoring check that it moves to the row's Dutch key.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "lang/language_files.h"
#include "material/material_rows.h"
#include "model/project.h"

namespace vd::testing {

struct ForeignPrice {
    std::string french;  // the key the project holds the price under
    std::string dutch;   // the key it belongs under
};

// Gives `p` an own price of 30 / 20 under the French text of one of its
// material rows. `p` needs a row whose French text differs from its key.
inline ForeignPrice add_price_under_french_text(Project& p) {
    ForeignPrice keys;
    EXPECT_TRUE(set_language("fr"));
    for (const MaterialRow& row : material_rows_build(p)) {
        if (row.description != row.price_key) keys = ForeignPrice{row.description, row.price_key};
    }
    EXPECT_TRUE(set_language("nl"));
    EXPECT_FALSE(keys.french.empty());
    p.prices[keys.french] = PricePair{30.0f, 20.0f};
    return keys;
}

}  // namespace vd::testing
