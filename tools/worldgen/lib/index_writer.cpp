/*
 * Writes a list of lines to a data file through tlv::DataFile, with LinePolicy::Refuse.
 */
#include "worldgen/lib/index_writer.h"

#include "world/datafile.h"

namespace worldgen {

void WriteIndexFile(const std::string& realPath, const std::vector<std::string>& lines) {
    tlv::DataFile::WriteFile(realPath, lines, tlv::LinePolicy::Refuse);
}

}  // namespace worldgen
