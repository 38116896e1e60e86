#pragma once
// The career file (".kar"): the whole career as the career screen exports it
// and as the career viewer reads it. One module for both programs: the game
// builds a CareerFile from its state and writes it; the viewer reads it back
// into the same model. The file is a run of scrambled fields with no header,
// magic or version, so every count and every text length is checked on reading
// and a file that breaks them is refused with a clear message.
//
// This module links nothing of the game beyond the scrambled field format and
// the text helpers of the platform layer: the viewer compiles it in.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <QDateTime>

#include "platform/core/errors.h"

namespace tlv {

// Limits of the stored lists.
inline constexpr int kKarMaxLoadedGames = 20;
inline constexpr int kKarMaxSeasons = 40;
inline constexpr int kKarMaxPlayers = 30;
inline constexpr int kKarTableRows = 24;
inline constexpr int kKarRounds = 48;
inline constexpr int kKarTransferRows = 20;

struct KarLoadedGame {
    int Percent = 0;
    std::string NextRound;  // at most 35 characters
    std::string Opponent;   // at most 25
    bool operator==(const KarLoadedGame&) const = default;
};

struct KarTableRow {
    std::string Name;  // 40
    int Points = 0;
    std::string Score;  // 7: goals for ":" goals against
    bool operator==(const KarTableRow&) const = default;
};

struct KarTriple {
    std::string Text1, Text2, Text3;  // 25 each
    bool operator==(const KarTriple&) const = default;
};

struct KarFinalSide {
    std::string TeamName;     // 40
    std::string CountryCode;  // 4
    int Goals = 0;
    bool operator==(const KarFinalSide&) const = default;
};

struct KarTransfer {
    std::string Player;  // 25
    std::string Club;    // 20
    int Amount = 0;
    bool operator==(const KarTransfer&) const = default;
};

struct KarExchange {
    std::string OwnPlayer;    // 25
    std::string TheirPlayer;  // 25
    std::string Club;         // 20
    int Balance = 0;
    bool operator==(const KarExchange&) const = default;
};

// One season block, in the order of the file.
struct KarSeason {
    std::vector<KarLoadedGame> LoadedGames;  // 0..20 entries
    std::string TeamName;                    // 40
    std::string LeagueName;                  // 40 (the league's name at export time)
    int TeamCount = 0;
    std::string TeamKey;  // 20 (crest name, or the country code of a national team)
    int SuccessPercent = 0;
    std::string NationalCupStage, EuropaLeagueStage, ChampionsLeagueStage;  // 20 each
    std::array<KarTableRow, kKarTableRows> Table{};  // rows 1..24 at index 0..23
    std::array<int, kKarRounds> Positions{};          // rounds 1..48 at index 0..47
    std::array<KarTriple, 5> ClubRecords{};           // best win, worst defeat, scorer, marks, goalkeeper
    std::array<KarTriple, 3> TopScorers{}, TopPlayers{}, TopGoalkeepers{};
    // Finals: 0 super cup, 1 Europa League, 2 national cup, 3 Champions League;
    // side 0 home, side 1 away.
    std::array<std::array<KarFinalSide, 2>, 4> Finals{};
    std::array<KarTransfer, kKarTransferRows> Purchases{}, Sales{};
    std::array<KarExchange, kKarTransferRows> Exchanges{};
    bool operator==(const KarSeason&) const = default;
};

struct KarPlayer {
    std::string Name;         // stored form "first ,surname" with any "*" suffix; 64
    std::string Position;     // 1
    std::string Nationality;  // 20
    int Age = 0;
    int Value = 0;
    int FS = 0, TS = 0;
    int Trend = 0;              // form trend -2..+2
    std::string ConditionText;  // condition rounded, decimal
    int MatchesUnavailable = 0;
    int YellowCards = 0, RedCards = 0;
    int MarkSum = 0;
    int SeasonMatches = 0;
    int ContractYears = 0;
    int Wage = 0;
    bool operator==(const KarPlayer&) const = default;
};

// The managed team at the time of export.
struct KarTeam {
    std::string Name, ShortName, StadiumName, CountryCode;
    int EquipmentLevel = 0, PitchLevel = 0;
    long long Money = 0;
    int EuropeanIncome = 0;
    int Capacity = 0;
    std::array<int, 7> Finance{};  // match income, purchases, sales, tickets, wages, sponsors and TV, stadium
    std::vector<KarPlayer> Players;  // line-up order, at most 30
    bool operator==(const KarTeam&) const = default;
};

struct CareerFile {
    int LeagueRound = 0;
    int CompletenessPercent = 0;
    std::string NextRound;         // the main screen's next-round text
    std::string Opponent;          // its opponent text
    std::string OpponentStanding;  // the opponent's table and venue text
    std::string SeasonText;        // the season label
    std::string StartText;         // when the career began
    std::string ExportText;        // when the file was written
    int RoundsPerSeason = 0;
    std::vector<KarSeason> Seasons;  // 1..40
    KarTeam Team;
    bool operator==(const CareerFile&) const = default;
};

// A career file that cannot be read: damaged, truncated or not a career file.
// The text says what was wrong and where; nothing of the file is used.
class CareerFileError : public GameError {
public:
    explicit CareerFileError(const std::string& text) : GameError(text) {}
};

// The file's bytes (Windows-1250, scrambled fields) of a career.
std::string CareerFileBytes(const CareerFile& career);
// Reads a career from the file's bytes; raises CareerFileError.
CareerFile ParseCareerFile(std::string_view bytes);

// Writes the file through a temporary file that replaces the target only when
// complete: a failed export leaves no partial file. Raises IoError.
void SaveCareerFile(const CareerFile& career, const std::string& path);
// Reads a whole file; raises IoError when it cannot be read and
// CareerFileError when its content is not a sound career.
CareerFile LoadCareerFile(const std::string& path);

// Date and time texts as the file stores them: a fixed "d.M.yyyy H:mm" form
// (date, a blank, the time without seconds), never the machine's locale.
std::string CareerDateTimeText(const QDateTime& when);
// The clock of the export; tests install a fixed one. An empty function
// restores the system clock.
void SetCareerClock(std::function<QDateTime()> clock);
QDateTime CareerNow();

// Numbers as the career texts show them.
// "1234567" -> "1,234,567", keeping a leading "-".
std::string KarThousands(long long value);
// Money: the amount with thousands separators followed by "€".
std::string KarMoney(long long value);
// Nearest whole number, halves to the even neighbour (condition, percentages).
long long KarRoundHalfEven(double value);
// The shown name "first surname" of a stored name "first ,surname*".
std::string KarFullName(std::string_view stored);
// Form 0..20 to the trend -2..+2 the file stores.
int KarFormToTrend(int form);

}  // namespace tlv
