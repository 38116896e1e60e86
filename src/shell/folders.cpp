/*
 * Gives the user and temporary folders, from an override when one is set and from the system's
 * locations otherwise, always ending in a separator so that a file name can be appended.
 */
#include "shell/folders.h"

#include <QDir>
#include <QStandardPaths>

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
    // An empty path stays empty; a separator would turn it into the root folder.
    if (!f.empty() && f.back() != '/' && f.back() != '\\') f += '/';
    return f;
}
}  // namespace

std::string UserFolder() {
    if (!UserOverride().empty()) return UserOverride();
    QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (docs.isEmpty()) docs = QDir::homePath();
    return WithSeparator(QDir(docs).filePath("TLV").toStdString());
}

// An empty folder removes the override.
void SetUserFolder(const std::string& folder) { UserOverride() = folder.empty() ? std::string() : WithSeparator(folder); }

std::string TempFolder() {
    if (!TempOverride().empty()) return TempOverride();
    return WithSeparator(QDir(QDir::tempPath()).filePath("TLV").toStdString());
}

void SetTempFolder(const std::string& folder) { TempOverride() = folder.empty() ? std::string() : WithSeparator(folder); }

void CreateUserFolder() {
    QString f = QString::fromStdString(UserFolder());
    QDir dir(f);
    // Makes the last level only, so the parent must exist.
    if (!dir.exists()) QDir().mkdir(f);
}

}  // namespace tlv
