#include "model/examples.h"

#include "model/text_util.h"

namespace vd {

ExampleMark example_mark_of(const Info& info) {
    return ExampleMark{std::string(trim_ws(info.name)), std::string(trim_ws(info.street)),
                       std::string(trim_ws(info.city))};
}

Project mark_as_example(Project project) {
    project.example = example_mark_of(project.info);
    return project;
}

bool is_unchanged_example(const Project& project) {
    return project.example && example_mark_of(project.info) == *project.example;
}

}  // namespace vd
