#pragma once
// Replaces a file's contents all at once: the new bytes go to a temporary file beside the
// target, which is flushed to disk and only then renamed over it, so that a failure at any
// point leaves the old file as it was.
#include <string>
#include <string_view>

namespace sorvane {

// Returns an empty text on success, else what failed and why.
std::string WriteFileAtomically(const std::string& path, std::string_view bytes);

}  // namespace sorvane
