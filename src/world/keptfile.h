#pragma once
// A data file read on many days (the national teams, the business's round
// lists, the national stadiums) is decoded once and kept while the file stays
// as it was: each look checks the file's stamp (one stat), and a changed,
// vanished or damaged file is read, and refused, again. The logical name is
// resolved once per program folder; a stamp that no longer matches resolves
// it again.
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

#include "platform/core/filestamp.h"
#include "platform/core/paths.h"
#include "world/datafile.h"

namespace tlv {

// What a reader decoded from one logical file, of type T.
template <class T>
class KeptFile {
public:
    explicit KeptFile(std::string logical) : logical_(std::move(logical)) {}
    KeptFile(const KeptFile&) = delete;
    KeptFile& operator=(const KeptFile&) = delete;

    // The file's decoded form; `decode(realPath)` returns a T or raises, and
    // runs only when nothing kept still matches the file.
    template <class Decode>
    std::shared_ptr<const T> get(Decode&& decode) {
        const std::lock_guard<std::mutex> lock(mutex_);
        const std::string& folder = ProgramFolder();
        if (kept_ && folder_ == folder)
            if (const std::optional<FileStamp> now = StampOf(path_); now && *now == stamp_) return kept_;
        kept_.reset();
        const std::string path = ResolvePath(logical_);
        const std::optional<FileStamp> stamp = StampOf(path);
        auto value = std::make_shared<const T>(decode(path));
        // A file written within the last moments may change again without its
        // stamp changing: it is used, not kept.
        if (stamp && stamp->settled()) {
            kept_ = value;
            folder_ = folder;
            path_ = path;
            stamp_ = *stamp;
        }
        return value;
    }

private:
    std::mutex mutex_;
    std::string logical_;
    std::shared_ptr<const T> kept_;
    std::string folder_, path_;
    FileStamp stamp_;
};

// A data file (header, count, lines) read through a KeptFile of its own.
std::shared_ptr<const DataFile> KeptDataFile(const std::string& logical);

}  // namespace tlv
