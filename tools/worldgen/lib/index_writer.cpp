#include "worldgen/lib/index_writer.h"

#include <QFile>

#include "platform/core/errors.h"

namespace worldgen {

// STAND-IN until the scrambled-line writer lands: plain lines, read back by
// the picture loader's stand-in reader.
void WriteIndexFile(const std::string& realPath, const std::vector<std::string>& lines) {
    QFile f(QString::fromStdString(realPath));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) throw tlv::IoError("Cannot write \"" + realPath + "\"");
    f.write(".\n");
    f.write(QByteArray::number(qlonglong(lines.size())) + "\n");
    for (const auto& l : lines) f.write(QByteArray::fromStdString(l) + "\n");
}

}  // namespace worldgen
