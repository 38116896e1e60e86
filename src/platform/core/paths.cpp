#include "platform/core/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <mutex>
#include <vector>

#include "platform/core/text.h"

namespace tlv {
namespace {
std::string g_programFolder;

std::vector<std::string> SplitComponents(std::string_view s) {
    std::vector<std::string> parts;
    std::string cur;
    for (char c : s) {
        if (c == '\\' || c == '/') {
            if (!cur.empty()) parts.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    if (!cur.empty()) parts.push_back(cur);
    return parts;
}

// The entries of the folders a name was looked up in whatever its case, by
// their case-folded names (the first entry of the listing where two differ
// only in case). A folder is listed again when the name is not in its
// listing (the entry may have been made since) or the entry found is gone,
// so a cached listing never hides a file or gives one that no longer exists.
class FolderListings {
public:
    QString find(const QDir& dir, const QString& name) {
        const std::lock_guard<std::mutex> lock(mutex_);
        const QString folder = dir.path();
        const QString key = name.toCaseFolded();
        auto it = listings_.constFind(folder);
        if (it != listings_.constEnd()) {
            auto entry = it->constFind(key);
            if (entry != it->constEnd() && QFileInfo::exists(dir.filePath(*entry))) return dir.filePath(*entry);
        }
        QHash<QString, QString>& listing = listings_[folder];
        listing.clear();
        const QStringList entries = dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        for (const QString& e : entries) {
            const QString folded = e.toCaseFolded();
            if (!listing.contains(folded)) listing.insert(folded, e);
        }
        auto entry = listing.constFind(key);
        return entry == listing.constEnd() ? QString() : dir.filePath(*entry);
    }

private:
    std::mutex mutex_;
    QHash<QString, QHash<QString, QString>> listings_;
};

FolderListings& Listings() {
    static FolderListings listings;
    return listings;
}
}  // namespace

const std::string& ProgramFolder() {
    if (g_programFolder.empty()) {
        if (QCoreApplication::instance())
            g_programFolder = QCoreApplication::applicationDirPath().toStdString();
        else
            g_programFolder = QDir::currentPath().toStdString();
    }
    return g_programFolder;
}

// A relative folder is made absolute once, here: a path resolved below it
// is then recognised as lying below it when it is resolved again, rather
// than getting the folder put in front a second time.
void SetProgramFolder(const std::string& folder) {
    g_programFolder = folder.empty() ? folder : QDir(QString::fromStdString(folder)).absolutePath().toStdString();
}

std::string ResolvePath(std::string_view logical, const std::string& root) {
    bool absolute = !logical.empty() && (logical[0] == '/' );
    std::string base = absolute ? std::string("/") : (root.empty() ? ProgramFolder() : root);
    std::string sub(logical);
    // An absolute name that lies below the base keeps the base as it is.
    if (absolute && !root.empty() && sub.rfind(root, 0) == 0) {
        base = root;
        sub = sub.substr(root.size());
    }
    QString path = QString::fromStdString(base);
    bool exists = QFileInfo(path).isDir();
    for (const std::string& part : SplitComponents(sub)) {
        QString qpart = QString::fromStdString(part);
        QString next;
        if (exists) {
            QDir dir(path);
            if (QFileInfo::exists(dir.filePath(qpart))) {
                next = dir.filePath(qpart);
            } else {
                next = Listings().find(dir, qpart);
            }
        }
        if (next.isEmpty()) {
            next = QDir(path).filePath(qpart.toLower());
            exists = false;
        } else {
            exists = QFileInfo(next).isDir();
        }
        path = next;
    }
    return path.toStdString();
}

bool GameFileExists(std::string_view logical, const std::string& root) {
    return QFileInfo(QString::fromStdString(ResolvePath(logical, root))).isFile();
}

std::string JoinLogical(std::string_view a, std::string_view b) {
    if (a.empty()) return std::string(b);
    std::string r(a);
    if (r.back() != '\\' && r.back() != '/') r += '\\';
    r += b;
    return r;
}

}  // namespace tlv
