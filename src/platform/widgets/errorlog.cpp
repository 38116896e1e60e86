/*
 * Builds the text of a crash report, adds it to a log of limited size and copies that log
 * elsewhere. Appending and copying both read the whole source into memory and hand it to
 * WriteFileDurably, turning its IoError into a return value. The dashed line that ends a report is
 * also the mark the trimming looks for, so the two must stay alike.
 */
#include "platform/widgets/errorlog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <string_view>

#include "platform/core/durablefile.h"
#include "platform/core/errors.h"

namespace tlv {

std::string FormatCrashReport(const CrashReportData& report, const std::string& timestamp) {
    std::string out;
    out += "date/time          : " + timestamp + "\r\n";
    out += "exception class    : " + report.exceptionClass + "\r\n";
    out += "exception message  : " + report.message + "\r\n";
    for (const auto& [name, value] : report.fields) {
        std::string label = name;
        // Pads to the 19 characters of the fixed labels so the colons line up; a longer name stays
        // whole.
        if (label.size() < 19) label.resize(19, ' ');
        out += label + ": " + value + "\r\n";
    }
    out += std::string(60, '-') + "\r\n";
    return out;
}

bool AppendErrorLog(const std::string& path, const std::string& text, long long maxBytes) {
    QString qpath = QString::fromStdString(path);
    QDir().mkpath(QFileInfo(qpath).absolutePath());
    QByteArray old;
    {
        QFile f(qpath);
        if (f.exists()) {
            // Going on without the old text would replace the log with the new report alone.
            if (!f.open(QIODevice::ReadOnly)) return false;
            old = f.readAll();
        }
    }
    QByteArray all = old + QByteArray::fromStdString(text);
    if (maxBytes >= 0 && all.size() > maxBytes) {
        qsizetype cut = all.size() - qsizetype(maxBytes);
        // Drop whole reports where a report separator lies inside the allowed
        // tail, else whole lines.
        const QByteArray separator = QByteArray(60, '-') + "\r\n";
        qsizetype sep = all.indexOf(separator, cut > 0 ? cut - 1 : 0);
        // Starting at cut - 1 accepts a cut already at a line start: 1000 bytes with a limit of
        // 600 give cut 400, and a newline at 399 leaves it there.
        qsizetype nl = all.indexOf('\n', cut - 1);
        // A separator that ends the log is passed over, since cutting behind it would leave
        // nothing.
        if (sep >= 0 && sep + separator.size() < all.size()) cut = sep + separator.size();
        else if (nl >= 0 && nl + 1 < all.size()) cut = nl + 1;
        all = all.mid(cut);
    }
    // A write that fails (a full or read-only disk) keeps the old log and says so.
    try {
        WriteFileDurably(path, std::string_view(all.constData(), std::size_t(all.size())));
        return true;
    } catch (const IoError&) {
        return false;
    }
}

std::string CopyErrorLog(const std::string& from, const std::string& to) {
    QFile f(QString::fromStdString(from));
    if (!f.open(QIODevice::ReadOnly)) return "Cannot open file \"" + from + "\": " + f.errorString().toStdString();
    const QByteArray bytes = f.readAll();
    // readAll returns what it got before an error, so only this test keeps a partial copy from
    // being written.
    if (f.error() != QFileDevice::NoError) return "Cannot read file \"" + from + "\": " + f.errorString().toStdString();
    try {
        WriteFileDurably(to, std::string_view(bytes.constData(), std::size_t(bytes.size())));
    } catch (const IoError& e) {
        return e.what();
    }
    return {};
}

}  // namespace tlv
