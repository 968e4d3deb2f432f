#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace wexa {

// A picture, icon or sound of the resources folder, linked into the program.
struct EmbeddedFile {
  std::string_view name;  // relative to that folder: "sounds/pop.wav"
  std::span<const std::uint8_t> bytes;
};

// Sorted by name.
std::span<const EmbeddedFile> EmbeddedFiles();

// Empty when there is no such file.
std::span<const std::uint8_t> FindEmbeddedFile(std::string_view name);

}  // namespace wexa
