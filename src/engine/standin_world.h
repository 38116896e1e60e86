#pragma once
// STAND-IN (day): the records, game-state tables and world helpers that the
// world store has not landed yet, with the names the game gives them, so the
// day engine builds and its tests run. Replaced by world/records.h,
// world/gamestate.h and the world helpers as soon as they are on main; only
// engine/world_access.h includes this file.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/cowarray.h"
#include "platform/core/fixedtext.h"
#include "platform/core/rarray.h"
#include "platform/core/sbyte.h"

namespace tlv {

struct TPlayerSeason {
    RArray<FixedText<25>, 0, 2> Club;
    RArray<SByte, 0, 2> FS, TS;
    RArray<int32_t, 0, 2> Value{};
    SByte Matches;
    int32_t Goals = 0;
    bool operator==(const TPlayerSeason&) const = default;
};

struct TSkillChange {
    SByte Matchday;
    FixedText<3> Skill;
};

struct Thrac {
    FixedText<64> Name;
    FixedText<1> Position;
    FixedText<20> Nationality;
    int32_t Value = 0;
    SByte FS, TS, MatchesUnavailable, SeasonMatches;
    int32_t SeasonGoals = 0;
    SByte Age, SeasonRedCards, SeasonYellowCards, LeagueRedCard, LeagueYellowCards, CupRedCard, CupYellowCards,
        EuroRedCard, EuroYellowCards, Injury, LeagueBan, CupBan, EuroBan;
    int32_t ScorerRank = 0, MarkRank = 0;
    SByte NationalSquadPlace, ReservedStat, PriceLevel, LevelShiftCount;
    int32_t LevelShiftStep = 0, ContractYears = 0, Wage = 0, PlayedInMatch = 0;
    FixedText<255> HomeClub, MinutesText;
    FixedText<25> LoanFromClubName;
    SByte LoanFromLeague;
    FixedText<20> LoanFromClub, LoanedToClub;
    SByte LoanMatchesLeft;
    double Condition = 0.0;
    UByte BookedInMatch, SentOffInMatch;
    SByte CleanSheets, Form;
    Word MarkSum;
    CowArray<TPlayerSeason, 0, 40> History;
    RArray<TSkillChange, 0, 3> SkillGains, SkillLosses;
};

struct TMatchPlayer {
    FixedText<64> Name;
    FixedText<1> Position;
    UByte Mark;
};
struct TMatchSide {
    UByte Shots, ShotsOnTarget, ShotsWide, Saves, Corners, FreeKicks, YellowCards, RedCards, Possession, Fouls;
    RArray<TMatchPlayer, 0, 16> Players;
};
struct TMatchTeam {
    FixedText<10> LeagueKey;
    SByte Level;
    FixedText<40> TeamName;
    SByte Goals;
    FixedText<3> CountryCode;
    RArray<FixedText<60>, 0, 10> Scorers;
    RArray<UByte, 0, 10> GoalMinutes;
};
struct TMatchRecord {
    int32_t Attendance = 0, Capacity = 0;
    FixedText<40> StadiumName;
    UByte Watch;
    RArray<TMatchSide, 0, 2> Sides;
    RArray<TMatchTeam, 0, 2> Teams;
};

struct TTransferNegotiation {
    SByte Status;
};
struct TExchangeNegotiation {
    SByte Status;
};
struct TFriendlyTeam {
    FixedText<40> TeamName;
    FixedText<10> LeagueKey;
    SByte Goals;
    FixedText<20> TeamKey;
    RArray<FixedText<60>, 0, 10> Scorers;
    RArray<UByte, 0, 10> GoalMinutes;
};
struct TFriendlyMatch {
    FixedText<20> OpponentKey;
    FixedText<40> OpponentName;
    FixedText<10> OpponentLeague;
    FixedText<3> CountryCode;
    FixedText<5> Venue;
    UByte Watch, NotPlayed;
    int32_t Attendance = 0, Capacity = 0;
    FixedText<40> StadiumName;
    RArray<TMatchSide, 0, 2> Sides;
    RArray<TFriendlyTeam, 0, 2> Teams;
};

struct Ttym {
    FixedText<20> Key;
    FixedText<40> Name;
    FixedText<25> ShortName;
    SByte Level;
    FixedText<40> StadiumName;
    int32_t Capacity = 0;
    FixedText<3> CountryCode;
    Word TicketPriceLeague, TicketPriceCup, TicketPriceChampionsLeague, TicketPriceEuropaLeague;
    int32_t Points = 0;
    int64_t Money = 0;
    SByte Position, Won, Drawn, Lost;
    int32_t StadiumFund = 0, EuropeanIncome = 0;
    SByte ExpectedPosition, HalfSeasonPosition, EquipmentLevel, PitchLevel;
    int32_t PointsPercent = 0;
    FixedText<60> Captain;
    Word GoalsFor, GoalsAgainst;
    RArray<int32_t, 0, 7> Finance{};
    RArray<SByte, 0, 3> SetPieceTakers;
    FixedText<1> PlayStyle;
    SByte Attacking;
    RArray<TTransferNegotiation, 0, 10> Purchases, SaleList;
    RArray<TExchangeNegotiation, 0, 5> Exchanges;
    RArray<TFriendlyMatch, 0, 10> Friendlies;
    RArray<Thrac, 0, 30> Players;
};

struct TLeagueTeamEntry {
    FixedText<40> Name;
    FixedText<20> Key;
    FixedText<5> CountryCode;
    SByte Level;
};

struct Tliga {
    FixedText<4> Key;
    FixedText<40> Name;
    SByte TeamCount;
    FixedText<3> CountryCode;
    SByte Promoted, Relegated;
    FixedText<4> UpperLeague, LowerLeague;
    FixedText<25> CountryName;
    FixedText<30> CupName;
    SByte BudgetRatioNum, BudgetRatioDen, EconomyLevel;
    FixedText<20> Text1, Text2;
    SByte Meetings;
    std::vector<TLeagueTeamEntry> Teams;  // 0 unused
};

struct TFixture {
    SByte Home, Away;
};

struct TCareerTableRow {
    FixedText<40> TeamName;
    int32_t Points = 0;
    FixedText<7> Score;
};
struct TCareerTriple {
    FixedText<25> A, B, C;
};
struct TCareerSeason {
    RArray<TCareerTableRow, 0, 24> FinalTable;
    RArray<SByte, 0, 48> LeaguePositions;
    RArray<TCareerTriple, 0, 3> TopScorers, TopPlayers, TopGoalkeepers;
    // Records: 1 best win, 2 worst defeat, 3 best scorer, 4 best marks, 5 best goalkeeper.
    RArray<TCareerTriple, 0, 5> Records;
};
struct TCareer {
    SByte Season;
    RArray<TCareerSeason, 0, 40> Seasons;
};

struct GameState {
    std::vector<Tliga> Leagues;  // 1..LeagueCount
    int LeagueCount = 0;
    Tliga CurrentLeague;
    RArray<Ttym, 0, 25> LeagueTeams;
    int UserTeamSlot = 1;
    Ttym BlankTeam, WorkTeam, OpponentTeam;
    RArray<Ttym, 0, 2> MatchBuffer;
    RArray2<TFixture, 0, 46, 0, 12> LeagueSchedule;
    RArray2<TMatchRecord, 0, 24, 0, 46> LeagueResults;
    TMatchRecord CurrentMatch, BlankMatch;
    std::map<std::string, Ttym> TeamCache;
    std::map<std::string, std::vector<std::string>> FileCache;
    TCareer Career;
    RArray<int32_t, 0, 6> NationalCupTeams{};
    std::string NationalStadiumName;
    int32_t NationalStadiumCapacity = 0;

    int SeasonDay = 1, LeagueRound = 1, FriendlyNumber = 1, ExtraSeasonDays = 0;
    std::string DayCode, TomorrowCode;
    bool SimulationMode = false, GameReady = true, LeagueRoundPlayed = false;
    std::string TeamScreenMode, TeamScreenLeague, TablesMode;
    bool WatchOption = false;
    bool ShownFromDay = false, DayIdle = true;
    std::string CompetitionCode;
    int CupScreenStage = 0, CupTieIndex = 0;
    std::vector<std::string> NewsLines;  // 1..11 in use
    std::string CrashLocation;
};
GameState& Game();
void ResetGame();

// World helpers.
int FormToTrend(int form);
int PlayerPrice(int fs, int ts, int level, int flag);
int PlayerWage(int fs, int ts, int level, int flag);
std::string PlayerFirstName(const std::string& stored);
std::string PlayerSurname(const std::string& stored);
std::string PlayerFullName(const std::string& stored);
std::string PlayerInitial(const std::string& stored);
bool QueueMessage(const std::string& text);
void SetCrashLocation(const std::string& code);
bool IsNationalTeamSelected();
int RandomStartForm(int slot, int fallback);
int LeagueMoneyScale(int amount);
int LevelSkillFloor(int level);
int FindPlayerSlot(const Ttym& club, const std::string& name);
void GetTeam(const std::string& key, Ttym& out);
void UpdateCachedTeam(const Ttym& club);
std::vector<std::string>& WorkingFile(const std::string& key);

}  // namespace tlv
