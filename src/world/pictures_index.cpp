/*
 * Forwards each call to a ScrambledFileReader held in a private Impl, which the reader owns and
 * deletes, keeping world/scrambled.h out of the header.
 */
#include "world/pictures_index.h"

#include "world/scrambled.h"

namespace tlv {

struct IndexReader::Impl {
    explicit Impl(const std::string& path) : file(path) {}
    ScrambledFileReader file;
};

IndexReader::IndexReader(const std::string& path) : impl_(new Impl(path)) {}

IndexReader::~IndexReader() { delete impl_; }

std::string IndexReader::line() { return impl_->file.ReadLine(); }

bool IndexReader::pastEnd() const { return impl_->file.pastEnd(); }

}  // namespace tlv
