/*
 * Numbers come from each sheet's place in the span, so this has to run once the order and count of
 * sheets are final. A sheet without a usable label is skipped but still counts in the total.
 */
#include "draw/page_labels.h"

#include <cstdint>
#include <string>

#include "draw/title_block.h"
#include "utf8/utf8.h"
#include "lang/tr.h"
#include "model/text_util.h"

namespace vd {

void write_page_labels(std::span<Sheet> sheets) {
    const std::uint64_t total = sheets.size();
    for (std::size_t i = 0; i < sheets.size(); ++i) {
        Sheet& sheet = sheets[i];
        if (!sheet.label_index || *sheet.label_index >= sheet.shapes.size()) continue;
        auto* text = std::get_if<ShapeText>(&sheet.shapes[*sheet.label_index]);
        if (!text) continue;
        std::string label =
            tr_values("dialogs.blad", "Blad {} van {}", static_cast<std::uint64_t>(i + 1), total);
        if (sheet.caption && !trim_ws(*sheet.caption).empty()) {
            // The label and its caption share the block's header band; the
            // caption gives way, never the page number.
            const std::size_t used = code_point_count(label);
            // Label and caption share 61 code points: "Blad 2 van 12" uses 13, which leaves the
            // caption 48. Testing first keeps the unsigned subtraction from wrapping around.
            const std::size_t room = used > 61 ? 0 : 61 - used;
            std::string caption = *sheet.caption;
            if (code_point_count(caption) > room)
                caption = room == 0 ? std::string("\u2026") : truncate_text(caption, room);
            label += " \u00B7 " + caption;
        }
        text->text = std::move(label);
    }
}

}  // namespace vd
