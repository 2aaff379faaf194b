#pragma once
// The file helpers of the editor selection dialog. A path names a program with forward slashes
// here; a backslash is still taken as a separator so that a path typed the classic way behaves the
// same.

#include <string>
#include <string_view>

namespace Markupdesk::modFile {

// True when the path names an existing regular file that can be opened for reading. One trailing
// separator ("/" or "\") is dropped first. A missing file, a directory, an empty path, a path
// holding NUL or anything that cannot be read fails; a device or a named pipe is not even opened.
// Never raises, runs nothing and leaves no error state behind.
bool FileExists(std::string_view strPath) noexcept;

// The path up to and including its last separator, or an empty text when it has none.
std::string DirectoryOf(std::string_view strPath);

}  // namespace Markupdesk::modFile
