#include "world/names.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "common/tempdir.h"
#include "platform/core/random.h"
#include "world/datafile.h"
#include "world/scrambled.h"
#include "world/squadfill.h"

#include <set>

using namespace tlv;

namespace {

void WriteList(const std::string& path, const std::vector<std::string>& first, const std::vector<std::string>& last,
               bool ends = true) {
    ScrambledWriter w;
    w.WriteLine(".");
    w.WriteInt(0);
    w.WriteLine("x");
    for (const auto& n : first) w.WriteLine(n);
    if (ends) w.WriteLine("end");
    w.WriteLine("x");
    for (const auto& n : last) w.WriteLine(n);
    if (ends) w.WriteLine("end");
    WriteFileAtomically(path, w.bytes());
}

class NamesTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(dir.file("update/jmena"));
        std::filesystem::create_directories(dir.file("update/data"));
    }
    void TearDown() override {
        NameLists().Clear();
        Nationalities().clear();
    }
    std::string jmena(const std::string& f) { return dir.file("update/jmena/" + f); }
    tlvtest::TempDir dir;
};

}  // namespace

TEST(NameListPath, NationKeys) {
    const std::pair<const char*, const char*> cases[] = {
        {"update\\jmena\\czejmena.tlv", "cze"},
        {"update\\jmena\\Slovjmena.tlv", "slov"},
        {"update\\jmena\\slovenskojmena.tlv", "slov"},
        {"update\\jmena\\ČESjmena.tlv", "čes"},
        {"/x/update/jmena/jinejmena.tlv", "jine"},
    };
    for (const auto& [path, key] : cases) EXPECT_EQ(TJmena::NationOfPath(path), key) << path;
}

TEST_F(NamesTest, LoadsListsUnderLowerCaseKeys) {
    WriteList(jmena("czejmena.tlv"), {"Jan", "End", "Petr"}, {"Novák", "Dvořák"});
    WriteList(jmena("Slovjmena.tlv"), {"Ján"}, {"Kováč"});
    WriteList(jmena("jinejmena.tlv"), {"Alex"}, {"Smith"});
    std::filesystem::create_directories(jmena("folderjmena.tlv"));  // a folder is not a list
    LoadNameFiles(dir.path());
    EXPECT_EQ(NameLists().Keys(), (std::vector<std::string>{"cze", "jine", "slov"}));
    const TJmena& cze = NameLists().Find("CZE");
    ASSERT_EQ(cze.FirstNames.size(), 3u);
    EXPECT_EQ(cze.FirstNames[1], "End");  // only "end" ends a list
    EXPECT_EQ(cze.Surnames.size(), 2u);
    EXPECT_EQ(cze.Nation, "cze");
}

TEST_F(NamesTest, RandomNamesDrawFirstThenSurname) {
    WriteList(jmena("czejmena.tlv"), {"Jan"}, {"Novák", "Dvořák", "Beneš"});
    WriteList(jmena("jinejmena.tlv"), {"Alex"}, {"Smith"});
    LoadNameFiles(dir.path());
    {
        FixedSeedScope seed(77);
        for (int i = 0; i < 20; ++i) EXPECT_EQ(RandomNameForNation("CZE").rfind("Jan ,", 0), 0u);
    }
    // The draws are Random(first names) then Random(surnames), from the game generator.
    std::string expected;
    {
        FixedSeedScope seed(5);
        Random(1);
        expected = std::string("Jan ,") + std::vector<std::string>{"Novák", "Dvořák", "Beneš"}[std::size_t(Random(3))];
    }
    {
        FixedSeedScope seed(5);
        EXPECT_EQ(RandomNameForNation("cze"), expected);
    }
    EXPECT_EQ(RandomNameForNation("ENG"), "Alex ,Smith");  // no list of its own
}

TEST_F(NamesTest, FallbackAndDamagedLists) {
    WriteList(jmena("czejmena.tlv"), {"Jan"}, {"Novák"});
    LoadNameFiles(dir.path());
    EXPECT_THROW(RandomNameForNation("ENG"), KeyNotFound);  // and no "jine" list
    // No folder at all loads nothing.
    tlvtest::TempDir empty;
    LoadNameFiles(empty.path());
    EXPECT_EQ(NameLists().Count(), 0u);
}

// A cut or emptied name list is refused when it is read, naming its file,
// not when a name is first drawn from it in a season transition.
TEST_F(NamesTest, DamagedListsAreRefusedWhenRead) {
    struct Case {
        const char* file;
        std::vector<std::string> first, last;
        bool ends;
        const char* reason;
    };
    const Case cases[] = {
        {"svkjmena.tlv", {"Ján", "Peter"}, {}, false, "ends before its \"end\" line"},
        {"poljmena.tlv", {"Jan"}, {"Nowak", "Kowalski"}, false, "ends before its \"end\" line"},
        {"hunjmena.tlv", {}, {"Nagy"}, true, "has no first names"},
        {"rusjmena.tlv", {"Ivan"}, {}, true, "has no surnames"},
    };
    for (const Case& c : cases) {
        tlvtest::TempDir root;
        std::filesystem::create_directories(root.file("update/jmena"));
        WriteList(root.file("update/jmena/czejmena.tlv"), {"Jan"}, {"Novák"});
        WriteList(root.file(std::string("update/jmena/") + c.file), c.first, c.last, c.ends);
        try {
            LoadNameFiles(root.path());
            ADD_FAILURE() << c.file << ": accepted";
        } catch (const GameError& e) {
            const std::string text = e.what();
            EXPECT_NE(text.find(c.file), std::string::npos) << text;
            EXPECT_NE(text.find(c.reason), std::string::npos) << text;
        }
    }
    // A list cut inside its surnames (the closing "end" missing) is refused as well.
    {
        ScrambledWriter w;
        for (const char* line : {".", "0", "x", "Jan", "end", "x", "Novák"}) w.WriteLine(line);
        WriteFileAtomically(jmena("slvjmena.tlv"), w.bytes());
        EXPECT_THROW(TJmena(jmena("slvjmena.tlv")), GameError);
    }
}

TEST_F(NamesTest, Nationalities) {
    DataFile::WriteFile(dir.file("update/data/narodni.tlv"),
                        {"CZE", "Česko", "30", "30", "30", "30", "ENG", "Anglie", "40", "40", "40", "40", "CZE",
                         "Česká republika", "1", "1", "1", "1", "XX"});
    LoadNationalities(dir.path());
    EXPECT_EQ(NationalityName("ENG"), "Anglie");
    EXPECT_EQ(NationalityName("CZE"), "Česká republika");  // the later record wins
    EXPECT_EQ(NationalityName("eng"), "");                 // codes are compared exactly
    EXPECT_EQ(NationalityName("XX"), "");                  // an incomplete record is not read
    EXPECT_EQ(Nationalities().size(), 2u);
    tlvtest::TempDir empty;
    EXPECT_THROW(LoadNationalities(empty.path()), IoError);
}

TEST(GeneratedNames, EveryNationOfTheWorldHasNames) {
    LoadNameFiles();
    LoadNationalities();
    ASSERT_GE(Nationalities().size(), 100u);
    FixedSeedScope seed(1);
    for (const auto& [code, name] : Nationalities()) {
        EXPECT_TRUE(NameLists().Contains(code)) << code;
        const std::string n = RandomNameForNation(code);
        EXPECT_NE(n.find(" ,"), std::string::npos);
    }
    EXPECT_TRUE(NameLists().Contains("jine"));
    NameLists().Clear();
    Nationalities().clear();
}

// A nation whose list gives one name only: every generated player of a club
// still gets a stored name of his own, or look-ups by name would take two
// players for one.
TEST(GeneratedNames, ClubNeverHoldsTwoOfOneName) {
    NameLists().Clear();
    auto list = std::make_unique<TJmena>();
    list->Nation = "one";
    list->FirstNames = {FixedText<64>("Marek")};
    list->Surnames = {FixedText<64>("Jelínek")};
    NameLists().Store(std::move(list));
    FixedSeedScope seed(3);
    Ttym club;
    club.CountryCode = "ONE";
    EXPECT_EQ(GeneratedNameFor(club, "one", "*24"), "Marek ,Jelínek*24");
    club.Players[1].Name = "Marek ,Jelínek*24";
    club.Players[2].Name = "Marek ,Jelínek*24.2";
    EXPECT_EQ(GeneratedNameFor(club, "one", "*24"), "Marek ,Jelínek*24.3");
    EXPECT_EQ(GeneratedNameFor(club, "one", "*"), "Marek ,Jelínek*");

    // The new game's squad filling makes new players one after another.
    Ttym empty;
    empty.CountryCode = "ONE";
    FillSquadByPositions(empty);
    std::set<std::string> names;
    for (int s = 1; s <= 16; ++s) EXPECT_TRUE(names.insert(empty.Players[s].Name.str()).second) << s;
    NameLists().Clear();
}
