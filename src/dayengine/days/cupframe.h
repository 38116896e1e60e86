#pragma once
// What the cup days, the European days and the friendly day share around
// their matches: the competition screen, the clubs of a tie's sides (from the
// league, the team cache or a list file), the user's line-up for his sides,
// the copy back of the league's clubs and the closing steps of the day.
#include <functional>
#include <optional>
#include <string>

#include "dayengine/dayframe.h"

namespace tlv {

// The competition screen "Tpoharyf" on `code` and `stage`; fromDay sets
// ShownFromDay (the showing before the matches). The back button reads
// Continue (ContinueButton) while it is shown; all are cleared afterwards.
void ShowCupScreen(const std::string& code, int stage, bool fromDay);

// How a list file's block carries the club's level line.
enum class LevelLine {
    None,  // "evropa": name, four skills
    Skip,  // a country's list in the European cups: read and skipped, level 1
    Use,   // a country's list in the national cup: the club's level
};

// A club built for one match from the block of `teamName` in the cached list
// `list`. A name the list lacks stops the day with an error naming both.
Ttym GeneratedClub(const std::string& list, const std::string& teamName, const std::string& countryCode, LevelLine level);

// The side belongs to the current league / is the user's club.
bool OfCurrentLeague(const TMatchTeam& side);
bool IsUserSide(const TMatchTeam& side);

// The LeagueTeams slot of a side of the current league; a name the league
// lacks stops the day with an error naming it.
int LeagueSlotOf(const std::string& teamName);
// The club of a side of another league, from the team cache, into `club`
// (assigned over what it held: no club is built and moved).
void CachedClubInto(const std::string& leagueKey, const std::string& teamName, Ttym& club);

// CurrentMatch := BlankMatch, both MatchBuffer sides := BlankTeam.
void ClearMatch();

// F3 once for each side of `record` that is the user's club.
void CheckUserSides(const TMatchRecord& record, const LineupCheck& check);

// The cards of a cup's match that become bans: the competition and its
// yellow-card threshold.
struct CupBans {
    Competition competition;
    int yellowThreshold;
};

// One tie of a cup day: `stored` played and written back. A side of the
// current league plays where it stands in the league, the user's and a
// watched one too (the match screens reach it through MatchClub, and the
// day's undo keeps the league); every other side is made by `clubOf` in its
// MatchBuffer slot. After the match the cards of the league's sides become
// bans (`bans`, when given). The caller blanks the match buffer once after
// the day's ties (ClearMatch).
void PlayCupTie(TMatchRecord& stored, const std::function<void(TMatchTeam&, Ttym&)>& clubOf, std::optional<CupBans> bans);

// The closing steps of a cup day: recovery with its caps in one loop (F9),
// then, where the day has them, the post-match messages and the tiredness
// check (F10, F11), and the clearing of the match marks (F12).
void CloseCupDay(const std::string& handler, bool messagesAndTiredness);

// F12 for every club of the league.
void ClearMatchMarks();

// " (P)" after the name of the side that went through, cut to 40 characters.
void MarkWinner(TMatchTeam& side);

// The prize of a day: its amount added to the club's account and finance
// counter `entry`.
void PayClub(Ttym& club, int entry, int amount);

}  // namespace tlv
