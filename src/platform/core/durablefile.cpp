#include "platform/core/durablefile.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <string>
#include <fcntl.h>
#include <unistd.h>

#include "platform/core/errors.h"

namespace tlv {
namespace {

FileWriteCall g_write = nullptr;

std::string Reason(int error) { return std::strerror(error); }

// Syncs the folder that holds `path`, so that a rename in it reaches the disk.
void SyncFolderOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    const std::string folder = slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;  // the file is written; only its durability is not proven
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

void SetFileWriteCall(FileWriteCall call) { g_write = call; }

void WriteFileDurably(const std::string& realPath, std::string_view bytes) {
    // A name nobody else writes: the process and a running number, created
    // exclusively; a name left by an earlier run is passed over.
    static std::atomic<unsigned> writes{0};
    std::string temp;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temp = realPath + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(writes++);
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) throw IoError("Cannot create file \"" + temp + "\": " + Reason(errno));
    auto fail = [&](const std::string& what, int error) {
        ::close(fd);
        ::unlink(temp.c_str());
        throw IoError(what + " \"" + temp + "\": " + Reason(error));
    };
    const FileWriteCall write = g_write ? g_write : &::write;
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) fail("Cannot write file", n < 0 ? errno : ENOSPC);
        done += std::size_t(n);
    }
    if (::fsync(fd) != 0) fail("Cannot write file", errno);
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(temp.c_str());
        throw IoError("Cannot write file \"" + temp + "\": " + Reason(error));
    }
    if (::rename(temp.c_str(), realPath.c_str()) != 0) {
        const int error = errno;
        ::unlink(temp.c_str());
        throw IoError("Cannot replace file \"" + realPath + "\": " + Reason(error));
    }
    SyncFolderOf(realPath);
}

}  // namespace tlv
