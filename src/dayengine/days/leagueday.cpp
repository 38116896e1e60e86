/*
 * Plays one league round and then carries the league over to the next day. The matches leave a
 * record in the results of both clubs; once the round counter has moved on, the later steps find
 * that round at LeagueRound - 1. Points, goals and money are booked from the records, the table
 * order comes from the bookings, and the career record comes from the table order, so these steps
 * can't change places. Transfers come before the statistics, which rank the squads as they then
 * stand. The steps share the state in Game() and pass almost nothing to one another.
 */
#include "dayengine/days/leagueday.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "world/besteleven.h"
#include "dayengine/dayframe.h"
#include "dayengine/dayservices.h"
#include "dayengine/loans.h"
#include "match/engine/engine.h"
#include "world/deals.h"
#include "platform/core/asker.h"
#include "platform/core/random.h"

namespace tlv {

namespace {

// A negotiation that does not end within this many advances is ended, so the
// season's last day always finishes.
constexpr int kMaxNegotiationSteps = 200;
// Draws of a training injury's victim or a friendly's opponent before the
// draw gives up for that club.
constexpr int kMaxDraws = 1000;

// Each club meets the others Meetings times: 16 clubs meeting twice give 15 * 2 = 30 rounds.
int Rounds() {
    auto& g = Game();
    return (g.CurrentLeague.TeamCount - 1) * g.CurrentLeague.Meetings;
}

// Serves both the fixtures before the round and the results after it; just the first call marks
// the screen as opened from the day.
void ShowFixturesScreen(bool fromDay) {
    auto& g = Game();
    if (fromDay) Day().ShownFromDay = true;
    g.TablesMode = "liga";
    // The day goes on from both screens: their back button reads Continue.
    Day().ContinueButton = true;
    // The button flag is shared state, so it is put back on the error path too before the error
    // goes on to the caller.
    try {
        OpenScreen("Trozlosf");
    } catch (...) {
        Day().ContinueButton = false;
        throw;
    }
    Day().ContinueButton = false;
    g.TablesMode.clear();
}

// Values 1 to 50 are the countdown of LeagueYouthTrials, so players on trial stay out of the
// rankings. A negative value counts only together with negative contract years.
bool Listed(const Thrac& p) { return p.Value > 50 || (p.Value < 0 && p.ContractYears < 0); }

// The numbers in order as the neighbour-exchange sort of the lists gives
// them: a stable sort, and equal numbers are alike, so any stable sort does.
template <typename Less>
void NeighbourSort(std::vector<double>& v, Less before) {
    std::stable_sort(v.begin(), v.end(), before);
}

// Club and slot lead back to the player in LeagueTeams, so that his place can be written to him
// after the numbers were sorted apart from the players.
struct ListedPlayer {
    int club, slot;
    double value;
};

// Gives each player the first place whose text matches his (or, not by text,
// whose number equals his) and takes the place out; returns the places
// (1-based) in player order. The places of each text are queued in order, so
// that a player takes the first one left without a search.
std::vector<int> GivePlaces(const std::vector<ListedPlayer>& players, const std::vector<double>& sorted, bool byText) {
    // Formatting is the slow part and many players share a number, so the text is kept. References
    // into a std::map stay valid while further texts are added.
    std::map<double, std::string> textOf;  // each number's text, made once
    auto text = [&](double d) -> const std::string& {
        auto it = textOf.find(d);
        if (it == textOf.end()) it = textOf.emplace(d, AverageText(d)).first;
        return it->second;
    };
    // next points at the first place not yet given out, so taking a place needs no erasing from
    // the vector.
    struct Queue {
        std::vector<int> places;
        std::size_t next = 0;
    };
    std::map<std::string, Queue> byTextQueues;
    std::map<double, Queue> byNumberQueues;
    // With sorted numbers 7, 7, 5 the queue of 7 holds places 1 and 2, that of 5 holds place 3.
    // Players with 7, 5, 7 then get 1, 3 and 2.
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        // By text, 6.521 and 6.529 share the queue "6,52", so those players take its places in
        // player order and not by the hidden digits.
        if (byText) byTextQueues[text(sorted[i])].places.push_back(int(i) + 1);
        else byNumberQueues[sorted[i]].places.push_back(int(i) + 1);
    }
    std::vector<int> places;
    places.reserve(players.size());
    for (const auto& lp : players) {
        Queue* q = nullptr;
        if (byText) {
            auto it = byTextQueues.find(text(lp.value));
            if (it != byTextQueues.end()) q = &it->second;
        } else {
            auto it = byNumberQueues.find(lp.value);
            if (it != byNumberQueues.end()) q = &it->second;
        }
        // 0 means that no place was left; the callers store it as no rank and keep it out of the
        // top three.
        places.push_back(q && q->next < q->places.size() ? q->places[q->next++] : 0);
    }
    return places;
}

TCareerSeason& Season() {
    auto& g = Game();
    return g.Career.Seasons[g.Career.Season];
}

}  // namespace

// Cuts instead of rounding: 6.6667 gives "6,66", 10.25 gives "10,2" and a whole 7 stays "7".
// GivePlaces compares these texts, so a change here also changes how equal marks share places.
std::string AverageText(double value) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15g", value);
    std::string s = buf;
    for (char& c : s)
        if (c == '.') c = ',';
    return s.substr(0, 4);
}

// Counts the trial of young players down by one a round and settles those who reach 0: the user is
// told to act, other clubs replace, sign or release the player.
void LeagueYouthTrials() {
    auto& g = Game();
    const int T = g.CurrentLeague.TeamCount;
    for (int c = 1; c <= T; ++c) {
        Ttym& club = g.LeagueTeams[c];
        int j = 1;
        // j stays in place after a removal or an exchange, so the player who now stands in the
        // slot is looked at as well. The guard ends the loop should the slots keep changing.
        for (int guard = 0; j <= 30 && guard < 200; ++guard) {
            Thrac& p = club.Players[j];
            if (p.Value >= 1 && p.Value <= 50) p.Value -= 1;
            if (p.Value != 0 || p.Name.empty()) { ++j; continue; }
            if (c == g.UserTeamSlot) {
                TellUser(Fmt("Dorostenec %s ukončil zkušební působení ve Vašem týmu. Musíte ho odstranit ze sestavy.",
                             {PlayerFirstName(p.Name.str()) + PlayerSurname(p.Name.str())}),
                         "Dorostenec");
                // At 0 the player would bring up the same message after each round; 49 starts a
                // new countdown.
                p.Value = 49;
                ++j;
            } else if (j <= 16) {
                int i = 0;
                // Slots 1 to 16 are to stay filled, so a named reserve of the same position is
                // looked for first.
                for (int k = 17; k <= 30; ++k)
                    if (club.Players[k].Position == p.Position && !club.Players[k].Name.empty()) { i = k; break; }
                if (i) {
                    // The exchange comes first: afterwards the young player stands in slot i, and
                    // that slot is the one to clear.
                    SwapPlayers(club, j, i);
                    RemoveFromSquad(club, i);
                } else {
                    // Without a substitute he is signed for one year, with price and wage taken at
                    // the level of this league.
                    const int level = g.CurrentLeague.EconomyLevel;
                    p.PriceLevel = level;
                    p.Value = PlayerPrice(p.FS, p.TS, level, 1);
                    p.ContractYears = 1;
                    p.Wage = PlayerWage(p.FS, p.TS, level, 1);
                    ++j;
                }
            } else {
                RemoveFromSquad(club, j);
            }
        }
    }
}

// Stadium building runs after each round. The rest runs once a season, when half of the rounds are
// played, and fills friendly slots 6 to 10 of the other clubs.
void LeagueStadiumsAndFriendlies() {
    auto& g = Game();
    const int T = g.CurrentLeague.TeamCount;
    const int R = Rounds();
    BuildStadiums();

    // The counter has already moved on: with 30 rounds, 16 means that 15 have been played.
    if (g.LeagueRound != R / 2 + 1) return;
    ShowBusyScreen();
    // One club other than the user's is favoured and tries to fill all five slots. The redraw is
    // bounded because a league with a single club would offer no other choice.
    int favoured = Random(T) + 1;
    for (int guard = 0; favoured == g.UserTeamSlot && guard < kMaxDraws; ++guard) favoured = Random(T) + 1;
    const std::string curKey = g.CurrentLeague.Key;
    for (int c = 1; c <= T; ++c) {
        if (c == g.UserTeamSlot) continue;
        for (int k = 6; k <= 10; ++k) {
            Ttym& club = g.LeagueTeams[c];
            club.Friendlies[k].NotPlayed = true;
            // The other clubs try for a slot with a chance of one half.
            if (c != favoured && Random(2) == 0) continue;
            // The slot may already be taken as the mirror of a friendly drawn for an earlier club.
            if (!club.Friendlies[k].OpponentKey.empty()) continue;
            // The opponent draw: bounded, a club that finds nobody has no
            // friendly that day.
            for (int attempt = 0; attempt < kMaxDraws; ++attempt) {
                const int L = Random(g.LeagueCount) + 1;
                const Tliga& lg = g.Leagues[L];
                if (lg.TeamCount <= 0) continue;
                const int t = Random(lg.TeamCount) + 1;
                const TLeagueTeamEntry& entry = lg.Teams[t];
                const bool current = lg.Key.str() == curKey;
                int A = 0, B = 0;
                // Strength matters just against top-level clubs from other leagues, so the team is
                // fetched for those alone. The sums cover two skills of eleven players, hence the
                // division by 22.
                if (!current && lg.EconomyLevel == 1) {
                    GetTeam(entry.Key, g.WorkTeam);
                    int sa = 0, sb = 0;
                    for (int i = 1; i <= 11; ++i) {
                        sa += g.WorkTeam.Players[i].FS + g.WorkTeam.Players[i].TS;
                        sb += club.Players[i].FS + club.Players[i].TS;
                    }
                    g.WorkTeam = g.BlankTeam;
                    A = sa / 22;
                    B = sb / 22;
                }
                // The opponent's league may lie at most one economy level away.
                if (lg.EconomyLevel < g.CurrentLeague.EconomyLevel - 1 || lg.EconomyLevel > g.CurrentLeague.EconomyLevel + 1)
                    continue;
                // A visitor more than 5 points stronger is turned down: A = 80 against B = 74
                // fails, against B = 75 it passes.
                if (lg.EconomyLevel == 1 && !current && A - 5 > B) continue;
                // An outside club must be free of this league's clubs in slot k. A club of this
                // league must have the slot open and be neither the user, who picks his own
                // opponents, nor the club itself.
                bool taken = false;
                if (!current) {
                    for (int d = 1; d <= T; ++d)
                        if (g.LeagueTeams[d].Friendlies[k].OpponentKey == entry.Key) taken = true;
                } else {
                    if (t == g.UserTeamSlot || t == c || t > T || !g.LeagueTeams[t].Friendlies[k].OpponentKey.empty())
                        taken = true;
                }
                // The same opponent may not appear twice within slots 6 to 10.
                for (int f = 6; f <= 10; ++f)
                    if (club.Friendlies[f].OpponentKey == entry.Key) taken = true;
                if (taken) continue;

                TFriendlyMatch& fm = club.Friendlies[k];
                if (current) {
                    fm.CountryCode = g.CurrentLeague.CountryCode;
                } else {
                    Ttym other;
                    GetTeam(entry.Key, other);
                    fm.CountryCode = other.CountryCode;
                }
                fm.OpponentKey = entry.Key;
                fm.OpponentLeague = lg.Key;
                fm.OpponentName = entry.Name;
                fm.Venue = Random(2) == 1 ? "Doma" : "Venku";
                if (current) {
                    // A friendly inside the league needs an entry at both clubs with opposite
                    // venues: the friendly day plays it from the entry marked "Doma" and skips the
                    // other.
                    TFriendlyMatch& mirror = g.LeagueTeams[t].Friendlies[k];
                    mirror.CountryCode = g.CurrentLeague.CountryCode;
                    mirror.OpponentKey = club.Key;
                    mirror.OpponentLeague = g.CurrentLeague.Key;
                    mirror.OpponentName = club.Name;
                    mirror.Venue = fm.Venue == "Doma" ? "Venku" : "Doma";
                }
                // Ends the attempts for this slot; the draws above that failed went on to the next
                // attempt.
                break;
            }
        }
    }
    // The user's slots are opened but left without opponents, and he is told to choose them unless
    // the season is simulated or a national team is selected.
    if (g.UserTeamSlot >= 1 && g.UserTeamSlot <= T) {
        for (int k = 6; k <= 10; ++k) g.LeagueTeams[g.UserTeamSlot].Friendlies[k].NotPlayed = true;
        if (!g.SimulationMode && !IsNationalTeamSelected())
            TellUser("Nyní si můžete zvolit soupeře pro dalších pět přátelských zápasů.", "Přátelská utkání");
    }
    g.GameReady = true;
    CloseBusyScreen();
}

// Applies the planned skill changes of the round just played. A skill other than "fs" goes to TS.
void LeagueSkillChanges() {
    auto& g = Game();
    const int played = g.LeagueRound - 1;
    const int R = Rounds();
    for (int c = 1; c <= g.CurrentLeague.TeamCount; ++c)
        for (int j = 1; j <= 30; ++j) {
            Thrac& p = g.LeagueTeams[c].Players[j];
            if (p.Name.empty()) continue;
            // The plans are read as they stand and written only when one is
            // put off, so that the day's undo sees them unchanged.
            const Thrac& planned = p;
            for (int e = 1; e <= 3; ++e) {
                const TSkillChange& loss = planned.SkillLosses[e];
                if (loss.Matchday == played && !loss.Skill.empty()) {
                    if (loss.Skill == "fs") p.FS -= 1;
                    else p.TS -= 1;
                }
                const TSkillChange& gain = planned.SkillGains[e];
                if (gain.Matchday == played && !gain.Skill.empty()) {
                    // An injured player's gain is put off by one matchday, from 12 to 13, and
                    // tested again after the next round. After the last round it is applied
                    // despite the injury, since no matchday is left. Losses are not put off.
                    if (p.Injury > 0 && R > played) p.SkillGains[e].Matchday += 1;
                    else if (gain.Skill == "fs") p.FS += 1;
                    else p.TS += 1;
                }
            }
        }
}

// Adds the round to the clubs' totals, so it must run once per round. It also wipes the marks of
// who played, which is why the messages and the tiredness check come before it.
void LeagueBookResults() {
    auto& g = Game();
    const int T = g.CurrentLeague.TeamCount;
    const int round = g.LeagueRound - 1;
    const int level = g.CurrentLeague.EconomyLevel;
    // A league without a league above it is the top one and pays more on economy level 1.
    const bool top = g.CurrentLeague.UpperLeague.empty();
    for (int k = 1; k <= T / 2; ++k) {
        const TFixture& fx = g.LeagueSchedule[round][k];
        // Both clubs hold a copy of the record; the home club's is read for the two sides.
        const TMatchRecord& rec = g.LeagueResults[fx.Home][round];
        for (int s = 1; s <= 2; ++s) {
            Ttym& club = g.LeagueTeams[s == 1 ? int(fx.Home) : int(fx.Away)];
            const int G = rec.Teams[s].Goals, H = rec.Teams[3 - s].Goals;
            int money = 0;
            if (G > H) {
                club.Points += 3;
                club.Won += 1;
                // A win at level 1 brings 150000 in the top league and 50000 below it; levels
                // beyond 3 pay nothing.
                money = level == 1 ? (top ? 150000 : 50000) : level == 2 ? 15000 : level == 3 ? 1500 : 0;
            } else if (G == H) {
                club.Points += 1;
                club.Drawn += 1;
                money = level == 1 ? (top ? 50000 : 20000) : level == 2 ? 5000 : level == 3 ? 500 : 0;
            } else {
                club.Lost += 1;
            }
            club.Money += money;
            // The same sum goes to the cash and to its finance line, so the two stay in step.
            club.Finance[1] += money;
            club.GoalsFor += G;
            club.GoalsAgainst += H;
            for (int j = 1; j <= 30; ++j) {
                Thrac& p = club.Players[j];
                if (p.PlayedInMatch == 1) {
                    p.SeasonMatches += 1;
                    // Goalkeepers, position "B", earn a clean sheet if they took part and the club
                    // conceded nothing.
                    if (p.Position == "B" && H == 0) p.CleanSheets += 1;
                }
            }
            for (int j = 1; j <= 30; ++j) {
                // The marks are cleared for the whole squad, including players who did not take
                // part, so that the next match starts without them.
                club.Players[j].PlayedInMatch = 0;
                club.Players[j].MinutesText.clear();
            }
        }
    }
}

// Sorts slot numbers and not the clubs, because fixtures, results and the user's slot refer to
// clubs by slot. Just the position is written back.
void LeagueTableOrder() {
    auto& g = Game();
    const int T = g.CurrentLeague.TeamCount;
    std::vector<int> order;
    for (int c = 1; c <= T; ++c) order.push_back(c);
    auto before = [&](int a, int b) {  // a stands higher than b
        const Ttym& x = g.LeagueTeams[a];
        const Ttym& y = g.LeagueTeams[b];
        // Points decide first, then goal difference, then goals scored. Clubs equal in all three
        // stay in slot order, as neighbours are exchanged on a strictly better one alone.
        if (x.Points != y.Points) return x.Points > y.Points;
        const int dx = int(x.GoalsFor) - int(x.GoalsAgainst), dy = int(y.GoalsFor) - int(y.GoalsAgainst);
        if (dx != dy) return dx > dy;
        return int(x.GoalsFor) > int(y.GoalsFor);
    };
    for (int pass = 0; pass < T; ++pass)
        for (int i = 0; i + 1 < T; ++i)
            if (before(order[std::size_t(i + 1)], order[std::size_t(i)])) std::swap(order[std::size_t(i)], order[std::size_t(i + 1)]);
    // The counter stands one past the round played, so this is true right after the last round of
    // the first half.
    const bool half = g.LeagueRound == Rounds() / 2 + 1;
    for (int i = 0; i < T; ++i) {
        Ttym& club = g.LeagueTeams[order[std::size_t(i)]];
        club.Position = i + 1;
        if (half) club.HalfSeasonPosition = i + 1;
    }
}

// Needs fresh positions, since they serve as row numbers of the table. The table is rewritten
// after each round and so holds the final standings once the last one is over.
void LeagueSeasonRecord() {
    auto& g = Game();
    TCareerSeason& cs = Season();
    for (int c = 1; c <= g.CurrentLeague.TeamCount; ++c) {
        const Ttym& club = g.LeagueTeams[c];
        TCareerTableRow& row = cs.FinalTable[club.Position];
        row.TeamName = club.ShortName;
        row.Points = club.Points;
        row.Score = std::to_string(int(club.GoalsFor)) + ":" + std::to_string(int(club.GoalsAgainst));
    }
    cs.LeaguePositions[g.LeagueRound - 1] = g.LeagueTeams[g.UserTeamSlot].Position;
    // The top three are cleared because LeagueStatisticsLists fills just the places it finds; with
    // two scorers the third row would keep an old name.
    for (int r = 1; r <= 3; ++r) {
        cs.TopScorers[r] = TCareerTriple{};
        cs.TopPlayers[r] = TCareerTriple{};
        cs.TopGoalkeepers[r] = TCareerTriple{};
    }
}

namespace {

// Drives entry j of a deal list to its end: the advance is called while the
// entry is open; an entry that stays open after kMaxNegotiationSteps calls of
// its own (or with no business installed) is removed, and the list closes up.
// The entry that moves into j after a removal gets its own count.
template <class List, class Key, class Open>
void DriveToEnd(List& list, int j, const std::function<void(int, int)>& advance, int i, Key key, Open open) {
    auto current = key(list[j]);
    int n = 0;
    // The overall bound covers a list of ten: 200 advances and one removal for each entry make
    // 2010 steps, below 11 * 200 = 2200.
    for (int guard = 0; open(list[j]) && guard < 11 * kMaxNegotiationSteps; ++guard) {
        if (!advance || n >= kMaxNegotiationSteps) {
            RemoveDealEntry(list, j);
        } else {
            advance(i, j);
            ++n;
        }
        // A removal, here or within the advance, shows as a changed key at j; the count then
        // starts anew.
        if (key(list[j]) != current) {
            current = key(list[j]);
            n = 0;
        }
    }
}

// The separator keeps neighbouring texts apart, so that "ab" with "c" and "a" with "bc" give
// different keys.
std::string DealKey(const TTransferNegotiation& e) { return e.Player.str() + "|" + e.Club.str() + "|" + e.League.str(); }
std::string SwapKey(const TExchangeNegotiation& e) {
    return e.OwnPlayer.str() + "|" + e.TheirPlayer.str() + "|" + e.Club.str() + "|" + e.League.str();
}

}  // namespace

// Closes the open deals after the last round, so that none is carried over the season's end. Each
// list is worked from the front, and entries that move up into j are driven to their end too.
void LeagueSeasonEndNegotiations() {
    auto& g = Game();
    auto& sv = Services();
    for (int i = 1; i <= g.CurrentLeague.TeamCount; ++i) {
        for (int j = 1; j <= 10; ++j) {
            DriveToEnd(g.LeagueTeams[i].Purchases, j, sv.AdvancePurchaseNegotiation, i, DealKey,
                       [](const TTransferNegotiation& e) { return e.Status > 0; });
            // A sale counts as open from status 2; status 1 is a listing without a bid, which no
            // advance has to finish and which is withdrawn below.
            DriveToEnd(g.LeagueTeams[i].SaleList, j, sv.AdvanceSaleNegotiation, i, DealKey,
                       [](const TTransferNegotiation& e) { return e.Status >= 2; });
            if (j <= 5)
                DriveToEnd(g.LeagueTeams[i].Exchanges, j, sv.AdvanceExchangeNegotiation, i, SwapKey,
                           [](const TExchangeNegotiation& e) { return e.Status > 0; });
        }
        // Listings still without a bid are withdrawn; the list closes up.
        auto& sales = g.LeagueTeams[i].SaleList;
        // Goes backwards because a removal closes the list up: going forwards, the entry that
        // moves into j would be passed over.
        for (int j = 10; j >= 1; --j)
            if (sales[j].Status == 1) RemoveDealEntry(sales, j);
    }
}

// Rebuilds the three rankings from the squads and then picks the user's best player in each. Ranks
// are written to the players first, and the last part reads them from there.
void LeagueStatisticsLists() {
    auto& g = Game();
    const int T = g.CurrentLeague.TeamCount;
    TCareerSeason& cs = Season();
    auto triple = [&](const Thrac& p, const std::string& value, const Ttym& club) {
        TCareerTriple t;
        t.Text1 = PlayerInitial(p.Name.str()) + PlayerSurname(p.Name.str());
        t.Text2 = value;
        t.Text3 = club.ShortName;
        return t;
    };

    // Top scorers. Every field player is taken off the list first, so that a
    // player who no longer qualifies does not keep a stale row.
    SetCrashLocation("POKR_L9");
    std::vector<ListedPlayer> players;
    std::vector<double> numbers;
    for (int c = 1; c <= T; ++c)
        for (int j = 1; j <= 30; ++j) {
            Thrac& p = g.LeagueTeams[c].Players[j];
            // Goalkeepers are left out because their ScorerRank holds the place in the
            // goalkeepers' list, which is set further down.
            if (p.Position == "B") continue;
            p.ScorerRank = 0;
            if (Listed(p) && p.SeasonGoals > 0) {
                players.push_back({c, j, double(p.SeasonGoals)});
                numbers.push_back(p.SeasonGoals);
            }
        }
    NeighbourSort(numbers, [](double a, double b) { return a > b; });
    // Goals are whole numbers and are matched exactly; the averages below are matched by their
    // shown text.
    auto places = GivePlaces(players, numbers, false);
    for (std::size_t i = 0; i < players.size(); ++i) {
        Thrac& p = g.LeagueTeams[players[i].club].Players[players[i].slot];
        p.ScorerRank = places[i];
        if (places[i] >= 1 && places[i] <= 3)
            cs.TopScorers[places[i]] = triple(p, std::to_string(p.SeasonGoals), g.LeagueTeams[players[i].club]);
    }

    // Best marks.
    SetCrashLocation("POKR_L10");
    // A fifth of the rounds played is the least number of matches: after 10 rounds it is 2.0. The
    // marks list takes players from 2 matches on, the goalkeepers' list asks for more than 2.
    const double fifth = (g.LeagueRound - 1) / 5.0;
    players.clear();
    numbers.clear();
    for (int c = 1; c <= T; ++c)
        for (int j = 1; j <= 30; ++j) {
            Thrac& p = g.LeagueTeams[c].Players[j];
            p.MarkRank = 0;
            // The test for more than 0 matches also keeps the division below from dividing by
            // zero.
            if (Listed(p) && p.SeasonMatches >= fifth && p.SeasonMatches > 0 && p.MarkSum > 0) {
                const double avg = double(int(p.MarkSum)) / double(int(p.SeasonMatches));
                players.push_back({c, j, avg});
                numbers.push_back(avg);
            }
        }
    NeighbourSort(numbers, [](double a, double b) { return a > b; });
    places = GivePlaces(players, numbers, true);
    for (std::size_t i = 0; i < players.size(); ++i) {
        Thrac& p = g.LeagueTeams[players[i].club].Players[players[i].slot];
        p.MarkRank = places[i];
        if (places[i] >= 1 && places[i] <= 3)
            cs.TopPlayers[places[i]] = triple(p, AverageText(players[i].value), g.LeagueTeams[players[i].club]);
    }

    // Best goalkeepers: fewest goals conceded per match.
    SetCrashLocation("POKR_L11");
    players.clear();
    numbers.clear();
    for (int c = 1; c <= T; ++c)
        for (int j = 1; j <= 30; ++j) {
            Thrac& p = g.LeagueTeams[c].Players[j];
            if (p.Position != "B") continue;
            p.ScorerRank = 0;
            if (Listed(p) && p.SeasonMatches > fifth && p.SeasonMatches > 0) {
                // For a goalkeeper SeasonGoals holds the goals conceded, so the average is goals
                // per match and the list is sorted upwards.
                const double avg = double(p.SeasonGoals) / double(int(p.SeasonMatches));
                players.push_back({c, j, avg});
                numbers.push_back(avg);
            }
        }
    NeighbourSort(numbers, [](double a, double b) { return a < b; });
    places = GivePlaces(players, numbers, true);
    for (std::size_t i = 0; i < players.size(); ++i) {
        Thrac& p = g.LeagueTeams[players[i].club].Players[players[i].slot];
        p.ScorerRank = places[i];
        if (places[i] >= 1 && places[i] <= 3)
            cs.TopGoalkeepers[places[i]] = triple(p, AverageText(players[i].value), g.LeagueTeams[players[i].club]);
    }

    // The user's best-placed players.
    TCareerTriple& bestScorer = cs.Records[kBestScorer];
    TCareerTriple& bestMark = cs.Records[kBestMarks];
    TCareerTriple& bestKeeper = cs.Records[kBestGoalkeeper];
    // Cleared first, so that a club without a ranked player leaves no record from the previous
    // round.
    bestScorer = bestMark = bestKeeper = TCareerTriple{};
    if (g.UserTeamSlot >= 1 && g.UserTeamSlot <= T) {
        const Ttym& club = g.LeagueTeams[g.UserTeamSlot];
        // While the search runs, Text3 holds the bare rank, and a smaller number is better. An
        // empty Text3 means nobody was found yet.
        auto better = [](const TCareerTriple& e, int rank) { return e.Text3.empty() || StrToInt(e.Text3.str()) > rank; };
        for (int j = 1; j <= 30; ++j) {
            const Thrac& p = club.Players[j];
            const std::string name = PlayerInitial(p.Name.str()) + PlayerSurname(p.Name.str());
            if (p.Position == "B" && p.ScorerRank > 0 && better(bestKeeper, p.ScorerRank)) {
                bestKeeper.Text1 = name;
                bestKeeper.Text2 = AverageText(p.SeasonMatches > 0 ? double(p.SeasonGoals) / int(p.SeasonMatches) : 0.0);
                bestKeeper.Text3 = std::to_string(p.ScorerRank);
            }
            if (p.Position != "B" && p.ScorerRank > 0 && better(bestScorer, p.ScorerRank)) {
                bestScorer.Text1 = name;
                bestScorer.Text2 = std::to_string(p.SeasonGoals);
                bestScorer.Text3 = std::to_string(p.ScorerRank);
            }
            if (p.MarkRank > 0 && better(bestMark, p.MarkRank)) {
                bestMark.Text1 = name;
                bestMark.Text2 = AverageText(p.SeasonMatches > 0 ? double(int(p.MarkSum)) / int(p.SeasonMatches) : 0.0);
                bestMark.Text3 = std::to_string(p.MarkRank);
            }
        }
    }
    // The full stop is added after the search, because the comparison reads Text3 as a number.
    // Records that stayed empty get none.
    for (TCareerTriple* e : {&bestScorer, &bestMark, &bestKeeper})
        if (!e->Text3.empty()) e->Text3 = e->Text3.str() + ".";
}

// While the season runs, each club may lose a goalkeeper and a field player to training; after the
// last round the players are restored instead.
void LeagueTrainingInjuries() {
    auto& g = Game();
    const int T = g.CurrentLeague.TeamCount;
    if (g.LeagueRound > Rounds()) {
        for (int c = 1; c <= T; ++c)
            for (int j = 1; j <= 30; ++j) {
                Thrac& p = g.LeagueTeams[c].Players[j];
                // An empty slot stays the blank player a save reads back.
                if (p.empty()) continue;
                // Players still on trial, with values up to 49, keep their injury.
                if (p.Value > 49) p.Injury = 0;
                p.Condition = 100.0;
            }
        return;
    }
    for (int c = 1; c <= T; ++c) {
        Ttym& club = g.LeagueTeams[c];
        int N = 0, I = 0, IG = 0, G = 0;
        for (int j = 1; j <= 30; ++j) {
            const Thrac& p = club.Players[j];
            if (!p.Name.empty()) ++N;
            if (p.Injury > 0) ++I;
            if (p.Position == "B") {
                ++G;
                if (p.Injury > 0) ++IG;
            }
        }
        const bool tell = c == g.UserTeamSlot && !g.SimulationMode;
        // A chance of 1 in 60, and only while no goalkeeper is injured and the squad has at most
        // 28 players.
        if (Random(60) == 0 && IG == 0 && N <= 28) {
            const int gk = Random(G) + 1;
            int seen = 0;
            for (int j = 1; j <= 30; ++j) {
                Thrac& p = club.Players[j];
                // Counts goalkeepers up to the drawn one; the count goes up just for position "B",
                // because the first test ends the condition for others.
                if (p.Position != "B" || ++seen != gk) continue;
                p.Injury = Random(3) + 1;
                if (tell) {
                    const std::string name = PlayerFullName(p.Name.str());
                    TellUser(p.Injury == 1
                                 ? Fmt("Brankář %s se při tréninku zranil a bude se léčit po dobu jednoho týdne.", {name})
                                 : Fmt("Brankář %s se při tréninku zranil a bude se léčit po dobu %s týdnů.",
                                       {name, std::to_string(int(p.Injury))}),
                             "Zranění");
                }
                break;
            }
        }
        // At most one player may be injured already; the chance is then 1 in 10.
        if (I <= 1 && Random(10) == 0) {
            // The draw repeats until it meets a named, fit field player; a
            // squad without one in the drawn range gives up after a bound.
            int slot = 0;
            for (int n = 0; n < kMaxDraws && !slot; ++n) {
                // Half of the draws take slots 1 to 11, the other half slots 11 to 29, so a player
                // of the first eleven is the likelier victim.
                const int s = Random(2) == 0 ? Random(11) + 1 : Random(19) + 11;
                const Thrac& p = club.Players[s];
                if (!p.Name.empty() && p.Position != "B" && p.Injury == 0) slot = s;
            }
            if (slot) {
                Thrac& p = club.Players[slot];
                p.Injury = Random(6) + 1;
                ConditionCaps(p);
                if (tell) {
                    const std::string name = PlayerFullName(p.Name.str());
                    TellUser(p.Injury == 1 ? Fmt("%s se při tréninku zranil a bude se léčit po dobu jednoho týdne.", {name})
                                           : Fmt("%s se při tréninku zranil a bude se léčit po dobu %s týdnů.",
                                                 {name, std::to_string(int(p.Injury))}),
                             "Zranění");
                }
            }
        }
    }
}

// A player priced for a higher level number than this league's gets a step towards this league's
// price, worked out once and spread over 40 rounds. Players on loan, on trial or already at this
// level are left out.
void LeagueValueAdaptation() {
    auto& g = Game();
    const int L = g.CurrentLeague.EconomyLevel;
    const int F = LevelSkillFloor(L);
    for (int c = 1; c <= g.CurrentLeague.TeamCount; ++c)
        for (int j = 1; j <= 30; ++j) {
            Thrac& p = g.LeagueTeams[c].Players[j];
            if (p.Name.empty() || p.LoanMatchesLeft > 0 || p.Value <= 50 || p.PriceLevel <= L) continue;
            const double a = (p.FS + p.TS) / 2.0;
            if (p.LevelShiftCount >= 1 && p.LevelShiftCount <= 40) {
                // The count runs from 1 to 41, which takes 40 further rounds.
                p.LevelShiftCount += 1;
            } else if (p.LevelShiftCount == 0) {
                const int own = PlayerPrice(p.FS, p.TS, p.PriceLevel, 0);
                if (a >= F) {
                    // One fortieth of the gap: from 1000000 to 1800000 the step is 20000.
                    p.LevelShiftStep = (PlayerPrice(p.FS, p.TS, L, 0) - own) / 40;
                } else {
                    // Below the skill floor the target is a share of the floor's price: with F =
                    // 60 and skills summing to 108 it is 108 / 120, or nine tenths. The long long
                    // keeps the product from overflowing an int.
                    const long long floorPrice = PlayerPrice(F, F, L, 0);
                    const double target = double(floorPrice * (p.FS + p.TS)) / (2.0 * F);
                    p.LevelShiftStep = int((target - own) / 40.0);
                }
                p.LevelShiftCount = 1;
            }
            // The new level becomes final only at the skill floor. A weaker player stays at 41,
            // where neither branch above touches him, until his skills reach it.
            if (p.LevelShiftCount > 40 && a >= F) {
                p.LevelShiftCount = 0;
                p.LevelShiftStep = 0;
                p.PriceLevel = L;
            }
        }
}

// Runs the whole day in a fixed order. The crash locations name the step in progress, so a step
// that moves should take its own along.
void PlayLeagueRoundDay() {
    auto& g = Game();
    auto& sv = Services();
    const int T = g.CurrentLeague.TeamCount;
    const int R = Rounds();

    // The round's matches.
    SetCrashLocation("POKR_L");
    if (!g.SimulationMode) ShowFixturesScreen(true);
    CheckUserLineup({g.CurrentLeague.Name.str(),
                     "%s nemůže do utkání nastoupit kvůli zranění nebo trestu za karty v lize.",
                     !g.SimulationMode && !IsNationalTeamSelected(), true});
    ShowBusyScreen();
    // Kept apart from the counter, which goes up once the matches are over.
    const int round = g.LeagueRound;
    for (int k = 1; k <= T / 2; ++k) {
        const int home = g.LeagueSchedule[round][k].Home, away = g.LeagueSchedule[round][k].Away;
        g.CurrentMatch = g.BlankMatch;
        // The watch mark may stand at either club, so both are asked.
        const bool watched = g.LeagueResults[home][round].Watch == 1 || g.LeagueResults[away][round].Watch == 1;
        // Every match is played on the two clubs where they stand, the user's
        // and the watched ones too: the match screens and the user's screens
        // reach them through MatchClub, and a failed day puts the league back
        // through the day's undo.
        const PlayOnClubs clubs(g.LeagueTeams[home], g.LeagueTeams[away]);
        CompleteMatchSquads();
        g.CurrentMatch.Watch = watched ? 1 : 0;
        g.CurrentMatch.Teams[1].LeagueKey = g.CurrentLeague.Key;
        g.CurrentMatch.Teams[2].LeagueKey = g.CurrentLeague.Key;
        PlayFixture();
        ShowBusyScreen();  // repainted between matches
        // The stored record names the clubs by key, so this comes after the match and before the
        // copies.
        g.CurrentMatch.Teams[1].TeamName = MatchClub(1).Key;
        g.CurrentMatch.Teams[2].TeamName = MatchClub(2).Key;
        // Each club's row gets its own copy, so a result can be found from either side.
        g.LeagueResults[home][round] = g.CurrentMatch;
        g.LeagueResults[away][round] = g.CurrentMatch;
        CardsToBans(MatchClub(1), Competition::League, 3);
        CardsToBans(MatchClub(2), Competition::League, 3);
        g.CurrentMatch = g.BlankMatch;
    }
    if (T / 2 >= 1) {
        g.MatchBuffer[1] = g.BlankTeam;
        g.MatchBuffer[2] = g.BlankTeam;
    }
    g.GameReady = true;
    CloseBusyScreen();

    // Round counter, results screen, overnight recovery.
    SetCrashLocation("POKR_L1");
    // From here on LeagueRound is the next round to play, and the steps below reach the finished
    // one by subtracting 1.
    g.LeagueRound += 1;
    g.SeasonDay += 1;
    g.LeagueRoundPlayed = true;
    if (!g.SimulationMode) {
        auto appearances = [&](int d) {
            for (int c = 1; c <= T; ++c)
                for (int j = 1; j <= 16; ++j)
                    if (g.LeagueTeams[c].Players[j].PlayedInMatch == 1) g.LeagueTeams[c].Players[j].SeasonMatches += d;
        };
        // The results screen is to count this match already, but the booking comes later. The
        // appearance is added for the screen and taken back, as LeagueBookResults would otherwise
        // count it twice.
        appearances(+1);
        ShowFixturesScreen(false);
        appearances(-1);
    }
    g.LeagueRoundPlayed = false;
    OvernightRecovery(RecoveryFactor("l", g.TomorrowCode), true);

    SetCrashLocation("POKR_L2");
    // Loans run out here just while a further round is left to play.
    if (R >= g.LeagueRound) EndExpiredLoans();

    SetCrashLocation("POKR_L3");
    HealInjuries();

    SetCrashLocation("POKR_L3a");
    for (int c = 1; c <= T; ++c)
        for (int j = 1; j <= 30; ++j)
            if (g.LeagueTeams[c].Players[j].LeagueBan > 0) g.LeagueTeams[c].Players[j].LeagueBan -= 1;

    SetCrashLocation("POKR_3b");
    LeagueYouthTrials();

    SetCrashLocation("POKR_L4");
    LeagueStadiumsAndFriendlies();

    SetCrashLocation("POKR_L5");
    LeagueSkillChanges();
    if (!g.SimulationMode) PostMatchMessages("l");
    TirednessCheck();
    LeagueBookResults();
    SetCrashLocation("POKR_L5");
    LeagueTableOrder();

    SetCrashLocation("POKR_L6");
    LeagueSeasonRecord();

    SetCrashLocation("POKR_L7");
    // Runs with the new table in place and before open deals are closed at the season's end.
    if (sv.RunTransferBusiness) sv.RunTransferBusiness();

    if (g.LeagueRound > R) {
        SetCrashLocation("POKR_L8");
        LeagueSeasonEndNegotiations();
    }

    // Stands after the transfers and the season's end deals, so that the lists name players at the
    // clubs they now belong to.
    LeagueStatisticsLists();

    SetCrashLocation("POKR_L12");
    BuildLeagueBestEleven();
    LeagueTrainingInjuries();

    SetCrashLocation("POKR_L13");
    LeagueValueAdaptation();

    SetCrashLocation("POKR_L14");
}

}  // namespace tlv
