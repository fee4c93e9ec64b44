// Fuzz target for the project file readers (text and value tree).
//  - any text either reads or fails with a message; nothing crashes;
//  - a project that reads, once taken over, is written, read back and
//    written again to the same bytes, and its autosave form restores the
//    same project;
//  - what the text reader accepts, the tree reader accepts too (it is the
//    more lenient one: it cannot see a repeated key).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "json/value.h"
#include "model/autosave.h"
#include "model/project_file.h"

namespace {

void check(bool ok) {
    if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    vd::ProjectRead from_text = vd::project_from_json(text);
    check(from_text || !from_text.error.empty());

    vd::json::Value tree;
    vd::json::Error error;
    if (vd::json::parse(text, tree, error)) {
        vd::ProjectRead from_tree = vd::project_from_value(tree);
        check(from_tree || !from_tree.error.empty());
        // Not compared value for value: the text reader rounds a number's
        // decimal text straight to single precision, the tree holds it as a
        // double first, and the two roundings may differ in the last bit.
        if (from_text) check(from_tree.project.has_value());
    }
    if (!from_text) return 0;

    vd::Project p = std::move(*from_text.project);
    vd::take_over_read_project(p);
    // The first write may drop what the file form cannot hold (a zoom within
    // a millionth of 1 is written as none); from then on nothing changes.
    const std::string pretty = vd::project_json_text(p);
    vd::ProjectRead again = vd::project_from_json(pretty);
    check(again.project.has_value());
    check(vd::project_json_text(*again.project) == pretty);
    vd::ProjectRead third = vd::project_from_json(pretty);
    check(third.project.has_value() && *third.project == *again.project);

    const std::string compact = vd::project_autosave_text(*again.project);
    vd::ProjectRead restored = vd::project_from_autosave_text(compact);
    check(restored.project.has_value());
    check(*restored.project == *again.project);
    return 0;
}
