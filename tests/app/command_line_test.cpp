/*
 * Checks how program arguments become start requests, mostly with tables of input and expected
 * result. Two readers each take a single scheme URL apart, one for an example name and one for a
 * project id; parse_command_line combines a whole argument list into StartRequests, and
 * apply_start_requests puts those into pending slots that the program empties later. The slots
 * outlive a single call, so the order of calls in the last test matters.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <vector>

namespace vd {
namespace {

// Lets the tests write a braced list. The vector ends with this call, but the views in it point at
// string literals, which stay valid.
StartRequests parse(std::vector<std::string_view> args) { return parse_command_line(args); }

TEST(CommandLine, ExampleRequests) {
    struct Case {
        std::string_view arg;
        std::optional<std::string> example;
    };
    // Scheme and host match in any letter case, and the value is put in lower case and loses a
    // closing slash: "ZAAK/" gives "zaak". Blanks and quotes around the whole argument are
    // dropped.
    const Case cases[] = {
        {"velduran://open?example=woning", "woning"},
        {"VELDURAN://OPEN//?EXAMPLE=ZAAK/", std::nullopt},  // the pair name is case-sensitive
        {"VELDURAN://OPEN//?example=ZAAK/", "zaak"},
        {"  \"velduran://open?example=woning\"  ", "woning"},
        {"velduran://open?Example=woning", std::nullopt},
        {"velduran://open?example=villa&example=woning", std::nullopt},  // the first pair decides
        {"velduran://open?x&example=zaak", "zaak"},                       // a pair without "=" is skipped
        {"velduran://open?example=wo%6Eing", std::nullopt},               // no percent-decoding
        {"velduran://start?example=woning", std::nullopt},
        {"xvelduran://open?example=woning", std::nullopt},
        {"velduran://open", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(example_request(c.arg), c.example) << c.arg;
}

TEST(CommandLine, AccountProjectRequests) {
    struct Case {
        std::string_view arg;
        std::optional<std::string> id;
    };
    const std::string id64(64, 'a');
    const std::string arg64 = "velduran://open?project=" + id64;
    // Both long arguments are named variables because Case holds only a view; a temporary string
    // would be gone before the loop reads it.
    const std::string arg65 = arg64 + "a";
    // Unlike an example name, an id keeps its letter case. It may have 64 characters; one of 65 is
    // refused, not cut short, and so is one with a "%" or a dot.
    const Case cases[] = {
        {"velduran://open?project=Ab-3_x9/", "Ab-3_x9"},
        {"velduran://open?example=villa&project=abc", "abc"},
        {arg64, id64},
        {arg65, std::nullopt},
        {"velduran://open?project=a%b", std::nullopt},
        {"velduran://open?project=a.b", std::nullopt},
        {"velduran://open?project=", std::nullopt},
        {"velduran://bekijk?project=abc", std::nullopt},
        {"velduran://open/", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(cloud_project_request(c.arg), c.id) << c.arg;
}

TEST(CommandLine, ArgumentsInOrder) {
    struct Case {
        std::vector<std::string_view> args;
        StartRequests want;
    };
    // The expected fields are, in order, the example, a flag, the project id and the file. In
    // these cases the flag is true when some scheme argument names no example. The last plain
    // argument becomes the file, arguments that begin with "--" are skipped, and a single dash
    // does not make an option.
    const Case cases[] = {
        {{"a.velduran", "--debug", "b.velduran"}, {std::nullopt, false, std::nullopt, "b.velduran"}},
        {{"a.velduran", "--x"}, {std::nullopt, false, std::nullopt, "a.velduran"}},
        {{"-x"}, {std::nullopt, false, std::nullopt, "-x"}},
        {{"--"}, {}},
        {{"-"}, {std::nullopt, false, std::nullopt, "-"}},
        // A scheme argument is never a file, valid or not.
        {{"velduran://open?Example=woning"}, {std::nullopt, true, std::nullopt, std::nullopt}},
        {{"velduran://elders"}, {std::nullopt, true, std::nullopt, std::nullopt}},
        // One character before the scheme: a plain argument.
        {{"xvelduran://open?example=woning"}, {std::nullopt, false, std::nullopt, "xvelduran://open?example=woning"}},
        {{"velduran://open?example=woning", "velduran://open?example=zaak"}, {"zaak", false, std::nullopt, std::nullopt}},
        {{"velduran://open?example=woning", "velduran://open?project=p1"}, {"woning", true, "p1", std::nullopt}},
        // A later scheme argument without a valid id empties the request.
        {{"velduran://open?project=p1", "velduran://open?project="}, {std::nullopt, true, std::nullopt, std::nullopt}},
    };
    for (const Case& c : cases) EXPECT_EQ(parse(c.args), c.want) << c.args.front();
}

TEST(CommandLine, SlotsAreTakenOnce) {
    // Both slots are filled in one call, and taking one leaves the other untouched.
    apply_start_requests(parse({"velduran://open?example=zaak", "velduran://open?project=p2"}));
    EXPECT_EQ(take_pending_example(), "zaak");
    EXPECT_EQ(take_pending_example(), std::nullopt);
    EXPECT_EQ(take_pending_cloud_project(), "p2");
    // An id is already waiting when an invalid request comes in; the request must clear it, or the
    // program would open p3 although something else was asked for last.
    set_pending_cloud_project("p3");
    apply_start_requests(parse({"velduran://open?project=%"}));
    EXPECT_EQ(take_pending_cloud_project(), std::nullopt);
}

}  // namespace
}  // namespace vd
