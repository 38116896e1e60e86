// The career file: what the game writes reads back field for field; damaged
// or truncated files are refused with a clear message; the export never
// leaves a partial file.
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "common/tempdir.h"
#include "platform/core/text.h"
#include "squad/careerfile.h"
#include "viewer/career_fixture.h"
#include "world/scrambled.h"

using namespace tlv;

namespace {

std::string ReadAll(const std::string& path) {
    // A file that cannot be opened marks the test as failed but does not stop it; the result is
    // then empty. The size is passed on explicitly, so zero bytes in the file do not cut the text.
    QFile f(QString::fromStdString(path));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray b = f.readAll();
    return std::string(b.constData(), std::size_t(b.size()));
}

// The bytes of a career whose fields after the header a test rewrites: the
// header is re-encoded up to the season count.
ScrambledWriter HeaderUpToSeasonCount(const CareerFile& c) {
    ScrambledWriter w;
    w.WriteByte(c.LeagueRound);
    w.WriteByte(c.CompletenessPercent);
    // The order of these texts is the file format itself, and the reader knows a field only by its
    // position. The writer stops right before the season count, so the next byte a test writes is
    // that count.
    for (const std::string* s : {&c.NextRound, &c.Opponent, &c.OpponentStanding, &c.SeasonText, &c.StartText,
                                 &c.ExportText})
        w.WriteLine(*s);
    w.WriteInt(c.RoundsPerSeason);
    return w;
}

}  // namespace

TEST(CareerFile, ReadsBackEveryFieldWritten) {
    // From an empty squad to 30 players, the most the reader takes, as 31 are refused further
    // down.
    for (int players : {0, 1, 16, 30}) {
        const CareerFile c = tlvtest::FixtureCareer(players);
        const CareerFile back = ParseCareerFile(CareerFileBytes(c));
        EXPECT_EQ(back, c) << players << " players";
        // Writing the career again must give the same bytes, which also catches a field that the
        // comparison above would overlook.
        EXPECT_EQ(CareerFileBytes(back), CareerFileBytes(c));
    }
}

TEST(CareerFile, FieldOrderOfTheHeaderAndTheFirstSeason) {
    const std::string bytes = CareerFileBytes(tlvtest::FixtureCareer(0));
    ScrambledReader r(bytes);
    EXPECT_EQ(r.ReadByte(), 13);
    EXPECT_EQ(r.ReadByte(), 35);
    for (const char* expected : {"13. kolo: Doma", "FK Lesná", "(5. místo)", "Sezóna  2013 / 2014:", "1.8.2012 10:15",
                                 "21.12.2026 18:30"})
        EXPECT_EQ(r.ReadLine(), expected);
    EXPECT_EQ(r.ReadInt(), 34);
    EXPECT_EQ(r.ReadByte(), 2);  // seasons
    EXPECT_EQ(r.ReadByte(), 2);  // loaded games of season 1
    EXPECT_EQ(r.ReadByte(), 10);
    EXPECT_EQ(r.ReadLine(), "Kolo 1: Doma");
    EXPECT_EQ(r.ReadLine(), "FK Lesná");
}

TEST(CareerFile, EveryTruncationIsRefusedWithAMessage) {
    const std::string bytes = CareerFileBytes(tlvtest::FixtureCareer(16));
    // Starts with the empty file and ends one byte short of the whole one. Only CareerFileError is
    // caught, so any other exception fails the test.
    for (std::size_t n = 0; n < bytes.size(); ++n) {
        try {
            ParseCareerFile(std::string_view(bytes).substr(0, n));
            ADD_FAILURE() << "a file cut at byte " << n << " was read";
        } catch (const CareerFileError& e) {
            EXPECT_NE(std::string(e.what()).find("poškozený"), std::string::npos);
        }
    }
}

TEST(CareerFile, CountsTextsAndNumbersOutsideTheirLimitsAreRefused) {
    const CareerFile c = tlvtest::FixtureCareer(16);
    struct Case {
        std::string name, bytes, expect;
    };
    std::vector<Case> cases;
    auto add = [&](const std::string& name, ScrambledWriter& w, const std::string& expect) {
        // The expected text names the limit that was broken. A file refused for some other reason,
        // such as ending too early, therefore does not pass.
        cases.push_back({name, w.take(), expect});
    };
    {
        ScrambledWriter w = HeaderUpToSeasonCount(c);
        w.WriteByte(41);
        add("41 seasons", w, "počet sezón");
    }
    {
        ScrambledWriter w = HeaderUpToSeasonCount(c);
        w.WriteByte(0);
        add("no season", w, "počet sezón");
    }
    {
        ScrambledWriter w = HeaderUpToSeasonCount(c);
        w.WriteByte(-1);
        add("a negative season count", w, "počet sezón");
    }
    {
        ScrambledWriter w = HeaderUpToSeasonCount(c);
        w.WriteByte(1);
        w.WriteByte(21);
        add("21 loaded games", w, "počet nahraných her");
    }
    {
        ScrambledWriter w = HeaderUpToSeasonCount(c);
        w.WriteByte(1);
        w.WriteByte(1);
        w.WriteByte(50);
        w.WriteLine(std::string(36, 'x'));
        add("a 36-character next round", w, "delší než 35");
    }
    {
        ScrambledWriter w;
        w.WriteByte(1);
        w.WriteByte(1);
        // Six texts fill the header up to the place of the rounds. A text line there reaches the
        // number reader, so "3x" must be refused as a whole and not read as 3.
        for (int i = 0; i < 6; ++i) w.WriteLine("x");
        w.WriteLine("3x");
        add("rounds not a number", w, "není celé číslo");
    }
    {
        ScrambledWriter w;
        w.WriteByte(1);
        w.WriteByte(1);
        for (int i = 0; i < 6; ++i) w.WriteLine("x");
        w.WriteInt(60);
        add("60 rounds a season", w, "kol v sezóně");
    }
    {
        ScrambledWriter w = HeaderUpToSeasonCount(c);
        w.WriteByte(1);
        w.WriteByte(0);
        w.WriteLine("Tým");
        w.WriteLine("Liga");
        w.WriteByte(25);
        add("25 clubs in a league", w, "počet týmů ligy");
    }
    {
        // 31 players: rewrite the count byte in front of the first player.
        CareerFile one = c;
        one.Team.Players.resize(1);
        std::string b = CareerFileBytes(one);
        CareerFile none = c;
        none.Team.Players.clear();
        const std::string withoutPlayers = CareerFileBytes(none);
        // The file without players ends with its player count, so its last index is also the place
        // of the count in the file with one player. The value is stored shifted by ByteOffset,
        // which has to be added by hand here. This holds only as long as the players are the last
        // part of the file.
        b[withoutPlayers.size() - 1] = char(31 + scrambled::ByteOffset);
        cases.push_back({"31 players", b, "počet hráčů"});
    }
    for (const Case& k : cases) {
        try {
            ParseCareerFile(k.bytes);
            ADD_FAILURE() << k.name << " was read";
        } catch (const CareerFileError& e) {
            EXPECT_NE(std::string(e.what()).find(k.expect), std::string::npos) << k.name << ": " << e.what();
        }
    }
}

TEST(CareerFile, SaveReplacesOnlyWhenComplete) {
    tlvtest::TempDir dir;
    const std::string path = dir.file("kariera.kar");
    const CareerFile c = tlvtest::FixtureCareer(16);
    SaveCareerFile(c, path);
    EXPECT_EQ(ReadAll(path), CareerFileBytes(c));
    EXPECT_EQ(LoadCareerFile(path), c);

    // A value that cannot be stored stops the export before any file is
    // touched: the previous file stays as it was, and no temporary is left.
    CareerFile bad = c;
    bad.Team.Players[0].Age = 300;
    EXPECT_THROW(SaveCareerFile(bad, path), StoreError);
    EXPECT_EQ(ReadAll(path), CareerFileBytes(c));
    // One file in the folder is the saved career itself; a forgotten temporary would make it two.
    EXPECT_EQ(QDir(QString::fromStdString(dir.path())).entryList(QDir::Files).size(), 1);

    // A folder that does not exist: an I/O error and no file.
    const std::string nowhere = dir.file("chybi/kariera.kar");
    EXPECT_THROW(SaveCareerFile(c, nowhere), IoError);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(nowhere)));
    EXPECT_THROW(LoadCareerFile(nowhere), IoError);
}

TEST(CareerFile, TextsLongerThanTheirFieldAreCutOnWriting) {
    CareerFile c = tlvtest::FixtureCareer(1);
    // The writer shortens the name from 45 to 40 characters. Without the cut the reader could
    // refuse the game's own file, as it does with the 36-character round above.
    c.Seasons[0].TeamName = std::string(45, 'a');
    const CareerFile back = ParseCareerFile(CareerFileBytes(c));
    EXPECT_EQ(back.Seasons[0].TeamName, std::string(40, 'a'));
}

TEST(CareerFile, NumbersAndNames) {
    EXPECT_EQ(KarThousands(0), "0");
    EXPECT_EQ(KarThousands(999), "999");
    EXPECT_EQ(KarThousands(1000), "1,000");
    EXPECT_EQ(KarThousands(-1500000), "-1,500,000");
    // The amount is beyond the range of a 32-bit int, so the money text needs the wide type all
    // the way through.
    EXPECT_EQ(KarMoney(3000000000LL), "3,000,000,000€");
    // A half goes to the even neighbour: 84.5 down to 84, but 85.5 up to 86. Ordinary rounding
    // would give 85 for the first.
    EXPECT_EQ(KarRoundHalfEven(84.5), 84);
    EXPECT_EQ(KarRoundHalfEven(85.5), 86);
    EXPECT_EQ(KarRoundHalfEven(84.4), 84);
    // The name ends at the star, whatever follows it, and the comma between the two parts is
    // dropped.
    EXPECT_EQ(KarFullName("Jan ,Novák*"), "Jan Novák");
    EXPECT_EQ(KarFullName("Jan ,Novák*12"), "Jan Novák");
    EXPECT_EQ(KarFullName("Jan ,Novák"), "Jan Novák");
    EXPECT_EQ(KarFormToTrend(0), -2);
    EXPECT_EQ(KarFormToTrend(5), -1);
    EXPECT_EQ(KarFormToTrend(14), 0);
    EXPECT_EQ(KarFormToTrend(18), 1);
    EXPECT_EQ(KarFormToTrend(20), 2);
}

TEST(CareerFile, DateTimeTextIsFixedAndTheClockInjectable) {
    const QDateTime when(QDate(2026, 3, 7), QTime(9, 5, 59));
    // Minutes always have two digits, day, month and hour no leading zero, and the 59 seconds are
    // cut off, not rounded up.
    EXPECT_EQ(CareerDateTimeText(when), "7.3.2026 9:05");
    SetCareerClock([when] { return when; });
    EXPECT_EQ(CareerNow(), when);
    // An empty function brings the real clock back. Without this, later tests in the same process
    // would still see the fixed time.
    SetCareerClock({});
    EXPECT_NE(CareerNow(), when);
}

TEST(CareerFile, DamagedBytesGiveAReadOrAClearRefusal) {
    // Every byte of a sound file changed in turn, and random bytes: the reader
    // either reads a career or refuses with its own error, never anything else.
    const std::string good = CareerFileBytes(tlvtest::FixtureCareer(3));
    // A fixed start value makes the same damage in every run, so a failure can be repeated. The
    // generator relies on unsigned overflow, and its top byte is used because the low bits of such
    // a sequence repeat quickly.
    uint32_t seed = 12345;
    auto next = [&seed] { return seed = seed * 134775813u + 1u; };
    int refused = 0;
    for (std::size_t i = 0; i < good.size(); i += 3) {
        std::string bad = good;
        bad[i] = char(next() >> 24);
        try {
            ParseCareerFile(bad);
        } catch (const CareerFileError&) {
            ++refused;
        }
    }
    for (int k = 0; k < 200; ++k) {
        // Lengths run from 0 to 3999, so the empty file can occur as well.
        std::string junk(std::size_t(next() % 4000), '\0');
        for (char& c : junk) c = char(next() >> 24);
        try {
            ParseCareerFile(junk);
        } catch (const CareerFileError&) {
            ++refused;
        }
    }
    // There are only 200 random files, so a count above 200 proves that some of the files with a
    // single changed byte were refused too.
    EXPECT_GT(refused, 200);
}
