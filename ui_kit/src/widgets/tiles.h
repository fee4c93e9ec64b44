// Picking one of several things by clicking a painted shape: the large
// title card, the option row, the choice chip and the step bar. They share
// the selected / hovered / idle looks.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "widgets/response.h"

namespace vd::kit {

Response title_card(std::string_view glyph, std::string_view title, std::string_view description, bool selected,
                    float width, float height);
Response option_row(std::string_view glyph, std::string_view text, bool selected, float width);
Response choice_chip(std::string_view text, bool selected);

enum class StepState : std::uint8_t { Plain, Done, Count };

struct Step {
    std::string_view label;
    StepState state = StepState::Plain;
    std::uint32_t count = 0;  // shown in a badge when state is Count and it is above 0
};

std::vector<Response> step_bar(const std::vector<Step>& steps, std::size_t current);

}  // namespace vd::kit
