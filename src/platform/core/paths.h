#pragma once
// The game names its files in the spelling "update\data\narodni.tlv", relative
// to the program folder, and relies on case not mattering. ResolvePath maps
// such a name onto the real file below the program folder: "\" and "/" both
// separate, and each component matches an existing entry whatever its case.
// A component that does not exist yet keeps its spelling, lower-cased, so that
// new files get the lower-case names the world generator uses.
#include <string>
#include <string_view>

namespace tlv {

// The program folder (the folder of data\, update\, help\ ...). Defaults to the
// folder of the running executable; tests and tools set it (a relative
// folder is taken from the current folder).
const std::string& ProgramFolder();
void SetProgramFolder(const std::string& folder);

// A logical name relative to `root` (the program folder when empty) or an
// absolute path; returns the real path.
std::string ResolvePath(std::string_view logical, const std::string& root = {});

// True when the resolved path names an existing file.
bool GameFileExists(std::string_view logical, const std::string& root = {});

// Joins logical components with "\".
std::string JoinLogical(std::string_view a, std::string_view b);

}  // namespace tlv
