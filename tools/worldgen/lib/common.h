#pragma once
// Helpers of the generation steps: writing the game's files in the scrambled
// format. Everything here refuses what the game could not read back (a line
// too long, a character outside the window or the code page, a byte value that
// does not fit or would end the file) with a tlv::StoreError, so a generator
// bug stops the build instead of writing a damaged world.
#include <string>
#include <vector>

#include "world/datafile.h"
#include "world/scrambled.h"
#include "worldgen/lib/worldgen.h"

namespace worldgen {

// A file being written field by field; Commit() writes it below the output
// folder (logical game path, e.g. "update\info.tlv").
class FileWriter : public tlv::ScrambledWriter {
public:
    FileWriter(Context& ctx, std::string logical)
        : tlv::ScrambledWriter(tlv::LinePolicy::Refuse), ctx_(ctx), logical_(std::move(logical)) {}
    void Str(const std::string& s) { WriteLine(s); }
    void Int(int v) { WriteInt(v); }
    void Int64(long long v) { WriteInt64(v); }
    void Byte(int v) { WriteByte(v); }
    void Bool(bool v) { WriteBool(v); }
    void Raw(const std::string& s) { WriteRawString(s); }
    // Writes the file (creating its folders).
    void Commit();
    const std::string& logical() const { return logical_; }

private:
    Context& ctx_;
    std::string logical_;
};

// A whole data file: header ".", N, then the N lines.
void WriteDataFile(Context& ctx, const std::string& logical, const tlv::LineList& lines);

// Reads a data file of a generated tree for a checker rule (logical path below
// ctx.root()). Raises on a damaged file, which fails the rule.
tlv::DataFile ReadDataFile(const CheckContext& ctx, const std::string& logical);

}  // namespace worldgen
