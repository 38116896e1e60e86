#pragma once
// The game-state tables of a running game: the clubs of the league being
// played, the leagues of the world, the schedule and every match record of
// the season, the cup, European and national-team tables, the calendar
// counters, the markets, the career record, the options and the flags of the
// running program. They live in one state object (`Game()`), named as the
// game names them; a test starts from a fresh one with `ResetGame()`.
//
// Every table is indexed as the game declares it (from 0, used from 1;
// element 0 is scratch, a swap buffer or unused). At start-up everything is
// zero: empty texts, 0 numbers, empty lists.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "world/records.h"
#include "world/teamcachemap.h"

namespace tlv {

// ---------------------------------------------------------------------------
// Small records of the tables

// One fixture of a league round: the clubs' slots in LeagueTeams.
struct TFixture {
    SByte Home;
    SByte Away;
    bool operator==(const TFixture&) const = default;
};

// A club's opponent and venue in one league round.
struct TClubRound {
    SByte Opponent;      // slot in LeagueTeams
    FixedText<5> Venue;  // "Doma" or "Venku"
    bool operator==(const TClubRound&) const = default;
};

// One side of a national-team qualifier.
struct TQualifierSide {
    UByte Goals;
    RArray<UByte, 0, 10> GoalMinutes;
    RArray<FixedText<60>, 0, 10> Scorers;
    FixedText<3> CountryCode;
    bool operator==(const TQualifierSide&) const = default;
};
using TNationalTeamBlock = TQualifierSide;

// The user's national team's qualifier of one match day.
struct TQualifierMatch {
    SByte HostClubSlot;  // LeagueTeams slot whose stadium hosts a home qualifier; 0 = national stadium
    int32_t Capacity = 0;
    int32_t Attendance = 0;
    FixedText<40> StadiumName;
    UByte Watch;
    RArray<TMatchSide, 0, 2> Sides;
    RArray<TQualifierSide, 0, 2> Teams;
    bool operator==(const TQualifierMatch&) const = default;
};
using TNationalMatch = TQualifierMatch;

// One pairing of a qualifying group's match day.
struct TQualifierFixture {
    FixedText<3> Label;  // only ever cleared
    FixedText<3> HomeCode;
    FixedText<3> AwayCode;
    UByte Played;
    UByte HomeGoals;
    UByte AwayGoals;
    bool operator==(const TQualifierFixture&) const = default;
};
using QualifierPair = TQualifierFixture;

// One row of a group table.
struct TGroupRow {
    SByte Points;
    SByte Played;  // not carried by the save
    SByte GoalsFor;
    SByte GoalsAgainst;
    FixedText<3> CountryCode;
    FixedText<10> Key;
    FixedText<40> TeamName;
    bool operator==(const TGroupRow&) const = default;
};

// An entrant of a European or tournament draw.
struct TDrawEntry {
    FixedText<40> Name;
    FixedText<10> Code;
    FixedText<3> CountryCode;
    bool operator==(const TDrawEntry&) const = default;
};

// An entrant of the national cup draw.
struct TCupDrawEntry {
    FixedText<40> Name;
    FixedText<10> Key;
    SByte Level;
    bool operator==(const TCupDrawEntry&) const = default;
};
using TCupEntrant = TCupDrawEntry;

// A title holder: name and country code.
struct THolder {
    FixedText<40> Name;
    FixedText<3> CountryCode;
    bool operator==(const THolder&) const = default;
};

// The national cup holder: name and league level.
struct TCupHolder {
    FixedText<40> Name;
    SByte Level;
    bool operator==(const TCupHolder&) const = default;
};

// An entry of the tournament host tables; the host's code is the second.
struct THostEntry {
    FixedText<3> FirstCode;
    FixedText<3> HostCode;
    bool operator==(const THostEntry&) const = default;
};

// A stadium: name and capacity.
struct TStadium {
    FixedText<40> Name;
    int32_t Capacity = 0;
    bool operator==(const TStadium&) const = default;
};

// A called-up player who plays outside the league being played.
struct TNationalPoolEntry {
    FixedText<64> Name;
    SByte FS;
    SByte TS;
    SByte Age;
    FixedText<20> ClubKey;
    SByte Level;      // economy level of his league (price level)
    SByte SquadSlot;  // place 1..25 in the national squad
    FixedText<1> Position;
    FixedText<10> LeagueKey;
    FixedText<40> ClubName;
    bool operator==(const TNationalPoolEntry&) const = default;
};
using NationalSquadEntry = TNationalPoolEntry;

// A candidate for the national squad, by position.
struct TNationalCandidate {
    FixedText<64> Name;
    SByte Score;  // FS + TS
    FixedText<40> ClubKey;
    FixedText<10> LeagueKey;
    bool operator==(const TNationalCandidate&) const = default;
};

// ---------------------------------------------------------------------------
// Career record

struct TTransferNewsEntry {
    FixedText<1> Kind;  // "p" within the league, "z" in the world, "v" exchange
    FixedText<25> Player;
    FixedText<25> OtherPlayer;
    FixedText<20> FromClub;
    FixedText<20> ToClub;
    int32_t Amount = 0;
    bool operator==(const TTransferNewsEntry&) const = default;
};
using TTransferNews = TTransferNewsEntry;

struct TLoadedGame {
    SByte Percent;
    FixedText<35> NextRound;
    FixedText<25> Opponent;
    bool operator==(const TLoadedGame&) const = default;
};

struct TCareerTableRow {
    FixedText<40> TeamName;
    int32_t Points = 0;
    FixedText<7> Score;  // goals for ":" goals against
    bool operator==(const TCareerTableRow&) const = default;
};

// Three texts shown as one row of a career grid.
struct TCareerTriple {
    FixedText<25> Text1;
    FixedText<25> Text2;
    FixedText<25> Text3;
    bool operator==(const TCareerTriple&) const = default;
};

struct TCareerTransferRow {
    FixedText<25> Player;
    FixedText<20> Club;
    int32_t Amount = 0;
    bool operator==(const TCareerTransferRow&) const = default;
};

struct TCareerExchangeRow {
    FixedText<25> Player;
    FixedText<25> OtherPlayer;
    FixedText<20> Club;
    int32_t Amount = 0;
    bool operator==(const TCareerExchangeRow&) const = default;
};

// Rows of TCareerSeason.Records.
enum CareerRecordRow { kBestWin = 0, kWorstDefeat = 1, kBestScorer = 2, kBestMarks = 3, kBestGoalkeeper = 4 };
// Entries of TCareerSeason.Finals.
enum CareerFinal { kSuperCupFinal = 1, kEuropaLeagueFinal = 2, kNationalCupFinal = 3, kChampionsLeagueFinal = 4 };

// One season of the career.
struct TCareerSeason {
    RArray<TLoadedGame, 0, 20> LoadedGamesLog;
    bool IsNationalTeam = false;
    FixedText<40> TeamName;
    SByte LeagueIndex;
    FixedText<20> TeamKey;
    SByte PointsPercent;
    FixedText<20> NationalCupReached;
    FixedText<20> EuropaLeagueReached;
    FixedText<20> ChampionsLeagueReached;
    RArray<TCareerTableRow, 0, 24> FinalTable;
    RArray<SByte, 0, 48> LeaguePositions;
    RArray<TCareerTriple, 0, 4> Records;  // CareerRecordRow
    RArray<TCareerTriple, 0, 3> TopScorers;
    RArray<TCareerTriple, 0, 3> TopPlayers;
    RArray<TCareerTriple, 0, 3> TopGoalkeepers;
    RArray<TMatchRecord, 0, 4> Finals;  // CareerFinal; Capacity 0 = not played
    RArray<TCareerTransferRow, 0, 20> Purchases;
    RArray<TCareerTransferRow, 0, 20> Sales;
    RArray<TCareerExchangeRow, 0, 20> Exchanges;
    bool operator==(const TCareerSeason&) const = default;

    // The same fields under the names other screens and days give them.
    bool& IsNational() { return IsNationalTeam; }
    SByte& SuccessPercent() { return PointsPercent; }
    FixedText<20>& NationalCupResult() { return NationalCupReached; }
    FixedText<20>& EuropaLeagueResult() { return EuropaLeagueReached; }
    FixedText<20>& ChampionsLeagueResult() { return ChampionsLeagueReached; }
    RArray<SByte, 0, 48>& PositionHistory() { return LeaguePositions; }
    RArray<TCareerTriple, 0, 4>& ClubRecords() { return Records; }
    TCareerTriple& UserBestScorer() { return Records[kBestScorer]; }
    TCareerTriple& UserBestMark() { return Records[kBestMarks]; }
    TCareerTriple& UserBestGoalkeeper() { return Records[kBestGoalkeeper]; }
    RArray<TCareerTriple, 0, 3>& TopMarks() { return TopPlayers; }
};

struct TCareer {
    FixedText<20> StartText;
    SByte ExpectedPosition;
    RArray<SByte, 1, 2> EuropaLeagueStages;
    RArray<SByte, 1, 2> ChampionsLeagueStages;
    SByte EuropeanLevel;
    SByte Season;
    SByte PointsPercent;
    int32_t SeasonYear = 0;
    RArray<TTransferNewsEntry, 0, 25> TransferNews;
    RArray<TCareerSeason, 0, kMaxSeasons> Seasons;
    bool operator==(const TCareer&) const = default;

    // The European targets of the season: the stage for the first and for the
    // second bonus of each competition, and the bonus earned (0..2).
    SByte& EuropaLeagueTarget() { return EuropaLeagueStages[1]; }
    SByte& EuropaLeagueTopTarget() { return EuropaLeagueStages[2]; }
    SByte& ChampionsLeagueTarget() { return ChampionsLeagueStages[1]; }
    SByte& ChampionsLeagueTopTarget() { return ChampionsLeagueStages[2]; }
    SByte& EuropeanTargetMet() { return EuropeanLevel; }
    SByte& EuropeanBonus() { return EuropeanLevel; }
    RArray<TTransferNewsEntry, 0, 25>& RecentTransfers() { return TransferNews; }
};

// ---------------------------------------------------------------------------
// Options: thirteen Boolean bytes, in the order the save stores them.
struct TGameOptions {
    bool SettingMatchAnimations = false;
    bool SettingCupKits = false;
    bool SettingLeagueKits = false;
    bool SettingNationalFlags = false;
    bool SettingTournamentKits = false;
    bool SettingOriginalScoreFont = false;
    bool SettingAutosaveSeasonEnd = false;
    bool SettingAutosaveSeasonStart = false;
    bool SettingAutosaveEachRound = false;
    bool SettingPreviewLeague = false;
    bool SettingPreviewCups = false;
    bool SettingPreviewTournaments = false;
    bool SettingPreviewNational = false;
    bool operator==(const TGameOptions&) const = default;

    // The values a new game starts with.
    static TGameOptions NewGameDefaults();
    // The thirteen bytes by number 0..12 (declaration order), for the save.
    bool& byIndex(int i);
    static constexpr int count = 13;
};

// ---------------------------------------------------------------------------
// Scenario state of the running game.
struct TScenarioGoal {
    FixedText<15> Keyword;
    FixedText<5> Operator;
    FixedText<25> Value;
    FixedText<50> Description;
    SByte FromSeason;
    SByte ToSeason;
    SByte Group;  // 0 = the goal stands alone
    bool Met = false;
    bool operator==(const TScenarioGoal&) const = default;
};

constexpr int kMaxScenarioGoals = 30;

struct TScenarioState {
    bool Active = false;
    bool OffersAllowed = false;
    bool ContinueAfterSuccess = false;
    FixedText<30> Name;
    FixedText<20> Id;
    std::vector<std::string> Text1Lines;
    std::vector<std::string> Text2Lines;
    SByte GoalCount;  // 0..30
    RArray<TScenarioGoal, 0, kMaxScenarioGoals> Goals;
    bool operator==(const TScenarioState&) const = default;
};

// ---------------------------------------------------------------------------
// A string-keyed text map (team names by key, kits by name): an absent key
// raises KeyNotFound, the empty key EmptyKey.
class StringMap {
public:
    bool contains(const std::string& key) const { return m_.count(key) != 0; }
    const std::string& get(const std::string& key) const;
    void set(const std::string& key, const std::string& value);
    bool remove(const std::string& key);
    void clear() { m_.clear(); }
    int size() const { return static_cast<int>(m_.size()); }
    const std::map<std::string, std::string>& entries() const { return m_; }

private:
    std::map<std::string, std::string> m_;
};

// Number of news lines of the main screen's ticker (1..10).
constexpr int kNewsLines = 10;

// ---------------------------------------------------------------------------
// The state object.
struct GameState {
    GameState();
    GameState(const GameState&) = delete;
    GameState& operator=(const GameState&) = delete;

    // World and clubs
    DynArray<Tliga> Leagues;              // 1..LeagueCount; the last is the league of other teams
    SByte LeagueCount;
    Tliga CurrentLeague;                  // copy of the league being played
    RArray<Ttym, 0, 25> LeagueTeams;      // 1..TeamCount clubs, 25 national team, 0 scratch / best eleven
    SByte UserTeamSlot;                   // 1..25
    Ttym NationalTeam;
    RArray<Ttym, 0, 2> MatchBuffer;       // 1 home, 2 away
    Ttym OpponentTeam;
    Ttym BlankTeam;                       // the empty team that clears buffers; never written
    Ttym WorkTeam;
    Ttym SavedTeam;
    TeamCacheMap TeamCache;
    bool TeamCacheBuilt = false;
    StringMap TeamNamesByKey;             // lower-cased key -> full name
    StringMap TeamKitsByName;             // full name -> key ";" kit archive
    DynArray<FixedText<20>> RecentTeams;  // at most 25
    // Per league index (length LeagueCount + 1): names by place 1..24.
    DynArray<RArray<std::string, 0, 24>> FinalTables;
    DynArray<RArray<std::string, 0, 24>> NextChampionsLeagueClubs;
    DynArray<RArray<std::string, 0, 24>> NextEuropaLeagueClubs;

    // Schedule and match records
    RArray2<TFixture, 0, 46, 0, 12> LeagueSchedule;       // [round][match]
    RArray2<TClubRound, 0, 24, 0, 46> ClubVenues;          // [club][round]
    RArray2<TMatchRecord, 0, 24, 0, 46> LeagueResults;     // [club][round]
    RArray<TStageMatches, 0, 7> NationalCupMatches;        // [stage][tie]; [6][1] the final
    RArray<TStageMatches, 0, 21> ChampionsLeagueMatches;
    RArray<TStageMatches, 0, 23> EuropaLeagueMatches;
    RArray2<TMatchRecord, 0, 7, 0, 16> TournamentMatches;
    RArray<TQualifierMatch, 0, 10> QualifierGroups;        // by match day 1..10
    TMatchRecord SuperCupMatch;
    TMatchRecord OwnCupMatch;
    TMatchRecord CurrentMatch;
    TMatchRecord BlankMatch;
    TMatchRecord ShownMatch;
    TMatchStats LastMatch;  // statistics (and team blocks) of the last match for the statistics screen
    RArray<int32_t, 0, 46> SeasonStats;

    // Cups, groups and national teams
    RArray2<TCupDrawEntry, 0, 3, 0, 128> NationalCupDraw;      // [pot][entry]
    RArray2<TDrawEntry, 0, 5, 0, 128> ChampionsLeagueDraw;     // [stage][entry]
    RArray2<TDrawEntry, 0, 5, 0, 128> EuropaLeagueDraw;
    RArray2<TDrawEntry, 0, 2, 0, 32> TournamentDraw;           // [block][entry]
    RArray2<TGroupRow, 0, 8, 0, 4> ChampionsLeagueGroups;
    RArray2<TGroupRow, 0, 12, 0, 5> EuropaLeagueGroups;
    RArray2<TGroupRow, 0, 8, 0, 4> TournamentGroupsA;
    RArray2<TGroupRow, 0, 4, 0, 4> TournamentGroupsB;
    RArray2<TGroupRow, 0, 16, 0, 6> EuroQualifierGroups;       // row 0 is the swap row
    RArray<SByte, 0, 16> EuroQualifierGroupSizes;
    RArray2<TQualifierFixture, 0, 16, 0, 3> EuroQualifierFixtures;
    RArray<SByte, 0, 1> TournamentHostFlag;                    // [0] group, [1] row
    SByte TournamentHostA;
    SByte TournamentHostB;
    RArray<THostEntry, 0, 10> TournamentHostsA;               // World Cup
    RArray<THostEntry, 0, 10> TournamentHostsB;               // European Championship
    FixedText<2> TournamentCode;                               // "ms", "me", "ks", "ke"
    THolder ChampionsLeagueHolder;
    THolder EuropaLeagueHolder;
    THolder WorldCupHolder;
    THolder EuroHolder;
    TCupHolder NationalCupHolder;
    RArray<int32_t, 0, 6> NationalCupTeams;      // [0] > 0: a preliminary round
    RArray<int32_t, 0, 21> ChampionsLeagueTeams;
    RArray<int32_t, 0, 23> EuropaLeagueTeams;
    RArray<SByte, 0, 7> TournamentTeams;
    FixedText<40> ChampionsLeagueFinalStadium;
    int32_t ChampionsLeagueFinalCapacity = 0;
    FixedText<40> EuropaLeagueFinalStadium;
    int32_t EuropaLeagueFinalCapacity = 0;
    TStadium NationalStadium;
    RArray<TNationalPoolEntry, 0, 25> NationalSquadPool;
    RArray2<TNationalCandidate, 0, 4, 0, 15> NationalCandidates;  // [position 1..4 = B O Z U][rank]
    std::string NominatedNames;                                   // each followed by "|"
    SByte NationalBoardGoal;
    bool NationalBoardGoalMet = false;
    // The national team's ten friendly opponents (codes, entries 1..10) that the
    // friendlies planner leaves for the new season; not saved.
    RArray<FixedText<255>, 0, 10> NationalFriendlyOpponents;

    // Calendar
    SByte SeasonDay;
    SByte LeagueRound;
    SByte FriendlyNumber;
    SByte NationalCupRound;
    SByte ChampionsLeagueStage;
    SByte EuropaLeagueStage;
    SByte QualifierGroup;
    SByte TournamentStage;
    SByte SuperCupStage;
    SByte OwnCupStage;
    bool NominationDue = false;
    bool TournamentNominated = false;
    FixedText<3> TournamentHostCode;
    SByte NationalDayCounter;
    FixedText<1> DayCode;
    FixedText<1> TomorrowCode;  // "k" = season end
    SByte ExtraSeasonDays;
    bool LeagueRoundPlayed = false;

    // Markets
    RArray<TMarketOffer, 0, 25> ForeignMarket;
    RArray<TDomesticOffer, 0, 200> DomesticMarket;
    Word DomesticMarketCount;

    // Career and options
    TCareer Career;
    TGameOptions GameOptions;

    // News ticker lines 1..10 (not saved); an empty line is free.
    RArray<FixedText<255>, 0, kNewsLines> NewsLines;

    // Other globals
    bool GameInProgress = false;
    bool GameStartedFlag = false;
    bool GameReady = false;
    std::string UpdateCode;       // 32 hexadecimal digits
    std::string UpdateCodeGuard;
    FixedText<255> RosterVersionLine;
    FixedText<255> GameStartTime;
    TScenarioState ScenarioState;
    SByte ScenarioNumber;         // 0 = normal game
    SByte ScenarioTablePosition;  // the user's club's place set up by a scenario, <= 0 none
    FixedText<255> KitsPath;
    FixedText<15> TeamStoreMode;  // "repr" while national teams go into or out of the cache
    FixedText<15> TeamScreenMode;
    FixedText<15> TeamPickerMode;
    FixedText<15> MarketMode;
    FixedText<15> TablesMode;
    FixedText<15> CupTableMode;   // competition code for the top-scorers screen; "nabs" from the job offers
    FixedText<15> MatchScreenMode;
    FixedText<15> GroupTablesMode;  // "I": the group tables show the Champions League (not saved)
    FixedText<10> TeamScreenLeague;
    SByte ShownRound;
    SByte ShownClub;
    SByte CupScreenStage;
    UByte FriendlySlot;           // the slot for which the club picker looks for an opponent
    bool SimulationMode = false;
    bool CareerSimulationMode = false;
    bool DeveloperMode = false;

    // The managed club (LeagueTeams[UserTeamSlot]).
    Ttym& UserTeam() { return LeagueTeams[UserTeamSlot]; }
    const Ttym& UserTeam() const { return LeagueTeams[UserTeamSlot]; }
    // The career block of the running season.
    TCareerSeason& CurrentCareerSeason() { return Career.Seasons[Career.Season]; }
};

// The running game's state (created on first use).
GameState& Game();
// Replaces the state with a fresh one (all zero, as at start-up).
void ResetGame();

}  // namespace tlv
