#pragma once
// Published reports as files only this user can read, so that a viewer in another process of the
// same user can load them: in $XDG_RUNTIME_DIR/quorvane/reports (folders 0700, files 0600), or in
// a private folder of this process under the temporary folder when the session has no runtime
// folder. A file is written whole beside its final name and then renamed over it, so a reader
// never sees half a report.

#include <filesystem>
#include <string>

namespace outside {

// Writes the page as the file "name" (letters, digits, '-', '{', '}' and '.' only; others fail
// with error 5) and returns its path. A folder that is not ours, or any write failure, fails with
// error 75 naming the path.
std::filesystem::path WritePrivateReportFile(const std::string& name, const std::string& page);

}  // namespace outside
