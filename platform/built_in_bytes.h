// The bytes of a built-in picture file ("wiring.gif", ...), as the program
// carries them: each backend embeds the files its own way (Qt resources; on
// Windows, data compiled into the program). Empty for an unknown name. Used
// by TPicture::BuiltIn alone, which decodes and caches them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {
std::vector<std::uint8_t> built_in_bytes(const std::string& name);
}  // namespace platform
