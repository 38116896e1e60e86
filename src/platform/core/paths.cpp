#include "platform/core/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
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

void SetProgramFolder(const std::string& folder) { g_programFolder = folder; }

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
                const QStringList entries = dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
                for (const QString& e : entries) {
                    if (e.compare(qpart, Qt::CaseInsensitive) == 0) {
                        next = dir.filePath(e);
                        break;
                    }
                }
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
