#include "platform/core/folders.h"

#include <QDir>
#include <QStandardPaths>
#include <unistd.h>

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
}  // namespace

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
    // gets a folder of their own, so that one user's history pages neither
    // block nor replace another's (and removing it touches only one's own).
    return WithSeparator(QDir(QDir::tempPath()).filePath(QStringLiteral("TLV-%1").arg(uint(getuid()))).toStdString());
}

void SetTempFolder(const std::string& folder) { TempOverride() = folder.empty() ? std::string() : WithSeparator(folder); }

std::string CareerFolder() { return UserFolder() + "kariery"; }

void CreateUserFolder() {
    QString f = QString::fromStdString(UserFolder());
    QDir dir(f);
    if (!dir.exists()) QDir().mkdir(f);
}

}  // namespace tlv
