/*
 * Ties the tlv file formats to the generator's contexts: the context turns a logical game path
 * into a real one, and fields gathered in a FileWriter reach the disk at Commit.
 */
#include "worldgen/lib/common.h"

namespace worldgen {

void FileWriter::Commit() { tlv::WriteFileAtomically(ctx_.path(logical_), bytes()); }

void WriteDataFile(Context& ctx, const std::string& logical, const tlv::LineList& lines) {
    FileWriter f(ctx, logical);
    tlv::DataFile::Write(f, lines);
    f.Commit();
}

tlv::DataFile ReadDataFile(const CheckContext& ctx, const std::string& logical) {
    return tlv::DataFile::Read(ctx.path(logical));
}

}  // namespace worldgen
