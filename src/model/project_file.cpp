/*
 * Turns a project into JSON and back through the shared record routines, and holds the steps that
 * follow reading. Both readers fill a local project and hand it over only on success, so a failure
 * yields a message and no half-read tree. The two writers differ only in layout and float form.
 */
#include "model/project_file.h"

#include <algorithm>

#include "app/data_dir.h"
#include "json/reader.h"
#include "json/writer.h"
#include "model/finite.h"
#include "model/ids.h"
#include "model/record_json.h"

namespace vd {

ProjectRead project_from_json(std::string_view text) {
    json::TextReader reader(text);
    Project project;
    if (!record_from_json(reader, project) || !reader.finish()) {
        return {std::nullopt, reader.error().text()};
    }
    return {std::move(project), {}};
}

ProjectRead project_from_value(json::Value& value) {
    Project project;
    json::Error error;
    if (!record_from_value(value, project, error)) return {std::nullopt, error.text()};
    return {std::move(project), {}};
}

void write_project_json(const Project& project, std::string& out) {
    json::Writer writer(out, json::Writer::Layout::Pretty);
    write_record_json(writer, project, FloatForm::Single);
}

std::string project_json_text(const Project& project) {
    std::string out;
    out.reserve(128);
    write_project_json(project, out);
    return out;
}

std::string project_autosave_text(const Project& project) {
    std::string out;
    out.reserve(128);
    json::Writer writer(out, json::Writer::Layout::Compact);
    write_record_json(writer, project, FloatForm::Widened);
    return out;
}

bool take_over_read_project(Project& project) {
    // Both steps run before their results are combined: joined in one || expression, a cleared
    // number would skip the raising of the counters.
    const bool cleared = clear_non_finite(project) != 0;
    const bool raised = raise_next_ids(project);
    return cleared || raised;
}

bool make_symbol_sizes_absolute(Project& project) {
    Plan& plan = project.plan;
    // The flag guards against a second run, which would multiply every size by the factor again.
    if (plan.abs_sizes) return false;
    for (Rcd& g : project.rcds) {
        for (Kring& k : g.kringen) {
            for (Point& p : k.points) {
                if (p.place) p.place->size *= plan.sym_size;
            }
        }
    }
    for (Floor& f : plan.floors) {
        for (Mark& m : f.marks) {
            // With a factor of 2, a mark of 5.0 is first limited to 3.0 and becomes 6.0; with a
            // factor of 3 it would reach 9.0 and ends at 7.5.
            m.size = std::clamp(std::clamp(m.size, 0.3f, 3.0f) * plan.sym_size, 0.1f, 7.5f);
        }
    }
    plan.abs_sizes = true;
    return true;
}

std::filesystem::path project_save_path(const std::filesystem::path& path) {
    const std::string ext = path.extension().string();
    const std::string own = "." + std::string(kProjectExtension);
    if (ext == own) return path;
    std::filesystem::path out = path;
    // Only the legacy extension is replaced. Any other is kept as part of the name, so "house.v2"
    // becomes "house.v2.velduran".
    if (ext == "." + std::string(legacy_extension())) {
        out.replace_extension(own);
    } else {
        out += own;
    }
    return out;
}

}  // namespace vd
