#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace wexa {

// A picture of so many pixels, "9x7", that ImageMagick writes with these options. The last one
// names the form: "png8:-".
std::string MakeImage(const std::string& size, const std::vector<std::string>& options);

// A PNG file with the checksums of its chunks put right, or no changed one would be read. Anything
// else comes back as it is.
std::string WithPngChecksums(std::string_view file);

}  // namespace wexa
