#pragma once
// Replaces a file's contents all at once: the new bytes go to a temporary file in the target's
// folder, which is flushed to disk and only then renamed over it, so that a failure at any
// point leaves the old file as it was. Where the filesystem allows it the temporary has no
// name until it is complete, so a program killed mid-write leaves nothing behind; elsewhere a
// named temporary ".NAME.saving-XXXXXX" is used, and one that an earlier crash left is removed
// by the next save of the same file. Saves at the same time, of one file or of files whose
// names start alike, leave each other's temporaries alone: a save locks its temporary while it
// has a name, and only temporaries that nobody holds are removed.
#include <string>
#include <string_view>

#include "project/status.h"

namespace sorvane {

enum class LinkHandling {
  // Saving through a symbolic link updates the file it points to and keeps the link. A link
  // whose target does not exist is refused (it would make a file wherever it points), and so
  // is a loop of links.
  kWriteThrough,
  // A symbolic link at the path is refused: for files written into a folder the user named,
  // where a link could send the bytes anywhere.
  kRefuse,
};

// A new file gets the mode the process's umask gives; a replaced file keeps its mode and,
// where the process may, its owner. A target without write permission is refused with "The
// file is read-only.".
[[nodiscard]] Status WriteFileAtomically(const std::string& path, std::string_view bytes,
                                         LinkHandling links = LinkHandling::kWriteThrough);

}  // namespace sorvane
