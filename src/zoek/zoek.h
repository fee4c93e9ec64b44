// Text search for the symbol lists: a normalisation that folds case, accents
// and punctuation, a match rule that depends on the length of the query, and
// synonym groups that widen a query to the other words for the same thing
// (Dutch and French, everyday and trade words).
//
// A list builds its query once per change of the search field and then tests
// every candidate with search_query_matches on every frame, so normalising a
// candidate must be cheap: plain ASCII never reaches ICU.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vd {

// Lower case (full Unicode mapping), common Latin accents folded ("é" to "e",
// "œ" to "oe"), separators and every white-space character turned into
// spaces, and the words joined by single spaces with none at the ends.
// Invalid UTF-8 bytes become U+FFFD.
std::string search_normalize(std::string_view text);

// Whether the normalised `query` occurs in the normalised `text`. A query of
// more than 4 characters may occur anywhere; a shorter one (also an empty one)
// only at the start of a word, so "bel" does not find "kabel".
bool search_matches(std::string_view text, std::string_view query);

struct SearchQuery {
    std::string text;                   // the normalised query
    std::vector<std::string> synonyms;  // every word of every group it hits
};

using SynonymGroup = std::span<const std::string_view>;

// The 26 groups of words for the same thing, each word in normalised form.
extern const std::array<SynonymGroup, 26> SynonymGroups;

// Normalises the query and adds the words of every synonym group that it hits:
// a query of 3 or more characters that starts a word of the group, a word
// equal to the query, or a word of 4 or more characters that starts the query.
SearchQuery build_search_query(std::string_view query);

// Whether the text as shown is a hit: always for an empty query; else when the
// query's text or one of its synonyms matches the normalised text.
bool search_query_matches(const SearchQuery& query, std::string_view text);

}  // namespace vd
