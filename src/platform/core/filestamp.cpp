/*
 * Takes a file's stamp through stat and judges its age by the wall clock.
 */
#include "platform/core/filestamp.h"

#include <sys/stat.h>
#include <time.h>

namespace tlv {

bool FileStamp::settled() const {
    constexpr long long kSettled = 2;  // seconds
    struct timespec now {};
    ::clock_gettime(CLOCK_REALTIME, &now);
    // Strict and in whole seconds: a file stamped 100 settles at 103, not 102; a future time is
    // unsettled.
    return seconds + kSettled < (long long)now.tv_sec;
}

std::optional<FileStamp> StampOf(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return std::nullopt;
    return FileStamp{(long long)st.st_size, (long long)st.st_mtim.tv_sec, (long long)st.st_mtim.tv_nsec,
                     (unsigned long long)st.st_ino};
}

}  // namespace tlv
