#pragma once
// The season transition: the driver that turns a finished season into the
// next one and the stages it runs. The driver runs on the season's last day
// (tomorrow "k"); the stages are exposed for the tests and the developer
// command.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "season/seasonhelpers.h"
#include "world/records.h"

namespace tlv {

// ---------------------------------------------------------------------------
// The driver

// Autosave, the computer clubs' money, European income, the stadium funds,
// season + 1, the season end, the schedule reset, the new season, the
// computer squads and the season-start autosave. It completes, or the game
// is put back as it was before its first step and the error (naming the
// stage) goes on to the caller.
void RunSeasonTransition();

// The money of a computer club of the league after the season (the budget
// formula of its economy level): strength r, the league's ratio and level.
int64_t ComputerClubBudget(int r, int ratioNum, int ratioDen, int economyLevel, int64_t money);

// The stage text of the running transition ("1%*tst1*club7"); empty outside.
const std::string& SeasonStage();
// Sets the stage text and the crash location (its first 10 characters).
void SetSeasonStage(const std::string& stage);

// ---------------------------------------------------------------------------
// What one transition did, for the developer command and the tests.
struct SeasonLedgerEntry {
    bool set = false;   // the money was replaced by `base`
    int64_t base = 0;   // the money before (or the replaced value)
    int64_t delta = 0;  // what was added since
};

struct SeasonReport {
    std::vector<std::string> promoted;   // "club -> league"
    std::vector<std::string> relegated;
    std::vector<std::string> retired;    // stored names
    std::vector<std::string> youth;      // stored names of the new youth players
    std::vector<std::string> departures; // "player: from -> to"
    // Money of every club the transition booked, by key (the clubs of the
    // league played before and after).
    std::map<std::string, SeasonLedgerEntry> ledger;
    // Money of the clubs of the league played before the new season's set-up.
    std::map<std::string, int64_t> moneyBeforeNewSeason;
    bool userPromoted = false, userRelegated = false, userMoved = false;
    void clear() { *this = SeasonReport{}; }
};
SeasonReport& LastSeasonReport();
// Booking helpers of the ledger.
void BookMoneySet(const std::string& key, int64_t value);
void BookMoneyAdd(const std::string& key, int64_t amount);

// ---------------------------------------------------------------------------
// Options of a run without a display.
struct SeasonOptions {
    // Without the job-offers dialog, run its logic and take the first offer.
    bool takeFirstOffer = false;
};
SeasonOptions& SeasonRunOptions();

// ---------------------------------------------------------------------------
// The stages

// The whole season end, stages "0%" .. "3%".
void ProcessSeasonEnd();
// "0%": every league's final table; "0.1%": the European places.
void WriteFinalTables();
void PickSeasonEndEuropeanPlaces();
// "0.2%": every player a year older, the other leagues' skill changes.
void AgePlayers();
// "0.3%": the national team's verdict.
void SettleNationalBoardGoal();
// "0.4%": retirements, youth intake, first contracts, squad order.
void RunSquadPass();
// Makes a youth player in slot `slot` of WorkTeam.
void CreateYouthPlayer(int slot, const std::string& position, int level, int priceLevel);
// "0.5%": contract expiry and extension in the league played.
void RunContractExpiry();
// "1%" .. "3%": promotion and relegation, the league's club list.
void RunPromotionAndRelegation();
// The user's move to the accepted offer (AcceptedOfferTeam > 0).
void TakeNewJob();
// The computer clubs' squad order and every player's new-season set-up.
void ArrangeAiSquads();
// Clears every schedule, table, draw and counter of the season.
void ResetSeasonSchedules();

// ---------------------------------------------------------------------------
// Job offers
struct TJobOffer {
    int Entry = 0;   // entry of the league's team list, 25 = its national team
    int League = 0;  // index in Leagues
    // The grid's row: team, league, table place ("5. místo", empty for a
    // national team) and note.
    std::string team, league, table, note;
};

struct JobOfferState {
    std::vector<TJobOffer> offers;  // at most 20, the national teams last
    bool dismissed = false;         // the board or the association ended the post
    int verdict = 0;                // board verdict 0..2
    int acceptedTeam = 0;           // AcceptedOfferTeam (0 = stay)
    int acceptedLeague = 0;         // AcceptedOfferLeague
};
JobOfferState& JobOffers();
inline constexpr int kMaxJobOffers = 20;

// The board's verdict V on the season (0..2): final place, league size, the
// expected place and whether the club holds the national cup.
int BoardVerdict(int position, int teamCount, int expected, bool cupHolder);
// The class of a league: its economy level, 12 for a level-1 league below the top.
int LeagueClass(const Tliga& league);
// Another league than the one played has that class (12: level 1, key with "2").
bool HasOtherLeagueOfClass(int cls);
// Builds the offers into JobOffers(): the verdict, the dismissal message, the
// offers of the user's league, the leagues below and above, other leagues of
// its class and the national teams, shuffled.
void BuildJobOffers();
// The user accepts offer i (0-based).
void AcceptJobOffer(int i);

// Services of other subsystems the season calls; unset ones are skipped.
struct SeasonHooks {
    // The main screen prepared for the new season (it also ends a simulation mode).
    std::function<void()> prepareMainMenu;
};

SeasonHooks& SeasonServices();

}  // namespace tlv
