#include "world/fingerprint.h"

#include <QCryptographicHash>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sys/stat.h>
#include <time.h>

#include "platform/core/errors.h"
#include "platform/core/paths.h"

namespace tlv {

namespace {

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }

// Case-insensitive match of a file name against a pattern of "*" and "?".
bool MaskMatches(std::string_view mask, std::string_view name) {
    if (mask == "*.*" || mask == "*") return true;
    std::size_t m = 0, n = 0, star = std::string_view::npos, mark = 0;
    while (n < name.size()) {
        if (m < mask.size() && (mask[m] == '?' || Lower(mask[m]) == Lower(name[n]))) {
            ++m;
            ++n;
        } else if (m < mask.size() && mask[m] == '*') {
            star = m++;
            mark = n;
        } else if (star != std::string_view::npos) {
            m = star + 1;
            n = ++mark;
        } else {
            return false;
        }
    }
    while (m < mask.size() && mask[m] == '*') ++m;
    return m == mask.size();
}

bool Excluded(const std::string& realFolder) {
    std::string logical = realFolder;
    std::replace(logical.begin(), logical.end(), '/', '\\');
    if (logical.empty() || logical.back() != '\\') logical += '\\';
    for (const char* part : {"\\scenare\\", "\\motivy\\", "\\znaky\\", "\\stadiony\\"})
        if (logical.find(part) != std::string::npos) return true;
    return false;
}

// `from` is where the listed tree's own folder name begins in `folder`: only
// the names from there on decide an exclusion, so a program folder that
// happens to lie below a folder called "motivy" or "znaky" still has its
// update data fingerprinted.
void ListInto(std::vector<std::string>& list, std::string folder, const std::string& mask, std::size_t from) {
    namespace fs = std::filesystem;
    if (folder.back() != '/') folder += '/';
    if (Excluded(folder.substr(std::min(from, folder.size())))) return;
    std::vector<std::string> files, folders;
    std::error_code ec;
    fs::directory_iterator it(folder, ec), end;
    if (ec) throw IoError("Cannot list folder \"" + folder + "\": " + ec.message());
    for (; it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        std::error_code kind;
        if (it->is_directory(kind)) {
            if (!name.empty() && name[0] != '.') folders.push_back(name);
        } else if (MaskMatches(mask, name)) {
            files.push_back(name);
        }
    }
    if (ec) throw IoError("Cannot list folder \"" + folder + "\": " + ec.message());
    std::sort(files.begin(), files.end());
    std::sort(folders.begin(), folders.end());
    for (const std::string& f : files) list.push_back(folder + f);
    for (const std::string& d : folders) ListInto(list, folder + d, mask, from);
}

}  // namespace

void ListUpdateFiles(std::vector<std::string>& list, const std::string& folder, const std::string& mask) {
    if (folder.empty()) throw RangeError("empty folder path");
    std::string root = ResolvePath(folder);
    while (root.size() > 1 && root.back() == '/') root.pop_back();
    const std::size_t slash = root.rfind('/');
    ListInto(list, root, mask, slash == std::string::npos ? 0 : slash);
}

std::array<uint8_t, 16> MD5Files(const std::vector<std::string>& list, std::string_view salt) {
    QCryptographicHash md5(QCryptographicHash::Md5);
    md5.addData(QByteArrayView(salt.data(), qsizetype(salt.size())));
    std::vector<char> block(4096);
    for (const std::string& path : list) {
        std::ifstream in(path, std::ios::binary);
        if (!in) throw IoError("Cannot open file \"" + path + "\"");
        while (in) {
            in.read(block.data(), std::streamsize(block.size()));
            const std::streamsize got = in.gcount();
            if (got <= 0) break;
            md5.addData(QByteArrayView(block.data(), qsizetype(got)));
        }
        if (in.bad()) throw IoError("Cannot read file \"" + path + "\"");
    }
    const QByteArray digest = md5.result();
    std::array<uint8_t, 16> out{};
    for (int i = 0; i < 16 && i < digest.size(); ++i) out[std::size_t(i)] = uint8_t(digest[i]);
    return out;
}

namespace {
std::string Hex(const std::array<uint8_t, 16>& d) {
    static const char* digits = "0123456789ABCDEF";
    std::string s;
    for (uint8_t b : d) {
        s.push_back(digits[b >> 4]);
        s.push_back(digits[b & 15]);
    }
    return s;
}
}  // namespace

std::string ComputeUpdateChecksum(const std::string& folder) {
    std::vector<std::string> list;
    ListUpdateFiles(list, folder, "*.*");
    return Hex(MD5Files(list, FingerprintSalt));
}

namespace {
// What tells a file changed without reading it.
struct FileStamp {
    std::string path;
    long long size = 0, seconds = 0, nanoseconds = 0;
    unsigned long long inode = 0;
    bool operator==(const FileStamp&) const = default;
};

std::vector<FileStamp> Stamps(const std::vector<std::string>& list) {
    std::vector<FileStamp> out;
    out.reserve(list.size());
    for (const std::string& path : list) {
        struct stat st {};
        if (::stat(path.c_str(), &st) != 0) throw IoError("Cannot open file \"" + path + "\"");
        out.push_back({path, (long long)st.st_size, (long long)st.st_mtim.tv_sec, (long long)st.st_mtim.tv_nsec,
                       (unsigned long long)st.st_ino});
    }
    return out;
}
}  // namespace

std::string CachedUpdateChecksum(const std::string& folder) {
    static std::mutex mutex;
    static std::string lastFolder, lastCode;
    static std::vector<FileStamp> lastStamps;
    std::vector<std::string> list;
    ListUpdateFiles(list, folder, "*.*");
    std::vector<FileStamp> stamps = Stamps(list);
    const std::lock_guard<std::mutex> lock(mutex);
    if (!lastCode.empty() && folder == lastFolder && stamps == lastStamps) return lastCode;
    struct timespec now {};
    ::clock_gettime(CLOCK_REALTIME, &now);
    const std::string code = Hex(MD5Files(list, FingerprintSalt));
    // A file's time has a coarse step: a file written within the last moments
    // may be written again, to the same size, without its time changing. The
    // digest is kept only when every file is older than that.
    constexpr long long kSettled = 2;  // seconds
    const bool settled = std::all_of(stamps.begin(), stamps.end(),
                                     [&](const FileStamp& f) { return f.seconds + kSettled < (long long)now.tv_sec; });
    lastFolder = folder;
    lastStamps = settled ? std::move(stamps) : std::vector<FileStamp>();
    lastCode = settled ? code : std::string();
    return code;
}

std::string UpdateCodeGuardOf(std::string_view updateCode) {
    QCryptographicHash h(QCryptographicHash::Sha256);
    h.addData(QByteArrayView("guard:", 6));
    h.addData(QByteArrayView(updateCode.data(), qsizetype(updateCode.size())));
    return h.result().toHex().toUpper().toStdString();
}

}  // namespace tlv
