/*
 * Moves lists of text lines between scrambled files, the in-memory cache and save games. A file is
 * parsed into lines, stored under a lower-cased key and then read through cursors that share the
 * list with the cache. Both loading paths collect every line before they store, so a failed read
 * leaves the cache as it was.
 */
#include "world/datafile.h"

#include <algorithm>

#include "platform/core/text.h"

namespace tlv {

// ---- DataFile --------------------------------------------------------------

DataFile DataFile::Parse(ScrambledReader& in, const std::string& what) {
    DataFile f;
    f.Header = in.ReadLine();
    const std::string count = in.ReadLine();
    int n = 0;
    // A negative count passes as a number and gives an empty list, since the loop below does not
    // run.
    if (!TryStrToInt(count, n)) throw ConvertError(count, what);
    // The reservation stops at 65536 lines, so a damaged count cannot demand a huge block up
    // front; longer files still load, as the vector grows by itself.
    if (n > 0) f.Lines.reserve(std::size_t(std::min(n, 1 << 16)));
    for (int i = 0; i < n; ++i) {
        std::string line = in.ReadLine();
        // A count larger than the file: stop rather than invent empty lines
        // (a damaged count could ask for billions of them).
        in.RequireNotPastEnd(what);
        f.Lines.push_back(std::move(line));
    }
    return f;
}

DataFile DataFile::Read(const std::string& path) {
    ScrambledFileReader in(path);
    return Parse(in, "File \"" + in.path() + "\"");
}

void DataFile::Write(ScrambledWriter& out, const LineList& lines) {
    out.WriteLine(".");
    out.WriteInt(int32_t(lines.size()));
    for (const std::string& line : lines) out.WriteLine(line);
}

void DataFile::WriteFile(const std::string& path, const LineList& lines, LinePolicy policy) {
    ScrambledFileWriter out(path, policy);
    Write(out, lines);
    out.Commit();
}

// ---- FileCache -------------------------------------------------------------

FileCache& FileCache::Instance() {
    static FileCache cache;
    return cache;
}

std::string FileCache::NormalKey(std::string_view key) {
    if (key.empty()) throw EmptyKey();
    return AnsiLower(key);
}

void FileCache::Store(std::string_view key, LineList lines) {
    // A new list replaces the pointer, not the contents, so a cursor opened earlier keeps reading
    // the old lines.
    map_[NormalKey(key)] = std::make_shared<const LineList>(std::move(lines));
}

std::shared_ptr<const LineList> FileCache::Find(std::string_view key) const {
    const std::string k = NormalKey(key);
    auto it = map_.find(k);
    if (it == map_.end()) throw KeyNotFound(k);
    return it->second;
}

bool FileCache::Contains(std::string_view key) const {
    // The empty key is tested here because NormalKey would throw; the answer for it is plain
    // false.
    return !key.empty() && map_.count(AnsiLower(key)) != 0;
}

std::vector<std::string> FileCache::Keys() const {
    std::vector<std::string> keys;
    for (const auto& [k, v] : map_) keys.push_back(k);
    return keys;
}

// ---- TSoubor ---------------------------------------------------------------

TSoubor::TSoubor(std::string_view key) : TSoubor(FileCache::Instance(), key) {}

TSoubor::TSoubor(const FileCache& cache, std::string_view key) {
    Lines = cache.Find(key);
    Name = FileCache::NormalKey(key);
}

std::string TSoubor::ReadLine() {
    if (Position < 0 || Position >= LineCount()) throw ListIndexError(Position);
    return (*Lines)[std::size_t(Position++)];
}

int TSoubor::ReadInt() {
    if (Position < 0 || Position >= LineCount()) throw ListIndexError(Position);
    int v = 0;
    const std::string& line = (*Lines)[std::size_t(Position)];
    if (!TryStrToInt(line, v)) throw ConvertError(line, "\"" + Name.str() + "\" line " + std::to_string(Position + 1));
    ++Position;
    return v;
}

// ---- loading and saving ----------------------------------------------------

void CacheDataFile(FileCache& cache, const std::string& fileName, std::string_view key) {
    const std::string k = FileCache::NormalKey(key);
    DataFile f = DataFile::Read(fileName);
    // Reached after the whole file was read; an earlier list under this key survives a failed
    // read.
    cache.Store(k, std::move(f.Lines));
}

void CacheDataFile(const std::string& fileName, std::string_view key) {
    CacheDataFile(FileCache::Instance(), fileName, key);
}

void WriteCachedFile(ScrambledWriter& out, const FileCache& cache, std::string_view key) {
    TSoubor f(cache, key);
    out.WriteLine(f.Name.str());
    out.WriteInt(f.LineCount());
    while (!f.Eof()) out.WriteLine(f.ReadLine());
}

void WriteCachedFile(ScrambledWriter& out, std::string_view key) { WriteCachedFile(out, FileCache::Instance(), key); }

std::string ReadCachedFile(ScrambledReader& in, FileCache& cache) {
    std::string key = in.ReadLine();
    in.RequireNotPastEnd("Cached file");
    const int n = in.ReadInt();
    LineList lines;
    for (int i = 0; i < n; ++i) {
        std::string line = in.ReadLine();
        // Checked after each line, so a count of 5 with three lines left throws at the fourth and
        // the partial list is dropped.
        in.RequireNotPastEnd("Cached file \"" + key + "\"");
        lines.push_back(std::move(line));
    }
    cache.Store(key, std::move(lines));
    return FileCache::NormalKey(key);
}

std::string ReadCachedFile(ScrambledReader& in) { return ReadCachedFile(in, FileCache::Instance()); }

}  // namespace tlv
