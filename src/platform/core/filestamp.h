#pragma once
// What tells that a file changed without reading it: size, modification time
// and inode. Lets a reader keep what it decoded from a file for as long as
// the file stays as it was.
#include <optional>
#include <string>

namespace tlv {

struct FileStamp {
    long long size = 0, seconds = 0, nanoseconds = 0;
    unsigned long long inode = 0;
    bool operator==(const FileStamp&) const = default;
    // A file's time has a coarse step: a file written within the last moments
    // may be written again, to the same size, without its time changing.
    // Only a file older than that may be trusted by its stamp.
    bool settled() const;
};

// The stamp of the file at a real path; none when it cannot be read.
std::optional<FileStamp> StampOf(const std::string& path);

}  // namespace tlv
