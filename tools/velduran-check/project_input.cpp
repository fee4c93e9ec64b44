// Reading the project file a command works on, or a built-in example as the
// program opens it.
#include <iostream>
#include <string>

#include "commands.h"
#include "model/examples.h"
#include "model/project_file.h"
#include "platform/file_io.h"

namespace vd::check {

std::optional<Project> read_project_file(std::string_view path, ProjectUse use) {
    if (path.starts_with(kExamplePrefix)) {
        // Exactly what the program opens, with no take-over: the examples
        // are not read from a file.
        const std::string_view name = path.substr(kExamplePrefix.size());
        if (name == "woning") return household_example();
        if (name == "zaak") return cafe_example();
        std::cerr << "no built-in example " << name << " (woning or zaak)\n";
        return std::nullopt;
    }
    const std::optional<std::string> text = platform::read_file(std::string(path));
    if (!text) {
        std::cerr << "cannot read " << path << "\n";
        return std::nullopt;
    }
    ProjectRead read = project_from_json(*text);
    if (!read) {
        std::cerr << read.error << "\n";
        return std::nullopt;
    }
    if (use == ProjectUse::AsOpened) take_over_read_project(*read.project);
    return std::move(read.project);
}

int write_output(std::string_view path, const std::string& bytes) {
    std::string error;
    if (!platform::write_file_atomic(std::string(path), bytes, &error)) {
        std::cerr << "cannot write " << path << ": " << error << "\n";
        return 1;
    }
    return 0;
}

}  // namespace vd::check
