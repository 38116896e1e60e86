/*
 * Reduces a folder tree to one hexadecimal MD5 string. A recursive listing yields file paths in a
 * fixed order, one digest takes a salt and then the bytes of those files, and the result is
 * spelled in hex. The cached variant lists and stamps the files on every call but hashes again
 * only if something differs from its remembered result, which lives in statics behind a mutex.
 * Unreadable folders or files throw, so a partial fingerprint is not returned.
 */
#include "world/fingerprint.h"

#include <QCryptographicHash>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <mutex>

#include "platform/core/errors.h"
#include "platform/core/filestamp.h"
#include "platform/core/paths.h"

namespace tlv {

namespace {

// Folds ASCII letters only, independent of the locale; other bytes must match exactly.
char Lower(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }

// Case-insensitive match of a file name against a pattern of "*" and "?".
bool MaskMatches(std::string_view mask, std::string_view name) {
    // Taken literally, "*.*" would demand a dot and miss names without an extension.
    if (mask == "*.*" || mask == "*") return true;
    // `star` remembers the last "*" in the mask and `mark` where the text after it is being tried.
    // On a mismatch that "*" swallows one more character and matching resumes behind it: "*.txt"
    // against "a.b.txt" fails at "b", moves on and succeeds at the second dot.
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
    // The name is used up, so a mask with anything but "*" left over fails: "a?" does not match
    // "a".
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
    // Tested before the folder is read, so an excluded folder drops its whole subtree.
    if (Excluded(folder.substr(std::min(from, folder.size())))) return;
    std::vector<std::string> files, folders;
    std::error_code ec;
    fs::directory_iterator it(folder, ec), end;
    if (ec) throw IoError("Cannot list folder \"" + folder + "\": " + ec.message());
    for (; it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        std::error_code kind;
        // An entry whose kind cannot be determined counts as a file here.
        if (it->is_directory(kind)) {
            if (!name.empty() && name[0] != '.') folders.push_back(name);
        } else if (MaskMatches(mask, name)) {
            files.push_back(name);
        }
    }
    // A failed increment also ends the loop, so without this check a broken listing would pass for
    // a complete one.
    if (ec) throw IoError("Cannot list folder \"" + folder + "\": " + ec.message());
    std::sort(files.begin(), files.end());
    std::sort(folders.begin(), folders.end());
    for (const std::string& f : files) list.push_back(folder + f);
    // `from` stays valid at every depth because deeper paths only extend the same root.
    for (const std::string& d : folders) ListInto(list, folder + d, mask, from);
}

}  // namespace

void ListUpdateFiles(std::vector<std::string>& list, const std::string& folder, const std::string& mask) {
    if (folder.empty()) throw RangeError("empty folder path");
    std::string root = ResolvePath(folder);
    while (root.size() > 1 && root.back() == '/') root.pop_back();
    // The slash before the root's own name. For "/srv/motivy/upd" it is index 11, so exclusion
    // looks at "/upd/" and below. Trailing slashes had to go first, or this would find the wrong
    // one.
    const std::size_t slash = root.rfind('/');
    ListInto(list, root, mask, slash == std::string::npos ? 0 : slash);
}

// Paths are not hashed, so moving the whole folder leaves the digest alone; content and list order
// decide it.
std::array<uint8_t, 16> MD5Files(const std::vector<std::string>& list, std::string_view salt) {
    QCryptographicHash md5(QCryptographicHash::Md5);
    md5.addData(QByteArrayView(salt.data(), qsizetype(salt.size())));
    std::vector<char> block(4096);
    for (const std::string& path : list) {
        std::ifstream in(path, std::ios::binary);
        if (!in) throw IoError("Cannot open file \"" + path + "\"");
        while (in) {
            in.read(block.data(), std::streamsize(block.size()));
            // The last read usually hits the end and sets the fail state, yet its bytes still
            // count: a 5000-byte file arrives as 4096 and then 904.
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
// The files' stamps in list order; a file that cannot be stamped refuses.
std::vector<std::pair<std::string, FileStamp>> Stamps(const std::vector<std::string>& list) {
    std::vector<std::pair<std::string, FileStamp>> out;
    out.reserve(list.size());
    for (const std::string& path : list) {
        const std::optional<FileStamp> stamp = StampOf(path);
        if (!stamp) throw IoError("Cannot open file \"" + path + "\"");
        out.emplace_back(path, *stamp);
    }
    return out;
}
}  // namespace

std::string CachedUpdateChecksum(const std::string& folder) {
    static std::mutex mutex;
    static std::string lastFolder, lastCode;
    static std::vector<std::pair<std::string, FileStamp>> lastStamps;
    std::vector<std::string> list;
    ListUpdateFiles(list, folder, "*.*");
    // Stamped before hashing, so a file changed while being hashed shows a different stamp on the
    // next call.
    auto stamps = Stamps(list);
    // Held during hashing as well, so a second caller waits and can then reuse the stored result.
    const std::lock_guard<std::mutex> lock(mutex);
    if (!lastCode.empty() && folder == lastFolder && stamps == lastStamps) return lastCode;
    // The digest is kept only when every file is settled (see FileStamp).
    const bool settled = std::all_of(stamps.begin(), stamps.end(), [](const auto& f) { return f.second.settled(); });
    const std::string code = Hex(MD5Files(list, FingerprintSalt));
    lastFolder = folder;
    // With unsettled files both stamps and code are emptied, and the empty code forces the next
    // call to hash again.
    lastStamps = settled ? std::move(stamps) : decltype(stamps)();
    lastCode = settled ? code : std::string();
    return code;
}

// Gives 64 upper-case hex digits of SHA-256 over a fixed prefix and the code. The 6 is the
// prefix's length and must change along with it.
std::string UpdateCodeGuardOf(std::string_view updateCode) {
    QCryptographicHash h(QCryptographicHash::Sha256);
    h.addData(QByteArrayView("guard:", 6));
    h.addData(QByteArrayView(updateCode.data(), qsizetype(updateCode.size())));
    return h.result().toHex().toUpper().toStdString();
}

}  // namespace tlv
