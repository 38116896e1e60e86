#include "platform/core/durablefile.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <mutex>
#include <string>
#include <unordered_set>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/core/errors.h"

namespace tlv {
namespace {

FileWriteCall g_write = nullptr;

std::string Reason(int error) { return std::strerror(error); }

std::string FolderOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
}

// Syncs the folder that holds `path`, so that a rename in it reaches the disk.
void SyncFolderOf(const std::string& path) {
    const std::string folder = FolderOf(path);
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;  // the file is written; only its durability is not proven
    ::fsync(fd);
    ::close(fd);
}

bool AllDigits(std::string_view s) {
    if (s.empty() || s.size() > 18) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

}  // namespace

long TemporaryWriterProcess(std::string_view name) {
    // <file>.tmp-<pid>-<n>
    const auto lastDash = name.rfind('-');
    if (lastDash == std::string_view::npos || lastDash < 6 || !AllDigits(name.substr(lastDash + 1))) return 0;
    const auto mark = name.rfind(".tmp-", lastDash - 6);
    if (mark == std::string_view::npos || mark == 0 || mark + 5 >= lastDash) return 0;
    const std::string_view pid = name.substr(mark + 5, lastDash - mark - 5);
    if (!AllDigits(pid)) return 0;
    const long long value = std::stoll(std::string(pid));
    return value > 0 && value <= 0x7fffffff ? long(value) : 0;
}

void RemoveStaleTemporaryFiles(const std::string& folder) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return;
    const int fd = ::dirfd(dir);
    while (const dirent* e = ::readdir(dir)) {
        const long pid = TemporaryWriterProcess(e->d_name);
        if (pid == 0) continue;
        // A writer that still runs (or a process that is not ours to ask:
        // EPERM) keeps its file; only a vanished process's file goes.
        if (::kill(pid_t(pid), 0) == 0 || errno != ESRCH) continue;
        struct stat st {};
        if (::fstatat(fd, e->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode)) ::unlinkat(fd, e->d_name, 0);
    }
    ::closedir(dir);
}

void SetFileWriteCall(FileWriteCall call) { g_write = call; }

void WriteFileDurably(const std::string& realPath, std::string_view bytes) {
    // A name nobody else writes: the process and a running number, created
    // exclusively; a name left by an earlier run is passed over.
    static std::atomic<unsigned> writes{0};
    // What killed writers left beside their files goes first, so that the
    // folder does not fill up with half-written copies over the runs. Only
    // an ended process leaves such a file, so each folder is looked through
    // once a run, not at every write (a package extraction writes hundreds).
    {
        static std::mutex guard;
        static std::unordered_set<std::string> cleared;
        std::string folder = FolderOf(realPath);
        const std::lock_guard<std::mutex> lock(guard);
        if (cleared.insert(folder).second) RemoveStaleTemporaryFiles(folder);
    }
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
