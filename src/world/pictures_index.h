#pragma once
// Reading of picture-archive index files and other data files of lines, one
// line field at a time: each uncached picture request reads its archive's
// index from the start until it meets the entry.
#include <string>

namespace tlv {

// Opens a scrambled file (logical game path or real path); raises IoError
// when it cannot be opened. Reading past the end gives empty lines.
class IndexReader {
public:
    explicit IndexReader(const std::string& path);
    ~IndexReader();
    IndexReader(const IndexReader&) = delete;
    IndexReader& operator=(const IndexReader&) = delete;
    std::string line();
    // True once a read has run past the end of the file.
    bool pastEnd() const;

private:
    struct Impl;
    Impl* impl_;
};

}  // namespace tlv
