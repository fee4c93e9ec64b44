// Packed built-in data: the texts that the build compressed (raw DEFLATE)
// and scrambled (keystream.h) into the program, turned back into text.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace vd {

// The text of one packed item, owned by the caller; the stored bytes are not
// touched. A packed item is part of the program, so one that does not
// unpack (an inflate error, a result that is not UTF-8) can only be a broken
// build: the program stops with a fatal error beginning "ingepakte gegevens".
std::string unpack_embedded(std::span<const std::uint8_t> packed);

// The same without stopping: false and the reason when the bytes do not
// unpack. For tools and tests that look at foreign bytes.
bool try_unpack(std::span<const std::uint8_t> packed, std::string& text, std::string& error);

// Stops the program for a fault of the build (broken built-in data): the
// message goes to standard error and to the log, then the process aborts.
[[noreturn]] void fatal_build_fault(std::string_view message);

}  // namespace vd
