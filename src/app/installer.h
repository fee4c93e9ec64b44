// The installer's own details (firm, contact, address, logo), kept apart from
// the projects in "installateur.json" in the data folder so that every new
// project starts with them.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "draw/title_block.h"

namespace vd {

// `Installer` itself is the title block's record (draw/title_block.h): the
// details are read here and copied into each project's installer texts there.

inline constexpr std::string_view kInstallerFileName = "installateur.json";

// Strict reading: one object of texts and nothing after it; a repeated key
// or a known key that is no text gives none. Unknown keys are skipped,
// missing ones are empty.
std::optional<Installer> installer_from_text(std::string_view text);
// The pretty file: one key per line in file order.
std::string installer_to_text(const Installer& installer);

// Reads `data_folder`/installateur.json; none when there is no folder or the
// file is missing or unusable (it is left as it is).
std::optional<Installer> read_installer_at(const std::optional<std::filesystem::path>& data_folder);
// Writes the file whole (temporary file, then rename), creating the folder.
// Returns none on success, else the error text: the translated "no folder"
// text when there is no data folder, otherwise the system's reason.
std::optional<std::string> save_installer_at(const std::optional<std::filesystem::path>& data_folder,
                                             const Installer& installer);

}  // namespace vd
