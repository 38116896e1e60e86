#pragma once
// Writing of data files of lines (header ".", N, N lines) for the generator.
#include <string>
#include <vector>

namespace worldgen {
void WriteIndexFile(const std::string& realPath, const std::vector<std::string>& lines);
}
