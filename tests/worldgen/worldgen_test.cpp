/*
 * Generates worlds from fixed seeds in temporary directories and tests them both directly, through
 * worldgen::Generate and worldgen::Check, and through the talvora-dev program run as a child
 * process. Tree turns a directory into a map that can be compared whole, and Dev returns the exit
 * code and output of one run. Tests that damage a world do so in a temporary directory of their
 * own; those that use TALVORA_PROGRAM_FOLDER only read it.
 */
#include <gtest/gtest.h>

#include <QProcess>
#include <filesystem>
#include <fstream>

#include "common/tempdir.h"
#include "world/datafile.h"
#include "world/scrambled.h"
#include "worldgen/lib/worldgen.h"

namespace fs = std::filesystem;

namespace {

// Keys are paths relative to the root, so trees in different directories compare equal when names
// and bytes agree. Empty directories leave no entry.
std::map<std::string, std::string> Tree(const std::string& root) {
    std::map<std::string, std::string> files;
    for (const auto& e : fs::recursive_directory_iterator(root))
        if (e.is_regular_file()) files[fs::relative(e.path(), root).string()] = tlv::ReadWholeFile(e.path().string());
    return files;
}

// Runs talvora-dev; returns the exit code and the standard output.
std::pair<int, std::string> Dev(const QStringList& args) {
    QProcess p;
    p.start(TALVORA_DEV, args);
    // Waits at most 120 seconds for the program to end.
    p.waitForFinished(120000);
    return {p.exitCode(), p.readAllStandardOutput().toStdString()};
}

}  // namespace

TEST(Worldgen, SameSeedSameBytes) {
    tlvtest::TempDir a, b, c;
    worldgen::Generate({7, a.path()});
    worldgen::Generate({7, b.path()});
    // The world of another seed shows that the seed matters: a generator with constant output
    // would pass the comparison of the first two.
    worldgen::Generate({8, c.path()});
    const auto ta = Tree(a.path());
    EXPECT_FALSE(ta.empty());
    EXPECT_EQ(ta, Tree(b.path()));
    EXPECT_NE(ta, Tree(c.path()));
    EXPECT_TRUE(worldgen::Check(a.path()).empty());
}

TEST(Worldgen, NationsAsTheGameNeedsThem) {
    tlv::DataFile f = tlv::DataFile::Read(std::string(TALVORA_PROGRAM_FOLDER) + "/update/data/narodni.tlv");
    // A nation takes six lines, so 600 lines count as 100 nations; the division drops an
    // incomplete last record.
    const std::size_t nations = f.Lines.size() / 6;
    EXPECT_GE(nations, 100u);
    EXPECT_LE(nations, 127u);
    tlv::DataFile oet = tlv::DataFile::Read(std::string(TALVORA_PROGRAM_FOLDER) + "/update/data/oet.tlv");
    EXPECT_GE(oet.Lines.size(), 50u);
}

TEST(Worldgen, CheckerNamesTheBrokenRule) {
    tlvtest::TempDir dir;
    worldgen::Generate({3, dir.path()});
    auto [ok, out] = Dev({"check", QString::fromStdString(dir.path())});
    EXPECT_EQ(ok, 0) << out;
    // Duplicate a nation code.
    const std::string path = dir.path() + "/update/data/narodni.tlv";
    tlv::DataFile f = tlv::DataFile::Read(path);
    f.Lines[6] = f.Lines[0];
    tlv::DataFile::WriteFile(path, f.Lines, tlv::LinePolicy::Refuse);
    auto [bad, report] = Dev({"check", QString::fromStdString(dir.path())});
    EXPECT_EQ(bad, 1);
    EXPECT_NE(report.find("nations: narodni.tlv: nation code " + f.Lines[0] + " occurs twice"), std::string::npos)
        << report;
    // A missing fallback list.
    fs::remove(dir.path() + "/update/jmena/jinejmena.tlv");
    // The duplicated code is still in place, so the missing list must be reported beside another
    // fault.
    EXPECT_NE(Dev({"check", QString::fromStdString(dir.path())}).second.find("jinejmena.tlv is missing"),
              std::string::npos);
}

TEST(Worldgen, FingerprintCommand) {
    tlvtest::TempDir dir, copy;
    worldgen::Generate({4, dir.path()});
    fs::copy(dir.path(), copy.path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    const auto [rc, out] = Dev({"fingerprint", QString::fromStdString(dir.path())});
    ASSERT_EQ(rc, 0);
    ASSERT_EQ(out.size(), 33u);  // 32 digits and a line break
    // The first character that is no upper-case hexadecimal digit must be the line break at index
    // 32.
    EXPECT_EQ(out.find_first_not_of("0123456789ABCDEF"), 32u);
    EXPECT_EQ(Dev({"fingerprint", QString::fromStdString(copy.path())}).second, out);
    // A crest changes: the same; one byte of the nations changes: another.
    fs::create_directories(copy.path() + "/update/znaky");
    std::ofstream(copy.path() + "/update/znaky/x.gif") << "crest";
    EXPECT_EQ(Dev({"fingerprint", QString::fromStdString(copy.path())}).second, out);
    const std::string nations = copy.path() + "/update/data/narodni.tlv";
    std::string bytes = tlv::ReadWholeFile(nations);
    // Flipping one bit keeps the file's length, so only a fingerprint that depends on the content
    // can change.
    bytes[bytes.size() / 2] = char(bytes[bytes.size() / 2] ^ 1);
    tlv::WriteFileAtomically(nations, bytes);
    EXPECT_NE(Dev({"fingerprint", QString::fromStdString(copy.path())}).second, out);
}

TEST(Worldgen, NamesAndDumpCommands) {
    const QString root = TALVORA_PROGRAM_FOLDER;
    const auto a = Dev({"names", "CZE", "5", "--seed", "9", "--root", root});
    EXPECT_EQ(a.first, 0);
    EXPECT_EQ(a.second, Dev({"names", "CZE", "5", "--seed", "9", "--root", root}).second);
    EXPECT_EQ(std::count(a.second.begin(), a.second.end(), '\n'), 5);
    EXPECT_NE(a.second.find(" ,"), std::string::npos);
    const auto d = Dev({"dump", root + "/update/data/narodni.tlv"});
    EXPECT_EQ(d.first, 0);
    // A reverse search from position 0 can match only at the very start, which makes this a prefix
    // test.
    EXPECT_EQ(d.second.rfind(".\n", 0), 0u);
    EXPECT_NE(d.second.find("\nENG\nAnglie\n"), std::string::npos);
}
