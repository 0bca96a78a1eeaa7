#pragma once
// Whether a name taken from outside the program (a manifest, an archive entry, a task
// file) stays below the folder it is joined to: relative, with no ".." segment, no
// backslash, no drive prefix ("C:"), no NUL byte, and naming something below the folder
// rather than the folder itself. "." and empty segments are allowed ("./a", "a//b", "a/").
#include <string_view>

namespace engine {

bool IsSafeRelativeName(std::string_view name);

}  // namespace engine
