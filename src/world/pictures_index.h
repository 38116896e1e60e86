#pragma once
// Reading of picture-archive index files, line by line.
#include <string>

namespace tlv {

// Opens an index file; raises IoError when it cannot be opened. Reading past
// the end gives empty lines, as the game's data files do.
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
