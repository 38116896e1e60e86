// The career file: what the game writes reads back field for field; damaged
// or truncated files are refused with a clear message; the export never
// leaves a partial file.
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "common/tempdir.h"
#include "platform/core/text.h"
#include "squad/career_fields.h"
#include "squad/careerfile.h"
#include "viewer/career_fixture.h"

using namespace tlv;

namespace {

std::string ReadAll(const std::string& path) {
    QFile f(QString::fromStdString(path));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray b = f.readAll();
    return std::string(b.constData(), std::size_t(b.size()));
}

// The bytes of a career whose fields after the header a test rewrites: the
// header is re-encoded up to the season count.
std::string HeaderUpToSeasonCount(const CareerFile& c) {
    std::string out;
    karfields::AppendByte(out, c.LeagueRound, "");
    karfields::AppendByte(out, c.CompletenessPercent, "");
    for (const std::string* s : {&c.NextRound, &c.Opponent, &c.OpponentStanding, &c.SeasonText, &c.StartText,
                                 &c.ExportText})
        karfields::AppendLine(out, Utf8ToCp1250(*s));
    karfields::AppendLine(out, std::to_string(c.RoundsPerSeason));
    return out;
}

}  // namespace

TEST(CareerFile, ReadsBackEveryFieldWritten) {
    for (int players : {0, 1, 16, 30}) {
        const CareerFile c = tlvtest::FixtureCareer(players);
        const CareerFile back = ParseCareerFile(CareerFileBytes(c));
        EXPECT_EQ(back, c) << players << " players";
        EXPECT_EQ(CareerFileBytes(back), CareerFileBytes(c));
    }
}

TEST(CareerFile, FieldOrderOfTheHeaderAndTheFirstSeason) {
    CareerFile c = tlvtest::FixtureCareer(0);
    const std::string bytes = CareerFileBytes(c);
    std::size_t pos = 0;
    int b = 0;
    std::string line;
    ASSERT_TRUE(karfields::ReadByteAt(bytes, pos, b));
    EXPECT_EQ(b, 13);
    ASSERT_TRUE(karfields::ReadByteAt(bytes, pos, b));
    EXPECT_EQ(b, 35);
    for (const char* expected : {"13. kolo: Doma", "FK Lesná", "(5. místo)", "Sezóna  2013 / 2014:", "1.8.2012 10:15",
                                 "21.12.2026 18:30", "34"}) {
        ASSERT_TRUE(karfields::ReadLineAt(bytes, pos, line));
        EXPECT_EQ(Cp1250ToUtf8(line), expected);
    }
    ASSERT_TRUE(karfields::ReadByteAt(bytes, pos, b));
    EXPECT_EQ(b, 2);  // seasons
    ASSERT_TRUE(karfields::ReadByteAt(bytes, pos, b));
    EXPECT_EQ(b, 2);  // loaded games of season 1
    ASSERT_TRUE(karfields::ReadByteAt(bytes, pos, b));
    EXPECT_EQ(b, 10);
    ASSERT_TRUE(karfields::ReadLineAt(bytes, pos, line));
    EXPECT_EQ(Cp1250ToUtf8(line), "Kolo 1: Doma");
}

TEST(CareerFile, EveryTruncationIsRefusedWithAMessage) {
    const std::string bytes = CareerFileBytes(tlvtest::FixtureCareer(16));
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
    const std::string head = HeaderUpToSeasonCount(c);
    struct Case {
        std::string name, bytes, expect;
    };
    std::vector<Case> cases;
    {
        std::string b = head;
        karfields::AppendByte(b, 41, "");
        cases.push_back({"41 seasons", b, "počet sezón"});
    }
    {
        std::string b = head;
        karfields::AppendByte(b, 0, "");
        cases.push_back({"no season", b, "počet sezón"});
    }
    {
        std::string b = head;
        karfields::AppendByte(b, 1, "");
        karfields::AppendByte(b, 21, "");
        cases.push_back({"21 loaded games", b, "počet nahraných her"});
    }
    {
        std::string b = head;
        karfields::AppendByte(b, 1, "");
        karfields::AppendByte(b, 1, "");
        karfields::AppendByte(b, 50, "");
        karfields::AppendLine(b, std::string(36, 'x'));
        cases.push_back({"a 36-character next round", b, "delší než 35"});
    }
    {
        std::string b;
        karfields::AppendByte(b, 1, "");
        karfields::AppendByte(b, 1, "");
        for (int i = 0; i < 6; ++i) karfields::AppendLine(b, "x");
        karfields::AppendLine(b, "3x");
        cases.push_back({"rounds not a number", b, "není celé číslo"});
    }
    {
        // 31 players: rewrite the count byte in front of the first player.
        CareerFile one = c;
        one.Team.Players.resize(1);
        std::string b = CareerFileBytes(one);
        CareerFile none = c;
        none.Team.Players.clear();
        const std::string withoutPlayers = CareerFileBytes(none);
        b[withoutPlayers.size() - 1] = char(31 + karfields::kByteOffset);
        cases.push_back({"31 players", b, "počet hráčů"});
    }
    {
        std::string b = head;
        karfields::AppendByte(b, 1, "");
        karfields::AppendByte(b, 0, "");
        karfields::AppendLine(b, "Tým");
        karfields::AppendLine(b, "Liga");
        karfields::AppendByte(b, 25, "");
        cases.push_back({"25 clubs in a league", b, "počet týmů ligy"});
    }
    {
        std::string b = head;
        b += char(255);  // a byte of 155: outside a signed byte
        cases.push_back({"a byte out of range", b, "mimo rozsah"});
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
    EXPECT_THROW(SaveCareerFile(bad, path), RangeError);
    EXPECT_EQ(ReadAll(path), CareerFileBytes(c));
    EXPECT_EQ(QDir(QString::fromStdString(dir.path())).entryList(QDir::Files).size(), 1);

    // A folder that does not exist: an I/O error and no file.
    const std::string nowhere = dir.file("chybi/kariera.kar");
    EXPECT_THROW(SaveCareerFile(c, nowhere), IoError);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(nowhere)));
    EXPECT_THROW(LoadCareerFile(nowhere), IoError);
}

TEST(CareerFile, TextsLongerThanTheirFieldAreCutOnWriting) {
    CareerFile c = tlvtest::FixtureCareer(1);
    c.Seasons[0].TeamName = std::string(45, 'a');
    const CareerFile back = ParseCareerFile(CareerFileBytes(c));
    EXPECT_EQ(back.Seasons[0].TeamName, std::string(40, 'a'));
}

TEST(CareerFile, NumbersAndNames) {
    EXPECT_EQ(KarThousands(0), "0");
    EXPECT_EQ(KarThousands(999), "999");
    EXPECT_EQ(KarThousands(1000), "1,000");
    EXPECT_EQ(KarThousands(-1500000), "-1,500,000");
    EXPECT_EQ(KarMoney(3000000000LL), "3,000,000,000€");
    EXPECT_EQ(KarRoundHalfEven(84.5), 84);
    EXPECT_EQ(KarRoundHalfEven(85.5), 86);
    EXPECT_EQ(KarRoundHalfEven(84.4), 84);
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
    EXPECT_EQ(CareerDateTimeText(when), "7.3.2026 9:05");
    SetCareerClock([when] { return when; });
    EXPECT_EQ(CareerNow(), when);
    SetCareerClock({});
    EXPECT_NE(CareerNow(), when);
}
