#pragma once
// The records of the game world: the player, the club or national team, the
// league, and the records that live inside them (negotiations, friendlies,
// match records). Plain value types: copying a record copies every field;
// a player's history table shares its storage between copies until one of
// them writes, so copying a club stays cheap.
//
// Conventions: tables are indexed exactly as the game indexes them (element 0
// is scratch or unused unless a field says otherwise); texts keep at most
// their capacity in characters; signed-byte fields refuse values outside
// -128..127 with RangeError.
#include <cstdint>
#include <utility>
#include <string>
#include <vector>

#include "platform/core/cowarray.h"
#include "platform/core/cowvalue.h"
#include "platform/core/errors.h"
#include "platform/core/fixedtext.h"
#include "platform/core/rarray.h"
#include "platform/core/sbyte.h"
#include "platform/core/sharedarray.h"
#include "platform/core/trackedarray.h"

namespace tlv {

// A dynamic array of the game: its length is set as a whole, elements are
// indexed 0..length-1 with a range check. Copies are independent values.
template <typename T>
class DynArray {
public:
    DynArray() = default;
    explicit DynArray(int length) { setLength(length); }

    int length() const { return static_cast<int>(v_.size()); }
    // High index (length - 1), -1 when empty.
    int high() const { return length() - 1; }
    void setLength(int n) {
        if (n < 0) throw RangeError("negative array length " + std::to_string(n));
        v_.resize(static_cast<std::size_t>(n));
    }
    void clear() { v_.clear(); }

    T& operator[](int i) { return v_[slot(i)]; }
    const T& operator[](int i) const { return v_[slot(i)]; }

    auto begin() { return v_.begin(); }
    auto end() { return v_.end(); }
    auto begin() const { return v_.begin(); }
    auto end() const { return v_.end(); }
    bool operator==(const DynArray&) const = default;

private:
    std::size_t slot(int i) const {
        if (static_cast<std::size_t>(static_cast<unsigned>(i)) >= v_.size()) [[unlikely]]
            RaiseIndexError(i, 0, length() - 1);
        return static_cast<std::size_t>(i);
    }
    std::vector<T> v_;
};

// ---------------------------------------------------------------------------
// Match records

// One player row of a side's match statistics.
struct TMatchPlayer {
    FixedText<64> Name;     // stored player name (as Thrac.Name)
    FixedText<1> Position;  // "B", "O", "Z" or "U"
    UByte Mark;             // the player's mark for the match
    bool operator==(const TMatchPlayer&) const = default;
};

// The statistics of one side of a match. Counters are bytes.
struct TMatchSide {
    UByte Shots;
    UByte ShotsOnTarget;
    UByte ShotsWide;
    UByte Saves;
    UByte Corners;
    UByte FreeKicks;
    UByte YellowCards;
    UByte RedCards;
    UByte Possession;  // percent
    UByte Fouls;       // the engine stops counting at 15
    RArray<TMatchPlayer, 0, 16> Players;  // rows 1..16: eleven starters, five substitutes
    bool operator==(const TMatchSide&) const = default;
};

// One team of a match record.
struct TMatchTeam {
    FixedText<10> LeagueKey;  // league key or competition label ("repre" for a national team)
    SByte Level;              // national cup: the club's league level
    FixedText<40> TeamName;   // team identification (name, or the club key on league days)
    SByte Goals;              // at most 10 in play, +1 for a shoot-out win
    FixedText<3> CountryCode;
    RArray<FixedText<60>, 0, 10> Scorers;  // scorer of goal n at index n
    RArray<UByte, 0, 10> GoalMinutes;      // minute of goal n (121 = shoot-out goal)
    bool operator==(const TMatchTeam&) const = default;
    SByte& LeagueLevel() { return Level; }
    int LeagueLevel() const { return Level; }
};

// One played or scheduled match.
struct TMatchRecord {
    int32_t Attendance = 0;
    int32_t Capacity = 0;
    FixedText<40> StadiumName;
    UByte Watch;                       // 1 = played live on the match screen
    RArray<TMatchSide, 0, 2> Sides;    // 1 home, 2 away, 0 scratch of the statistics
    RArray<TMatchTeam, 0, 2> Teams;    // 1 home, 2 away, 0 unused
    bool operator==(const TMatchRecord&) const = default;
};

// The ties of one stage of a cup, 1..64 (0 unused). Copies share the ties
// until one of them writes one, so the day's undo keeps a stage for the price
// of a pointer and a tie the day writes for the price of that tie.
using TStageMatches = SharedArray<TMatchRecord, 0, 64>;

// The statistics part of a match record.
using TMatchSides = RArray<TMatchSide, 0, 2>;

// What the statistics screen keeps of the last match: the sides and the team
// blocks. Assigning the sides alone (a friendly's or a qualifier's, whose team
// blocks have another form) leaves the team blocks empty.
struct TMatchStats {
    TMatchSides Sides;
    RArray<TMatchTeam, 0, 2> Teams;

    TMatchStats& operator=(const TMatchSides& sides) {
        Sides = sides;
        Teams = RArray<TMatchTeam, 0, 2>{};
        return *this;
    }
    // The whole record's statistics: everything from the sides on.
    void assignFrom(const TMatchRecord& m) {
        Sides = m.Sides;
        Teams = m.Teams;
    }
    TMatchSide& operator[](int i) { return Sides[i]; }
    const TMatchSide& operator[](int i) const { return Sides[i]; }
    bool operator==(const TMatchStats&) const = default;
};

// ---------------------------------------------------------------------------
// Club business records

// One entry of a club's purchase list or sale list. All zero/empty = free slot.
struct TTransferNegotiation {
    FixedText<40> Club;    // the other club (key, or a foreign-list team name)
    FixedText<10> League;  // league key, "rtymy", or a key followed by "*"
    int32_t Amount = 0;    // purchase: fee offered; sale: asking price
    SByte Status;          // stage; 0 = empty entry
    FixedText<64> Player;  // stored player name (as wide as Thrac.Name)
    int32_t WaitUsed = 0;  // 1 after the user answered "Počkat"
    int32_t ContractYears = 0;
    int32_t Salary = 0;
    bool operator==(const TTransferNegotiation&) const = default;
    bool empty() const { return *this == TTransferNegotiation{}; }
};

// A club's purchases or sale list, entries 1..10 (0: the hand-over entry).
using TDealList = TrackedArray<TTransferNegotiation, 0, 10>;

// One entry of a club's exchange list: the owner's player plus cash for the
// partner's player plus cash. All zero/empty = free slot.
struct TExchangeNegotiation {
    FixedText<40> Club;    // key of the partner club
    FixedText<10> League;  // league key of the partner club
    int32_t OwnerCash = 0;
    int32_t PartnerCash = 0;  // may be negative: the owner then pays it
    SByte Status;             // 0 empty, 1 proposed, 2 partner agreed, 3 contracts agreed
    FixedText<64> OwnPlayer;
    FixedText<64> TheirPlayer;
    int32_t WaitUsed = 0;
    int32_t OwnPlayerYears = 0;
    int32_t OwnPlayerSalary = 0;
    int32_t TheirPlayerYears = 0;
    int32_t TheirPlayerSalary = 0;
    bool operator==(const TExchangeNegotiation&) const = default;
    bool empty() const { return *this == TExchangeNegotiation{}; }
};

// A club's exchange list, entries 1..5 (0: the hand-over entry).
using TExchangeList = TrackedArray<TExchangeNegotiation, 0, 5>;

// One offer of the foreign market; present when PlayerName is not empty.
struct TMarketOffer {
    UByte ClubIndex;    // index of the selling club in its league's Tliga.Teams
    UByte LeagueIndex;  // index of the selling club's league in Leagues
    FixedText<64> PlayerName;
    int32_t Price = 0;
    bool operator==(const TMarketOffer&) const = default;
};

// One entry of the domestic market list (three bytes; their meaning depends
// on who fills the list: club slot, index in the sale list, player slot).
struct TDomesticOffer {
    UByte ClubSlot;
    UByte SaleIndex;
    UByte PlayerSlot;
    bool operator==(const TDomesticOffer&) const = default;
};

// One side of a friendly's result (home 1, away 2).
struct TFriendlyTeam {
    FixedText<40> TeamName;
    FixedText<10> LeagueKey;
    UByte Goals;  // 0..10
    FixedText<20> TeamKey;
    RArray<FixedText<60>, 0, 10> Scorers;
    RArray<UByte, 0, 10> GoalMinutes;
    bool operator==(const TFriendlyTeam&) const = default;
};

// One friendly slot of a club with its complete result.
struct TFriendlyMatch {
    FixedText<20> OpponentKey;  // empty = no opponent in this slot
    FixedText<40> OpponentName;
    FixedText<10> OpponentLeague;
    bool NotPlayed = false;     // true = the slot is open (arrangeable or still to be played)
    int32_t Attendance = 0;
    int32_t Capacity = 0;
    FixedText<40> StadiumName;
    FixedText<5> Venue;         // "Doma" or "Venku", from the holding club's side
    FixedText<3> CountryCode;   // opponent's country code
    UByte Watch;
    // The match detail, held only once a friendly was played (most clubs of
    // the team cache never play one): blank until written, shared by copies.
    CowValue<RArray<TMatchSide, 0, 2>> Sides;     // 1 home, 2 away, 0 scratch
    CowValue<RArray<TFriendlyTeam, 0, 2>> Teams;  // 1 home, 2 away, 0 unused
    bool operator==(const TFriendlyMatch&) const = default;
};

// ---------------------------------------------------------------------------
// Player

// One season of a player's history; index 1 = the season's start, 2 = its end (or now).
struct TPlayerSeason {
    RArray<FixedText<25>, 0, 2> Club;
    RArray<SByte, 0, 2> FS;
    RArray<SByte, 0, 2> TS;
    RArray<int32_t, 0, 2> Value;
    SByte Matches;
    int32_t Goals = 0;
    bool operator==(const TPlayerSeason&) const = default;
};

// One planned skill change: the league matchday on which it applies and the skill.
struct TSkillChange {
    SByte Matchday;
    FixedText<3> Skill;  // "fs" or "ts"
    bool operator==(const TSkillChange&) const = default;
};

// A player's planned skill changes, 1..3 used.
using TSkillChanges = TrackedArray<TSkillChange, 0, 3>;

// Seasons of a career: 1..40.
constexpr int kMaxSeasons = 40;

// One player. An empty Name is an empty slot.
struct Thrac {
    FixedText<64> Name;         // first name, " ,", surname (+ "*..." for generated players)
    FixedText<1> Position;      // "B", "O", "Z", "U"
    FixedText<20> Nationality;  // nation code
    int32_t Value = 0;          // >50 market value; 1..50 youth on trial (rounds left); <0 lent to LeagueTeams[-Value]
    SByte FS;
    SByte TS;
    SByte MatchesUnavailable;
    SByte SeasonMatches;
    int32_t SeasonGoals = 0;    // goalkeeper in slot 1: goals conceded
    SByte Age;
    SByte SeasonRedCards;
    SByte SeasonYellowCards;
    SByte LeagueRedCard;
    SByte LeagueYellowCards;
    SByte CupRedCard;
    SByte CupYellowCards;
    SByte EuroRedCard;
    SByte EuroYellowCards;
    SByte Injury;
    SByte LeagueBan;
    SByte CupBan;
    SByte EuroBan;
    int32_t ScorerRank = 0;
    int32_t MarkRank = 0;
    SByte NationalSquadPlace;   // 1..25 in the current nomination, 0 = not nominated
    SByte ReservedStat;
    SByte PriceLevel;           // league level 1..3 used for pricing
    SByte LevelShiftCount;      // rounds 0..40 of value adaptation
    int32_t LevelShiftStep = 0;
    int32_t ContractYears = 0;  // negative while lent out
    int32_t Wage = 0;           // monthly, EUR
    int32_t PlayedInMatch = 0;
    FixedText<255> HomeClub;    // national squads: the key of the player's club
    FixedText<255> MinutesText; // minutes played this match, empty = whole match
    FixedText<25> LoanFromClubName;
    SByte LoanFromLeague;
    FixedText<20> LoanFromClub;
    FixedText<20> LoanedToClub; // never saved
    SByte LoanMatchesLeft;
    double Condition = 0.0;     // 0..100, 100 = fresh
    UByte BookedInMatch;
    UByte SentOffInMatch;
    SByte CleanSheets;
    SByte Form;                 // 0..20
    Word MarkSum;
    CowArray<TPlayerSeason, 0, kMaxSeasons> History;  // index = career season 1..40
    // The tables below are tracked, so that the day's undo compares them
    // only when something wrote them.
    TSkillChanges SkillGains;   // 1..3 used
    TSkillChanges SkillLosses;  // 1..3 used

    bool operator==(const Thrac&) const = default;
    bool empty() const { return Name.empty(); }
    // Lent out: the slot in LeagueTeams of the club he plays for, else 0.
    int lentToSlot() const { return Value < 0 ? -Value : 0; }
};

// A local pool of candidate players.
using THraci = DynArray<Thrac>;

// ---------------------------------------------------------------------------
// Club

constexpr int kSquadSlots = 30;  // player slots 1..30; 0 is scratch

struct Ttym {
    FixedText<20> Key;          // team key; national teams of the cache: "repre-" + key
    FixedText<40> Name;
    FixedText<25> ShortName;
    SByte Level;                // level 1..3 of its league
    FixedText<40> StadiumName;
    int32_t Capacity = 0;
    FixedText<3> CountryCode;
    Word TicketPriceLeague;
    Word TicketPriceCup;
    Word TicketPriceChampionsLeague;
    Word TicketPriceEuropaLeague;
    int32_t Points = 0;
    int64_t Money = 0;
    SByte Position;
    SByte Won;
    SByte Drawn;
    SByte Lost;
    int32_t StadiumFund = 0;
    int32_t EuropeanIncome = 0;
    SByte ExpectedPosition;
    SByte HalfSeasonPosition;
    SByte EquipmentLevel;       // 1..10
    SByte PitchLevel;           // 1..10
    int32_t PointsPercent = 0;
    FixedText<60> Captain;      // stored name of the captain
    Word GoalsFor;
    Word GoalsAgainst;
    // 1 match income, 2 purchases, 3 sales, 4 tickets, 5 wages, 6 sponsors and TV,
    // 7 stadium building; expenses negative; 0 unused.
    RArray<int32_t, 0, 7> Finance;
    RArray<SByte, 0, 3> SetPieceTakers;  // 1 corners, 2 free kicks, 3 penalties: line-up slot
    FixedText<1> PlayStyle;     // "n", "p", "l", "b"
    SByte Attacking;            // 0..100
    // The tables are tracked, so that the day's undo compares a table only
    // when something wrote it (dayengine/journal.h).
    TDealList Purchases;
    TDealList SaleList;
    TExchangeList Exchanges;
    TrackedArray<TFriendlyMatch, 0, 10> Friendlies;
    TrackedArray<Thrac, 0, kSquadSlots> Players;  // 0 scratch, 1..11 eleven, 12..16 subs, 17..30 reserves

    bool operator==(const Ttym&) const = default;
    // The highest occupied slot: the player count.
    int playerCount() const {
        for (int i = kSquadSlots; i >= 1; --i)
            if (!Players[i].empty()) return i;
        return 0;
    }
};

// ---------------------------------------------------------------------------
// League

struct TLeagueTeamEntry {
    FixedText<40> Name;
    FixedText<20> Key;
    FixedText<5> CountryCode;  // used for the teams of the pseudo-league "jine"
    SByte Level;
    bool operator==(const TLeagueTeamEntry&) const = default;
};

constexpr int kMaxLeagueTeams = 24;

struct Tliga {
    FixedText<4> Key;           // prefix + level digit; "jine" = the pseudo-league of other teams
    FixedText<40> Name;
    SByte TeamCount;            // at most 24
    FixedText<3> CountryCode;
    SByte Promoted;
    SByte Relegated;
    FixedText<4> UpperLeague;
    FixedText<4> LowerLeague;
    FixedText<25> CountryName;
    FixedText<30> CupName;
    SByte BudgetRatioNum;
    SByte BudgetRatioDen;
    SByte EconomyLevel;         // 1..3
    FixedText<20> Text1;
    FixedText<20> Text2;
    SByte Meetings;             // rounds = (TeamCount - 1) x Meetings
    DynArray<TLeagueTeamEntry> Teams;  // 1..TeamCount, 0 unused

    bool operator==(const Tliga&) const = default;
    int rounds() const { return (int(TeamCount) - 1) * int(Meetings); }
};

// ---------------------------------------------------------------------------
// The value type of the team cache: one club held by the cache.
class TTymObject {
public:
    TTymObject() = default;
    explicit TTymObject(const Ttym& team) : Team(team) {}
    explicit TTymObject(Ttym&& team) : Team(std::move(team)) {}
    Ttym Team;
};

// Trend arrow value of a player's form (taken as an unsigned byte):
// 0..1 -> -2, 2..5 -> -1, 6..14 -> 0, 15..18 -> +1, 19..20 -> +2.
// Forms above 20 (the game keeps form within 0..20) read as +2.
inline int FormToTrend(int form) {
    const int f = form & 0xFF;
    if (f <= 1) return -2;
    if (f <= 5) return -1;
    if (f <= 14) return 0;
    if (f <= 18) return 1;
    return 2;
}

// Opens a player's row of a season at a club: the club and the skills and
// value he arrives with (the row's first side). A season outside the career
// is left alone.
inline void OpenSeasonRow(Thrac& p, int season, const std::string& club) {
    if (season < 1 || season > kMaxSeasons) return;
    TPlayerSeason& h = p.History.at(season);
    h.Club[1] = club;
    h.FS[1] = p.FS;
    h.TS[1] = p.TS;
    h.Value[1] = p.Value;
}

}  // namespace tlv
