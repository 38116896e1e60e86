/*
 * Builds the list of players the user's nation can call up, tracks which of them are ticked and
 * writes an accepted choice into the national team. The gathering fills rows and PoolCandidates
 * side by side, so one index means the same player in both. Toggling and clearing change the ticks
 * together with the five counters, because the validity check reads the counters and not the
 * ticks. Confirming edits Game().NationalTeam in passes whose order matters: keep present members,
 * close gaps in the line-up, place newcomers, copy the squad to NationalSquadPool, then wipe the
 * fields that carried data between the passes.
 */
#include "squad/nompool.h"

#include <algorithm>

#include "platform/core/asker.h"
#include "world/gamestate.h"
#include "world/lookup.h"
#include "world/names_format.h"
#include "world/rules.h"
#include "world/teamcache.h"

namespace tlv {

namespace {

// An unknown or empty letter gets a static dummy, reset on each call, so the caller can add to the
// result without a check. Such a player counts in the total but under no position.
int& CounterOf(NominationPool& pool, const std::string& letter) {
    static int none = 0;
    if (letter == "B") return pool.PoolCountGoalkeepers;
    if (letter == "O") return pool.PoolCountDefenders;
    if (letter == "Z") return pool.PoolCountMidfielders;
    if (letter == "U") return pool.PoolCountForwards;
    none = 0;
    return none;
}

// Takes a 1-based row that must already stand in pool.rows, since the position letter is read from
// its second cell.
void Count(NominationPool& pool, int row, int delta) {
    pool.PoolCountTotal += delta;
    CounterOf(pool, pool.rows[std::size_t(row - 1)].cells[1]) += delta;
}

// Sent off in the last qualifier: the names stand each followed by "|".
bool Banned(const std::string& storedName) {
    // The "|" put in front lets the first name of the list match like the later ones. With a
    // separator required on both sides, a name that is only the tail or the start of another one
    // does not match.
    return ("|" + Game().NominatedNames).find("|" + storedName + "|") != std::string::npos;
}

// Leaves one season that holds just the club name. ApplyNominationPool reads the name back from
// there when it fills NationalSquadPool.
void SetHistoryClub(Thrac& p, const std::string& clubName) {
    p.History.reset();
    TPlayerSeason season;
    season.Club[1] = clubName;
    p.History.at(1) = season;
}

// The position letter of a slot; an empty slot has none.
std::string Letter(const std::string& position) { return position.empty() ? std::string() : PositionLetter(position); }

// A form of 0 becomes a starting form of the slot the player takes.
int FormFor(const PoolCandidate& c, int slot) { return c.Form == 0 ? RandomStartForm(slot, 10) : int(c.Form); }

}  // namespace

NominationPool GatherNominationPool() {
    auto& g = Game();
    NominationPool pool;
    const std::string nation = g.CurrentLeague.CountryCode.str();
    const std::string current = g.CurrentLeague.Name.str();
    Ttym scratch;
    for (int l = 1; l <= g.LeagueCount; ++l) {
        const Tliga& league = g.Leagues[l];
        const bool played = league.Name.str() == current;
        for (int c = 1; c <= league.TeamCount; ++c) {
            const Ttym& club = played ? g.LeagueTeams[c] : PeekTeam(league.Teams[c].Key.str(), scratch);
            // Clubs of the last league are rated by their own level, those of the other leagues by
            // the level of the league.
            const int level = l < g.LeagueCount ? int(league.EconomyLevel) : int(club.Level);
            for (int j = 1; j <= 30; ++j) {
                const Thrac& p = club.Players[j];
                // The first empty name ends the club's list, so players are expected to fill the
                // slots from 1 without gaps.
                if (p.Name.empty()) break;
                if ((p.Value < 0 && p.ContractYears > 0) || !p.LoanedToClub.empty() || p.Nationality.str() != nation) continue;
                // A player without a positive value is priced from FS, TS and the level. A
                // negative value gets this far only when no contract years are left, as the line
                // above skips the rest.
                const int value = p.Value <= 0 ? PlayerPrice(p.FS, p.TS, level, 1) : int(p.Value);
                if (value <= 50) continue;  // a youth player on trial
                PoolRow row;
                row.cells = {PlayerFullName(p.Name.str()), Letter(p.Position.str()), p.Nationality.str(),
                             std::to_string(int(p.Age)), FormatThousands(std::to_string(value)) + "€",
                             std::to_string(int(p.FS)), std::to_string(int(p.TS)), club.Name.str(), league.Name.str()};
                // An injured or banned player stays in the list but is not preselected, even if he
                // is in the national team now. Confirming the pool then takes him out of the
                // squad, as he is not among the chosen.
                if (p.Injury > 0 || Banned(p.Name.str())) row.unavailable = true;
                else row.selected = FindPlayerSlot(g.NationalTeam, p.Name.str()) > 0;
                pool.rows.push_back(row);
                PoolCandidate cand;
                cand.Name = p.Name.str();
                cand.ClubKey = club.Key.str();
                cand.Level = level;
                cand.LeagueKey = league.Key.str();
                cand.Position = Letter(p.Position.str());
                cand.ClubName = club.ShortName.str();
                cand.Value = value;
                cand.FS = p.FS;
                cand.TS = p.TS;
                cand.Age = p.Age;
                cand.Form = p.Form;
                pool.PoolCandidates.push_back(cand);
                // This has to follow the push_back above, because Count looks the new row up by
                // its number.
                if (row.selected) Count(pool, int(pool.rows.size()), 1);
            }
        }
    }
    g.LeagueTeams[0] = g.BlankTeam;
    // Best first; equal players keep the gathering order.
    std::vector<std::size_t> order(pool.rows.size());
    // Indices are sorted instead of the rows, so that one order can be applied to both vectors.
    // Sums FS + TS of 120, 150 and 150 give the order 1, 2, 0.
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        const auto& x = pool.PoolCandidates[a];
        const auto& y = pool.PoolCandidates[b];
        return int(x.FS) + int(x.TS) > int(y.FS) + int(y.TS);
    });
    NominationPool sorted;
    for (std::size_t i : order) {
        sorted.rows.push_back(pool.rows[i]);
        sorted.PoolCandidates.push_back(pool.PoolCandidates[i]);
    }
    // Sorting moves rows but changes no tick, so the counters carry over as they are.
    sorted.PoolCountTotal = pool.PoolCountTotal;
    sorted.PoolCountGoalkeepers = pool.PoolCountGoalkeepers;
    sorted.PoolCountDefenders = pool.PoolCountDefenders;
    sorted.PoolCountMidfielders = pool.PoolCountMidfielders;
    sorted.PoolCountForwards = pool.PoolCountForwards;
    return sorted;
}

std::string PoolOpeningMessage() {
    const auto& g = Game();
    // The day and tournament codes matter only from group 11 up; below that they are not looked
    // at.
    if (g.QualifierGroup < 11) return "Vyberte nominaci 25 hráčů na nadcházející reprezentační utkání.";
    if (g.DayCode.str() == "o") return "Vyberte nominaci 25 hráčů pro TLV Cup.";
    if (g.TournamentCode.str() == "ms") return "Vyberte nominaci 25 hráčů na Mistrovství světa.";
    return "Vyberte nominaci 25 hráčů na Mistrovství Evropy.";
}

bool TogglePoolRow(NominationPool& pool, int row) {
    if (row < 1 || row > int(pool.rows.size())) return false;
    PoolRow& r = pool.rows[std::size_t(row - 1)];
    if (r.unavailable) return false;
    r.selected = !r.selected;
    // The tick is flipped first, so the change of the counters follows the new state. Nothing
    // stops a 26th tick here; PoolSelectionValid refuses it when the user confirms.
    Count(pool, row, r.selected ? 1 : -1);
    return true;
}

void ClearPoolSelection(NominationPool& pool) {
    for (PoolRow& r : pool.rows) r.selected = false;
    pool.PoolCountTotal = pool.PoolCountGoalkeepers = pool.PoolCountDefenders = pool.PoolCountMidfielders =
        pool.PoolCountForwards = 0;
}

// Caps the demands by the available rows, so a small nation can still confirm a squad. With 5 B, 6
// O, 6 Z and 3 U available, the total asked is 3 + 6 + 6 + 3 = 18 instead of 25. With a single
// goalkeeper, the minimum of goalkeepers drops to 1.
PoolRequirement PoolRequirementOf(const NominationPool& pool) {
    int gk = 0, df = 0, mf = 0, fw = 0;
    for (const PoolRow& r : pool.rows) {
        if (r.unavailable) continue;
        const std::string& p = r.cells[1];
        gk += p == "B";
        df += p == "O";
        mf += p == "Z";
        fw += p == "U";
    }
    PoolRequirement q;
    q.goalkeepersMin = std::min(q.goalkeepersMin, gk);
    q.defenders = std::min(q.defenders, df);
    q.midfielders = std::min(q.midfielders, mf);
    q.forwards = std::min(q.forwards, fw);
    // No more than three goalkeepers count towards a squad that can be made.
    q.total = std::min(q.total, std::min(gk, q.goalkeepersMax) + df + mf + fw);
    return q;
}

std::array<PoolCounter, 5> PoolCounters(const NominationPool& pool) {
    const PoolRequirement q = PoolRequirementOf(pool);
    const int gk = pool.PoolCountGoalkeepers;
    // The total must match exactly, goalkeepers must lie in a range, and the other positions have
    // only a minimum. The full minimums add up to 2 + 4 + 5 + 3 = 14, which leaves 11 places of 25
    // to the user, at most one of them for a goalkeeper.
    return {{{"Celkem:", std::to_string(pool.PoolCountTotal), pool.PoolCountTotal == q.total},
             {"B:", std::to_string(gk), gk >= q.goalkeepersMin && gk <= q.goalkeepersMax},
             {"O:", std::to_string(pool.PoolCountDefenders), pool.PoolCountDefenders >= q.defenders},
             {"Z:", std::to_string(pool.PoolCountMidfielders), pool.PoolCountMidfielders >= q.midfielders},
             {"U:", std::to_string(pool.PoolCountForwards), pool.PoolCountForwards >= q.forwards}}};
}

bool PoolSelectionValid(const NominationPool& pool) {
    for (const PoolCounter& c : PoolCounters(pool))
        if (!c.met) return false;
    return true;
}

// A refused selection returns before anything in the game is touched. True means the screen may go
// on, also when the squad was left as it was.
bool ApplyNominationPool(const NominationPool& pool) {
    auto& g = Game();
    if (!PoolSelectionValid(pool)) {
        ShowGameMessage(kPoolTitle, kPoolRefusal, {"OK"});
        return false;
    }
    std::vector<PoolCandidate> chosen;
    for (std::size_t r = 0; r < pool.rows.size() && chosen.size() < 25; ++r)
        if (pool.rows[r].selected) chosen.push_back(pool.PoolCandidates[r]);
    // Nobody of the nation can play (none eligible, all injured): the squad
    // stands as it is rather than being emptied.
    if (chosen.empty()) return true;
    std::vector<bool> placed(chosen.size(), false);
    Ttym& team = g.NationalTeam;

    // The current squad keeps its slots.
    for (int s = 1; s <= 25; ++s) {
        Thrac& p = team.Players[s];
        std::size_t k = 0;
        while (k < chosen.size() && (placed[k] || chosen[k].Name.str() != p.Name.str())) ++k;
        // The placed flags keep two slots from claiming the same candidate when names repeat. An
        // empty slot falls through to the branch that blanks it.
        if (k < chosen.size() && !p.Name.empty()) {
            const PoolCandidate& c = chosen[k];
            p.FS = c.FS;
            p.TS = c.TS;
            p.Age = c.Age;
            p.Value = c.Value;
            // HomeClub, MinutesText and PriceLevel carry the club key, league key and level only
            // until NationalSquadPool is filled below.
            p.HomeClub = c.ClubKey.str();
            p.MinutesText = c.LeagueKey.str();
            p.PriceLevel = c.Level;
            p.Form = FormFor(c, s);
            SetHistoryClub(p, c.ClubName.str());
            placed[k] = true;
        } else {
            // The letter is read before the copy of slot 0 overwrites the position. Copying slot 0
            // is how a slot is emptied here, and the later passes recognise a free slot by its
            // empty name.
            const std::string letter = Letter(p.Position.str());
            p = team.Players[0];
            // The line-up's place keeps its position for a player of the same.
            if (s <= 16) p.Position = letter;
        }
    }
    // Gaps in the line-up: starting places from the bench and the reserves,
    // bench places from the reserves.
    for (int s = 1; s <= 16; ++s) {
        if (!team.Players[s].Name.empty()) continue;
        const std::string letter = team.Players[s].Position.str();
        // Because s rises, a bench place emptied for the eleven is refilled later in this same
        // loop. A gap at 5 may take the defender from 13, and when s reaches 13 a defender from 17
        // to 25 can move up.
        for (int from = s <= 11 ? 12 : 17; from <= 25; ++from) {
            Thrac& q = team.Players[from];
            if (q.Name.empty() || Letter(q.Position.str()) != letter || letter.empty()) continue;
            const std::string leftLetter = Letter(q.Position.str());
            team.Players[s] = q;
            q = team.Players[0];
            // The emptied bench place needs its letter again, or the later turn of this loop could
            // not find a reserve for it.
            if (from <= 16) q.Position = leftLetter;
            break;
        }
    }
    // New nominees: the first free slot of an empty or the same position.
    for (std::size_t k = 0; k < chosen.size(); ++k) {
        if (placed[k]) continue;
        const PoolCandidate& c = chosen[k];
        for (int s = 1; s <= 25; ++s) {
            Thrac& p = team.Players[s];
            // A free slot that still has a letter is held for that position; one without a letter
            // takes anybody. Candidates come best first, so stronger newcomers get the earlier
            // fitting slots.
            if (!p.Name.empty() || (!p.Position.empty() && p.Position.str() != c.Position.str())) continue;
            p.Name = c.Name.str();
            p.FS = c.FS;
            p.TS = c.TS;
            p.Age = c.Age;
            p.Position = c.Position.str();
            p.Nationality = g.CurrentLeague.CountryCode.str();
            p.Value = c.Value;
            p.HomeClub = c.ClubKey.str();
            p.MinutesText = c.LeagueKey.str();
            p.Form = FormFor(c, s);
            p.PriceLevel = c.Level;
            // Only newcomers start at full condition; members who kept their slot keep the
            // condition they had.
            p.Condition = 100.0;
            SetHistoryClub(p, c.ClubName.str());
            placed[k] = true;
            break;
        }
    }
    // Runs over all 25 slots, including empty ones, so no entry of an earlier squad survives. It
    // must come before the wipe below, which clears the keys and the level read here.
    for (int s = 1; s <= 25; ++s) {
        const Thrac& p = team.Players[s];
        TNationalPoolEntry& e = g.NationalSquadPool[s];
        e.Name = p.Name.str();
        e.Position = p.Position.str();
        e.FS = p.FS;
        e.TS = p.TS;
        e.Age = p.Age;
        e.Level = p.PriceLevel;
        e.ClubKey = p.HomeClub.str();
        e.ClubName = p.History[1].Club[1].str();
        e.LeagueKey = p.MinutesText.str();
        e.SquadSlot = s;
    }
    for (int s = 1; s <= 25; ++s) {
        Thrac& p = team.Players[s];
        p.HomeClub = "";
        p.MinutesText = "";
        p.PriceLevel = 0;
    }
    return true;
}

bool NominationPoolClosesItself() { return Game().SimulationMode; }

}  // namespace tlv
