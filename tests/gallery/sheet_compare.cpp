// velduran-sheet-compare: the sample sheet painted on screen by
// paint_shapes (left) beside the same sheet printed by the PDF writer and
// rasterised (right), at the same size, so that the two outputs can be
// compared by eye in the screenshot.
//
//   velduran-sheet-compare --write-pdf=PATH      writes the sheet's PDF, no window
//   velduran-sheet-compare --pdf-png=PATH [--frames=N --screenshot=PATH]
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <imgui.h>

#include "app/window.h"
#include "app/window_options.h"
#include "draw/pdf_writer.h"
#include "draw/picture.h"
#include "gallery/sample_sheet.h"
#include "platform/file_io.h"
#include "theme/gl_texture.h"
#include "ui_parts/paint_shapes.h"
#include "widgets/theme.h"

namespace {

// The height follows from the page ratio: 900 * 2100 / 2970 is about 636. Two panels with margins
// and a gap of 20 fill the window width of 1860.
constexpr float kPanelWidth = 900.0f;
constexpr float kPanelHeight = kPanelWidth * 2100.0f / 2970.0f;

// Returns what follows the prefix in the first argument that starts with it. The name must include
// the equals sign; an option given without a value yields an empty string, not nullopt.
std::optional<std::string> option(const std::vector<std::string_view>& args, std::string_view name) {
    for (const std::string_view arg : args) {
        if (arg.starts_with(name)) return std::string(arg.substr(name.size()));
    }
    return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> args(argc > 0 ? argv + 1 : argv, argv + argc);
    const vd::Sheet sheet = vd::sample_sheet();
    // Handled first and left without opening a window, so --pdf-png is ignored when both are
    // given.
    if (const auto pdf = option(args, "--write-pdf=")) {
        const std::vector<vd::Sheet> sheets = {sheet};
        const std::string bytes = vd::pdf_write(sheets, vd::PdfMeta{"Vergelijking", "", ""}, 0);
        std::string error;
        if (!vd::platform::write_file_atomic(*pdf, bytes, &error)) {
            std::fprintf(stderr, "velduran-sheet-compare: %s\n", error.c_str());
            // Code 1 stands for a file that could not be written or read, code 2 for wrong usage.
            return 1;
        }
        return 0;
    }
    const auto png = option(args, "--pdf-png=");
    if (!png) {
        std::fprintf(stderr, "velduran-sheet-compare: give --write-pdf=PATH or --pdf-png=PATH\n");
        return 2;
    }
    const auto bytes = vd::platform::read_file(*png);
    std::optional<vd::Picture> picture;
    if (bytes) picture = vd::decode_picture(std::span(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()));
    // Covers both a file that cannot be read and one that cannot be decoded, as picture is empty
    // in either case.
    if (!picture) {
        std::fprintf(stderr, "velduran-sheet-compare: cannot read %s\n", png->c_str());
        return 1;
    }
    // Gets the full argument list, --pdf-png included.
    const vd::ParsedOptions parsed = vd::parse_window_options(args);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "velduran-sheet-compare: %s\n", parsed.error.c_str());
        return 2;
    }
    vd::WindowSettings settings;
    settings.title = "Velduran sheet comparison";
    settings.width = 1860;
    settings.height = 720;
    settings.min_width = 800;
    settings.min_height = 400;
    // Set in the start hook and read in the frame hook, hence captured by reference.
    ImTextureID pdf_texture = nullptr;
    vd::WindowHooks hooks;
    hooks.start = [&] {
        vd::kit::install_fonts_and_theme();
        // A GL texture needs a current context, so the upload waits for the start hook, while
        // decoding is already done above.
        pdf_texture = vd::upload_rgba_texture(vd::RgbaImage{picture->width, picture->height, picture->rgba}, "pdf");
    };
    hooks.frame = [&] {
        ImDrawList* painter = ImGui::GetForegroundDrawList();
        const ImVec2 display = ImGui::GetIO().DisplaySize;
        painter->AddRectFilled(ImVec2(0, 0), display, IM_COL32(0xE3, 0xE8, 0xF0, 255));
        const ImVec2 left(20.0f, 50.0f);
        const ImVec2 right(40.0f + kPanelWidth, 50.0f);
        painter->AddText(ImVec2(left.x, 20.0f), IM_COL32(0x0F, 0x1B, 0x33, 255), "paint_shapes");
        painter->AddText(ImVec2(right.x, 20.0f), IM_COL32(0x0F, 0x1B, 0x33, 255), "PDF");
        const ImVec2 left_end(left.x + kPanelWidth, left.y + kPanelHeight);
        painter->AddRectFilled(left, left_end, IM_COL32_WHITE);
        // 900 / 2970 is about 0.303 pixel per sheet unit, so the page fills the panel exactly.
        vd::paint_shapes(sheet.shapes, painter, vd::ShapeView{left, kPanelWidth / 2970.0f}, {}, left, left_end);
        if (pdf_texture != nullptr) {
            // Stretches the picture to the panel whatever its pixel size, so the two sides only
            // line up if it has the page's proportions.
            painter->AddImage(pdf_texture, right, ImVec2(right.x + kPanelWidth, right.y + kPanelHeight));
        }
    };
    return vd::run_window(settings, parsed.options, hooks);
}
