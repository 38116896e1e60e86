#include "world/fingerprint.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <chrono>
#include <filesystem>
#include <fstream>

#include "common/tempdir.h"
#include "platform/core/errors.h"

using namespace tlv;
namespace fs = std::filesystem;

namespace {

void Put(const std::string& path, const std::string& bytes) {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string Md5Hex(const std::string& bytes) {
    return QCryptographicHash::hash(QByteArray(bytes.data(), qsizetype(bytes.size())), QCryptographicHash::Md5)
        .toHex()
        .toUpper()
        .toStdString();
}

// A small update folder.
void Fill(const std::string& u) {
    Put(u + "/info.tlv", "info");
    Put(u + "/data/narodni.tlv", "nations");
    Put(u + "/data/ligy.tlv", "leagues");
    Put(u + "/jmena/czejmena.tlv", std::string(5000, 'n'));  // more than one block
    Put(u + "/znaky/ac.gif", "crest");
    Put(u + "/scenare/a.sce", "scenario");
    Put(u + "/motivy/m.dat", "theme");
    Put(u + "/stadiony/s.dat", "stadium");
    Put(u + "/.svn/entries", "vcs");
}

}  // namespace

TEST(Fingerprint, ListsFilesBeforeSubfoldersInNameOrder) {
    tlvtest::TempDir dir;
    const std::string u = dir.file("update");
    Fill(u);
    Put(u + "/Scenare/b.sce", "kept: the exclusion is case-exact");
    std::vector<std::string> list;
    ListUpdateFiles(list, u);
    std::vector<std::string> rel;
    for (auto& p : list) rel.push_back(p.substr(u.size() + 1));
    EXPECT_EQ(rel, (std::vector<std::string>{"info.tlv", "Scenare/b.sce", "data/ligy.tlv", "data/narodni.tlv",
                                             "jmena/czejmena.tlv"}));
    std::vector<std::string> masked;
    ListUpdateFiles(masked, u, "*jmena.TLV");
    EXPECT_EQ(masked.size(), 1u);
    EXPECT_THROW(ListUpdateFiles(list, ""), RangeError);
}

TEST(Fingerprint, DigestOfSaltAndFiles) {
    tlvtest::TempDir dir;
    const std::string u = dir.file("update");
    fs::create_directories(u);
    const std::string empty = ComputeUpdateChecksum(u);
    EXPECT_EQ(empty, Md5Hex(std::string(FingerprintSalt)));
    Fill(u);
    const std::string full = ComputeUpdateChecksum(u + "/");
    EXPECT_EQ(full.size(), 32u);
    EXPECT_EQ(full.find_first_not_of("0123456789ABCDEF"), std::string::npos);
    EXPECT_EQ(full, Md5Hex(std::string(FingerprintSalt) + "info" + "leagues" + "nations" + std::string(5000, 'n')));
    EXPECT_THROW(MD5Files({dir.file("missing")}, FingerprintSalt), IoError);
    // A missing folder is an error, not the fingerprint of an empty one.
    EXPECT_THROW(ComputeUpdateChecksum(dir.file("nothing")), IoError);
}

TEST(Fingerprint, CopiesMatchAndOnlyWorldDataCounts) {
    tlvtest::TempDir a, b;
    const std::string ua = a.file("update"), ub = b.file("update");
    Fill(ua);
    // The copy is made in another order: the file system may list it otherwise.
    Put(ub + "/jmena/czejmena.tlv", std::string(5000, 'n'));
    Put(ub + "/data/narodni.tlv", "nations");
    Put(ub + "/data/ligy.tlv", "leagues");
    Put(ub + "/info.tlv", "info");
    const std::string code = ComputeUpdateChecksum(ua);
    EXPECT_EQ(ComputeUpdateChecksum(ub), code);
    struct Change {
        const char* file;
        const char* bytes;
        bool changes;
    };
    const Change changes[] = {
        {"znaky/ac.gif", "other crest", false},   {"scenare/new.sce", "new", false},
        {"motivy/m.dat", "other", false},         {"stadiony/x.dat", "new", false},
        {".svn/entries", "other", false},         {"data/narodni.tlv", "nationz", true},
        {"jmena/new/xjmena.tlv", "x", true},
    };
    for (const Change& c : changes) {
        tlvtest::TempDir t;
        const std::string ut = t.file("update");
        Fill(ut);
        Put(ut + "/" + c.file, c.bytes);
        EXPECT_EQ(ComputeUpdateChecksum(ut) != code, c.changes) << c.file;
    }
}

TEST(Fingerprint, OnlyFoldersBelowTheUpdateFolderAreExcluded) {
    // A program folder that lies below a folder named like an excluded one
    // still has its update data counted.
    tlvtest::TempDir plain, nested;
    const std::string up = plain.file("update");
    const std::string un = nested.file("znaky/hra/update");
    Fill(up);
    Fill(un);
    const std::string code = ComputeUpdateChecksum(up);
    EXPECT_NE(code, Md5Hex(std::string(FingerprintSalt)));
    EXPECT_EQ(ComputeUpdateChecksum(un), code);
    std::vector<std::string> list;
    ListUpdateFiles(list, un + "/");
    EXPECT_EQ(list.size(), 4u);
}

TEST(Fingerprint, Guard) {
    EXPECT_EQ(UpdateCodeGuardOf("ABC"), UpdateCodeGuardOf("ABC"));
    EXPECT_NE(UpdateCodeGuardOf("ABC"), UpdateCodeGuardOf("ABD"));
}

// The cached fingerprint is the computed one, and a change of a file is seen
// however little it shows: a file written just now and written again to the
// same size, an old file given other bytes of the same size and another old time.
TEST(Fingerprint, CachedDigestSeesEveryChange) {
    tlvtest::TempDir dir;
    const std::string u = dir.file("update");
    Fill(u);
    const std::string nations = u + "/data/narodni.tlv";
    EXPECT_EQ(CachedUpdateChecksum(u), ComputeUpdateChecksum(u));
    Put(nations, "nationz");  // same size, at once
    EXPECT_EQ(CachedUpdateChecksum(u), ComputeUpdateChecksum(u));
    const std::string fresh = CachedUpdateChecksum(u);
    // Every file an hour old: the digest is kept; the file changed then gets
    // another old time.
    std::vector<std::string> files;
    ListUpdateFiles(files, u);
    const auto hourAgo = fs::file_time_type::clock::now() - std::chrono::hours(1);
    for (const std::string& f : files) fs::last_write_time(f, hourAgo);
    EXPECT_EQ(CachedUpdateChecksum(u), fresh);
    EXPECT_EQ(CachedUpdateChecksum(u), fresh);
    Put(nations, "nations");
    fs::last_write_time(nations, hourAgo + std::chrono::seconds(1));
    EXPECT_EQ(CachedUpdateChecksum(u), ComputeUpdateChecksum(u));
    EXPECT_NE(CachedUpdateChecksum(u), fresh);
}
