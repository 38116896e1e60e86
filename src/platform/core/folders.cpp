#include "platform/core/folders.h"

#include <QDir>
#include <QStandardPaths>
#include <cerrno>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace tlv {
namespace {
std::string& UserOverride() {
    static std::string s;
    return s;
}
std::string& TempOverride() {
    static std::string s;
    return s;
}
std::string WithSeparator(std::string f) {
    if (!f.empty() && f.back() != '/' && f.back() != '\\') f += '/';
    return f;
}
// The name without its closing separators: a name ending with "/" would make
// the system follow a link standing there.
std::string WithoutSeparator(std::string f) {
    while (f.size() > 1 && (f.back() == '/' || f.back() == '\\')) f.pop_back();
    return f;
}

// Removes the entries of the open folder `fd` (which it closes), descending
// into real folders only; a link is an entry like a file.
bool ClearOpenFolder(int fd) {
    DIR* dir = ::fdopendir(fd);
    if (!dir) {
        ::close(fd);
        return false;
    }
    std::vector<std::string> names;
    while (const dirent* e = ::readdir(dir)) {
        const std::string name = e->d_name;
        if (name != "." && name != "..") names.push_back(name);
    }
    bool ok = true;
    for (const std::string& name : names) {
        struct stat st {};
        if (::fstatat(fd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
            ok = ok && errno == ENOENT;
            continue;
        }
        if (S_ISDIR(st.st_mode)) {
            const int sub = ::openat(fd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (sub < 0 || !ClearOpenFolder(sub)) ok = false;
            if (::unlinkat(fd, name.c_str(), AT_REMOVEDIR) != 0) ok = false;
        } else if (::unlinkat(fd, name.c_str(), 0) != 0 && errno != ENOENT) {
            ok = false;
        }
    }
    ::closedir(dir);
    return ok;
}
}  // namespace

unsigned CurrentUserId() { return unsigned(::getuid()); }

bool MakePrivateFolder(const std::string& folder, unsigned owner) {
    const std::string name = WithoutSeparator(folder);
    if (name.empty()) return false;
    if (::mkdir(name.c_str(), 0700) == 0) return true;
    if (errno != EEXIST) return false;
    struct stat st {};
    if (::lstat(name.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != owner) return false;
    if ((st.st_mode & 077) != 0 && ::chmod(name.c_str(), 0700) != 0) return false;
    return true;
}

bool ClearFolder(const std::string& folder, bool removeFolder, unsigned owner) {
    const std::string name = WithoutSeparator(folder);
    if (name.empty()) return false;
    const int fd = ::open(name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return errno == ENOENT;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || st.st_uid != owner) {
        ::close(fd);
        return false;
    }
    if (!ClearOpenFolder(fd)) return false;
    // The name was checked through the open folder; a link put at the name
    // since then is not a folder, and rmdir refuses it.
    return !removeFolder || ::rmdir(name.c_str()) == 0;
}

std::string ChooseTempFolder(const std::string& base) {
    const std::string root = WithSeparator(base);
    const std::string fixed = root + "TLV-" + std::to_string(CurrentUserId());
    if (MakePrivateFolder(fixed)) return WithSeparator(fixed);
    // Someone else holds the fixed name: a fresh folder of a random name,
    // created private by the system.
    std::string pattern = fixed + "-XXXXXX";
    if (::mkdtemp(pattern.data())) return WithSeparator(pattern);
    // No folder could be made: the fixed name, which ClearFolder and
    // MakePrivateFolder still refuse to use.
    return WithSeparator(fixed);
}

std::string UserFolder() {
    if (!UserOverride().empty()) return UserOverride();
    // Resolved once for the whole run, so that saves, career files,
    // screenshots and the error log all go below the same folder, even when
    // the documents folder does not exist yet.
    static const std::string folder = [] {
        QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (docs.isEmpty()) docs = QDir::homePath();
        return WithSeparator(QDir(docs).filePath("TLV").toStdString());
    }();
    return folder;
}

void SetUserFolder(const std::string& folder) { UserOverride() = folder.empty() ? std::string() : WithSeparator(folder); }

std::string TempFolder() {
    if (!TempOverride().empty()) return TempOverride();
    // The system's temporary folder is shared by every user here: each user
    // gets a private folder of their own, so that one user's history pages
    // neither block nor replace another's, and nobody can put a link there
    // that would lead the game's writes or its clearing into other folders.
    static const std::string folder = ChooseTempFolder(QDir::tempPath().toStdString());
    return folder;
}

void SetTempFolder(const std::string& folder) { TempOverride() = folder.empty() ? std::string() : WithSeparator(folder); }

std::string CareerFolder() { return UserFolder() + "kariery"; }

void CreateUserFolder() {
    QString f = QString::fromStdString(UserFolder());
    QDir dir(f);
    if (!dir.exists()) QDir().mkdir(f);
}

}  // namespace tlv
