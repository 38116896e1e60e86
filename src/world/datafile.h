#pragma once
// Data files and the file cache.
//
// A data file is a scrambled file of one layout: a header line (readers ignore
// it, writers write "."), an Integer N, then N line fields. A file of records
// of k lines has N = k x records.
//
// The working files ("rozpis", "evropa", "pohary", code + "rtymy", code +
// "pohar") are read whole into the file cache when a career starts; from then
// on every reader goes through a TSoubor over the cached lines, and the save
// game carries the cached lists, so a loaded career reads them as they were
// when it started.
//
// Free of the game's other code: the career viewer compiles it in.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "world/scrambled.h"

namespace tlv {

using LineList = std::vector<std::string>;

struct DataFile {
    std::string Header;
    LineList Lines;

    // Reads a data file (a logical game path or a real path). Raises IoError
    // when it cannot be read, ConvertError when the count is no number,
    // EndOfData when the file holds fewer lines than its count says.
    static DataFile Read(const std::string& path);
    // Reads from memory the same way; `what` names the data in errors.
    static DataFile Parse(ScrambledReader& in, const std::string& what);

    // Appends header ".", N and the lines.
    static void Write(ScrambledWriter& out, const LineList& lines);
    // Writes the file whole (through a temporary file). The world generator
    // passes LinePolicy::Refuse.
    static void WriteFile(const std::string& path, const LineList& lines, LinePolicy policy = LinePolicy::Cut);
};

// A string-keyed map of line lists. Keys are lower-cased (AnsiLower) before
// they are stored or looked up. Storing under a present key replaces the list.
class FileCache {
public:
    // The cache of the running program.
    static FileCache& Instance();

    void Store(std::string_view key, LineList lines);
    // Raises EmptyKey for "", KeyNotFound for an absent key.
    std::shared_ptr<const LineList> Find(std::string_view key) const;
    bool Contains(std::string_view key) const;
    // The stored keys, in byte order.
    std::vector<std::string> Keys() const;
    std::size_t Count() const { return map_.size(); }
    void Clear() { map_.clear(); }

    static std::string NormalKey(std::string_view key);

private:
    std::map<std::string, std::shared_ptr<const LineList>> map_;
};

// A cursor over one cached list. The list is shared with the cache; the
// TSoubor never changes it. Several may read one list, each at its own place.
class TSoubor {
public:
    // Looks the lower-cased key up in the file cache (KeyNotFound when absent).
    explicit TSoubor(std::string_view key);
    TSoubor(const FileCache& cache, std::string_view key);

    // The line at Position, then Position + 1. ListIndexError at the end.
    std::string ReadLine();
    // The line at Position as a number; Position moves on only when the
    // conversion succeeds. ListIndexError at the end, ConvertError.
    int ReadInt();
    void Rewind() { Position = 0; }
    bool Eof() const { return Position >= LineCount(); }
    int LineCount() const { return int(Lines->size()); }

    FixedText<255> Name;
    std::shared_ptr<const LineList> Lines;
    int Position = 0;
};

// Reads the data file (header, N, N lines) and stores the lines in the file
// cache under the lower-cased key. Nothing is stored when it fails.
void CacheDataFile(const std::string& fileName, std::string_view key);
void CacheDataFile(FileCache& cache, const std::string& fileName, std::string_view key);

// A cached file in a save game: the lower-cased key as a line, the Integer line
// count, then each line.
void WriteCachedFile(ScrambledWriter& out, std::string_view key);
void WriteCachedFile(ScrambledWriter& out, const FileCache& cache, std::string_view key);
// Reads one cached file and stores it under the key exactly as read. Raises
// ConvertError for a bad count and EndOfData when the data ends before the
// lines do; nothing is stored then. Returns the key.
std::string ReadCachedFile(ScrambledReader& in);
std::string ReadCachedFile(ScrambledReader& in, FileCache& cache);

}  // namespace tlv
