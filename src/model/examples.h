// The built-in example projects: the example identity that keeps an opened
// example recognisable while the user has not made it their own, and the
// example house built in code.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "model/project.h"

namespace vd {

// The customer name, street and city of `info`, each trimmed.
ExampleMark example_mark_of(const Info& info);

// The project with its `example` set from its own customer data.
Project mark_as_example(Project project);

// Whether the project came from a built-in example and still carries that
// example's customer name, street and city (compared after trimming the
// current texts, byte for byte). Such a project gets the watermark on its
// exported sheets and is never saved to the account.
bool is_unchanged_example(const Project& project);

// The built-in household example: the stored text read with
// load_example_json, or the house built in code when that fails; marked as
// an example. Never fails.
Project household_example();

// The built-in café example, marked as an example; the substitute shop
// (build_example_shop) when its stored text cannot be read. Never fails.
Project cafe_example();

// cafe_example from the given stored text, or from none.
Project cafe_example_from(std::optional<std::string_view> text);

// An example's text read as a project, with today's date, mixed circuits
// split and the plan brought to a standard scale. The error of the reader
// when the text cannot be read.
struct ExampleRead {
    std::optional<Project> project;
    std::string error;
};
ExampleRead load_example_json(std::string_view text);

// The keys the examples' own texts are translated by, in the order they
// are tried.
inline constexpr std::size_t kExampleTextKeyCount = 79;
std::span<const std::string_view> example_text_keys();

// Replaces an example's own Dutch text by its translation in the current
// language (first matching key of a fixed list); no change with Dutch
// current or for a text that matches no key.
void localize_example_text(std::string& text);

// localize_example_text over the texts of an example that carry its story.
void localize_example(Project& project);

// A two-storey house on 3N 400 V with a main group, a 30 mA group, a
// charging station behind its own type B RCD and a sub-board in the storage
// room: 13 circuits, 28 points, placed automatically on a two-floor plan.
// Texts are translated as the house is built. Never fails.
Project build_example_house();

// The non-household example that stands in for the café: the example house
// as a shop with a workshop and storage (no household, built 1975), an
// unearthed workshop socket and emergency lights added, four rooms of risk
// analysis and an evacuation plan of the ground floor. Texts are translated
// as it is built. Never fails.
Project build_example_shop();

}  // namespace vd
