// A picture archive from any bytes: the first two bytes give the length of
// the index, the next bytes are the index, the rest the data file. Every
// entry is read and decoded as the game would; the entries it reads write
// into a new archive and read back the same.
#include <QByteArray>

#include "fuzz_common.h"
#include "platform/core/errors.h"
#include "world/pictures.h"
#include "worldgen/lib/picture_archives.h"

namespace {

std::vector<worldgen::PictureArchives::Entry> ReadEntries(const std::string& archive, bool decode) {
    std::vector<worldgen::PictureArchives::Entry> out;
    for (const auto& [name, offset] : tlv::ReadArchiveIndex(archive)) {
        QByteArray bytes;
        try {
            bytes = tlv::ReadArchiveBlob(archive + ".tlv", offset);
        } catch (const tlv::GameError&) {
            continue;  // the game shows no picture for this entry
        }
        if (decode) {
            try {
                tlv::DecodePicture(bytes, tlv::KindOfName(name), name);
            } catch (const tlv::GameError&) {
            }
            // The lookup by name, as a picture request makes it (an empty
            // entry is a picture of no bytes, not a fault).
            QByteArray byName;
            try {
                tlv::ReadArchiveEntry(archive, name, byName);
            } catch (const tlv::GameError&) {
            }
        }
        out.push_back({name, bytes});
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    fuzz::Init();
    if (size < 2) return 0;
    static fuzz::Scratch scratch("pictures");
    scratch.Fresh();
    const std::size_t indexSize = std::min<std::size_t>(data[0] | (std::size_t(data[1]) << 8), size - 2);
    fuzz::WriteFile(scratch.file("a.ind"), fuzz::Bytes(data + 2, indexSize));
    fuzz::WriteFile(scratch.file("a.tlv"), fuzz::Bytes(data + 2 + indexSize, size - 2 - indexSize));
    std::vector<worldgen::PictureArchives::Entry> entries;
    try {
        entries = ReadEntries(scratch.file("a"), true);
    } catch (const tlv::GameError&) {
        return 0;
    }
    fuzz::Accepted();
    worldgen::WriteArchive(scratch.path(), "b", entries);
    const auto again = ReadEntries(scratch.file("b"), false);
    FUZZ_CHECK(again.size() == entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i)
        FUZZ_CHECK(again[i].name == entries[i].name && again[i].bytes == entries[i].bytes);
    return 0;
}

void FuzzWriteSeeds(const std::string& dir) {
    // Small archives of the generated world, whole (the index and the data
    // file behind its length).
    int n = 0;
    for (const char* folder : {"stream", "update\\dresy", "update\\znaky"}) {
        for (const auto& index : fuzz::WorldFiles(folder, ".ind")) {
            const std::string data = fuzz::ReadFile(index.substr(0, index.size() - 4) + ".tlv");
            const std::string ind = fuzz::ReadFile(index);
            if (ind.size() > 0xffff || data.size() > 256 * 1024) continue;
            std::string seed;
            seed += char(ind.size() & 0xff);
            seed += char(ind.size() >> 8);
            fuzz::WriteSeed(dir, "archive" + std::to_string(++n), seed + ind + data);
            if (n >= 12) return;
        }
    }
}
