#include "world/pictures_index.h"

#include <QFile>

#include "platform/core/errors.h"
#include "platform/core/paths.h"

namespace tlv {

// STAND-IN until the scrambled-line reader lands: plain lines.
struct IndexReader::Impl {
    QFile file;
    bool pastEnd = false;
};

IndexReader::IndexReader(const std::string& path) : impl_(new Impl) {
    impl_->file.setFileName(QString::fromStdString(ResolvePath(path)));
    if (!impl_->file.open(QIODevice::ReadOnly)) {
        delete impl_;
        throw IoError("Cannot open file \"" + path + "\"");
    }
}

IndexReader::~IndexReader() { delete impl_; }

std::string IndexReader::line() {
    if (impl_->file.atEnd()) {
        impl_->pastEnd = true;
        return {};
    }
    QByteArray l = impl_->file.readLine();
    if (l.endsWith('\n')) l.chop(1);
    return l.toStdString();
}

}  // namespace tlv

namespace tlv {
bool IndexReader::pastEnd() const { return impl_->pastEnd; }
}  // namespace tlv
