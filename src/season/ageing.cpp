// Ageing, retirements and youth intake of every club of every league, the
// first contracts of the league played's new youth players and the computer
// clubs' squad order.
#include <cmath>
#include <functional>

#include "business/state.h"
#include "dayengine/dayframe.h"
#include "platform/core/asker.h"
#include "platform/core/random.h"
#include "season/seasonend.h"
#include "world/busy.h"
#include "world/gamestate.h"
#include "world/lookup.h"
#include "world/names.h"
#include "world/names_format.h"
#include "world/rules.h"
#include "world/squadfill.h"
#include "world/teamcache.h"

namespace tlv {

namespace {

// Maps step i of count onto base..base + span; the first of two leagues with span 27 and base 13
// gives 14 + 13 = 27.
int Gauge(int span, int i, int count, int base) { return int(std::nearbyint(double(span) * i / count)) + base; }

bool IsUsersClub(const Ttym& club) {
    const auto& g = Game();
    // Compared by key, because the club passed in is a working copy in slot 0 and not the user's
    // slot itself.
    return club.Key.str() == g.LeagueTeams[g.UserTeamSlot].Key.str();
}

// Every club of every league (the pseudo-league of other clubs too), loaded
// into LeagueTeams[0], worked on and stored back: a club of the league
// played into its slot, any other into the cache.
void ForEveryClub(int span, int base, const std::function<void(Ttym& club, int league, int entry, bool current)>& work,
                  const std::function<void(int league, int entry)>& before = {},
                  const std::function<void()>& after = {}) {
    auto& g = Game();
    const int count = g.LeagueCount;
    for (int i = 1; i <= count; ++i) {
        const Tliga& l = g.Leagues[i];
        const bool current = l.Key.str() == g.CurrentLeague.Key.str();
        for (int k = 1; k <= l.TeamCount; ++k) {
            if (before) before(i, k);
            // The league played is read from its live slots, since those are also where the result
            // goes back. Work must change the club it is given, as slot 0 is what gets stored.
            g.LeagueTeams[0] = current ? g.LeagueTeams[k] : GetTeam(l.Teams[k].Key.str());
            work(g.LeagueTeams[0], i, k, current);
            if (current)
                g.LeagueTeams[k] = g.LeagueTeams[0];
            else
                UpdateCachedTeam(g.LeagueTeams[0]);
            g.LeagueTeams[0] = g.BlankTeam;
            if (after) after();
        }
        SetBusyProgress(Gauge(span, i, count, base));
    }
}

// A youth player into `slot` of the club, through WorkTeam.
void AddYouth(Ttym& club, int slot, const std::string& position, int level, int priceLevel) {
    auto& g = Game();
    // CreateYouthPlayer only writes to WorkTeam, so the whole club is copied in and back out.
    // References into club.Players stay valid but show the new player afterwards.
    g.WorkTeam = club;
    CreateYouthPlayer(slot, position, level, priceLevel);
    club = g.WorkTeam;
    g.WorkTeam = g.BlankTeam;
    LastSeasonReport().youth.push_back(club.Players[slot].Name.str());
}

// One draw is added to the age, so the leaving age varies: a U with a draw of 3 goes at 34, with 0
// at 37. The user's players last one year longer, and a position other than these four never
// retires.
bool Retires(const Thrac& p, bool user) {
    const std::string pos = p.Position.str();
    const int age = p.Age;
    const int shift = user ? 1 : 0;
    if (pos == "U") return Random(4) + age >= 37 + shift;
    if (pos == "Z") return Random(5) + age >= 39 + shift;
    if (pos == "O") return Random(5) + age >= 40 + shift;
    if (pos == "B") return Random(5) + age >= 41 + shift;
    return false;
}

// Returns the club strength of before the retirements: the youth players
// that fill the squad afterwards are made from it too.
int Retirements(Ttym& club, int league, bool user) {
    auto& g = Game();
    const int r = ClubStrength(club);
    for (int p = 1; p <= kSquadSlots; ++p) {
        Thrac& pl = club.Players[p];
        if (pl.Name.empty() || !Retires(pl, user)) continue;
        if (user && !g.SimulationMode)
            ShowGameMessage("Ukončení kariéry",
                            Fmt("%s ukončil fotbalovou kariéru ve věku %s let.",
                                {PlayerFullName(pl.Name.str()), std::to_string(int(pl.Age) - 1)}),
                            {"OK"});
        LastSeasonReport().retired.push_back(pl.Name.str());
        // Copied before the slot is blanked, because pl refers to that same slot. The replacement
        // takes over slot and position, so the number of named players stays the same and the loop
        // doesn't test the newcomer.
        const std::string position = pl.Position.str();
        club.Players[p] = g.BlankTeam.Players[0];
        AddYouth(club, p, position, r, g.Leagues[league].EconomyLevel);
    }
    return r;
}

// SquadSize also uses this count as the index of the last player, so the names must fill slots 1
// to n without a gap.
int NamedCount(const Ttym& club) {
    int n = 0;
    for (int s = 1; s <= kSquadSlots; ++s)
        if (!club.Players[s].Name.empty()) ++n;
    return n;
}

// Counts the positions from slot 17 up only; the first sixteen players have no say in whom
// SquadSize drops or adds.
void ReserveCounts(const Ttym& club, int& b, int& u, int& z, int& o) {
    b = u = z = o = 0;
    for (int s = 17; s <= kSquadSlots; ++s) {
        const std::string pos = club.Players[s].Position.str();
        if (club.Players[s].Name.empty()) continue;
        if (pos == "B") ++b;
        if (pos == "U") ++u;
        if (pos == "Z") ++z;
        if (pos == "O") ++o;
    }
}

// `r` is the club strength of before the retirements.
void SquadSize(Ttym& club, int league, bool user, int r) {
    auto& g = Game();
    int n = NamedCount(club);
    if (n >= 27) {
        if (user) return;
        // Cuts a computer club to 26: with 29 names it runs three times. The reserves are counted
        // anew each time, as every removal can change which position is the most crowded.
        for (int times = n - 26; times > 0; --times) {
            int b, u, z, o;
            ReserveCounts(club, b, u, z, o);
            std::string pos;
            if (u >= o && u >= z) pos = "U";
            if (o >= u && o >= z) pos = "O";
            // The later test wins a tie, so equal counts of U, O and Z end with Z.
            if (z >= u && z >= o) pos = "Z";
            int w = 0;
            for (int s = 17; s <= n; ++s) {
                const Thrac& p = club.Players[s];
                if (p.Name.empty() || p.Position.str() != pos) continue;
                // Picks the lowest sum of FS and TS; on equal sums the earlier slot goes.
                if (w == 0 || int(p.FS) + int(p.TS) < int(club.Players[w].FS) + int(club.Players[w].TS)) w = s;
            }
            if (w == 0) w = n;  // none of that position: the last player goes
            // The last player moves into the gap to keep the slots contiguous.
            club.Players[w] = club.Players[n];
            club.Players[n] = g.BlankTeam.Players[0];
            --n;
        }
        return;
    }
    int m = 0;
    // 20 names give m = 3, filling up to 23. With 23 or 24 the draw decides whether more come, and
    // 25 or 26 leave m at 0.
    if (n < 23) m = 23 - n;
    else if (n <= 24) m = Random(26 - n);
    for (; m > 0 && n < kSquadSlots; --m) {
        int b, u, z, o;
        ReserveCounts(club, b, u, z, o);
        std::string pos = "U";
        // Takes the position with the fewest reserves, with ties going to Z first, then O, then U.
        // A B replaces that choice only when the reserves hold none and the other positions are
        // covered.
        if (o <= u) pos = "O";
        if (z <= u && z <= o) pos = "Z";
        if (b == 0 && Random(10) == 0 && z > 1 && o > 1 && u > 0) pos = "B";
        ++n;
        club.Players[n] = g.BlankTeam.Players[0];
        AddYouth(club, n, pos, r, g.Leagues[league].EconomyLevel);
    }
}

}  // namespace

int SalaryDemand(const Thrac& p) {
    // A player paid below the computed wage asks for the PlayerWage figure with 1 as last
    // argument; otherwise he wants a tenth more, cut to a whole number: 1005 becomes 1105.
    int demand = PlayerWage(p.FS, p.TS, p.PriceLevel, 0) > p.Wage ? PlayerWage(p.FS, p.TS, p.PriceLevel, 1)
                                                                     : int(std::trunc(double(p.Wage) * 1.1));
    // A demand of exactly 350000 stands; above it the draw is subtracted, so top players don't all
    // ask for the same sum.
    if (demand > 350000) demand = 350000 - Random(5001);
    return demand;
}

namespace {

void FirstContracts(Ttym& club, bool user) {
    auto& g = Game();
    for (int s = 1; s <= kSquadSlots; ++s) {
        Thrac& p = club.Players[s];
        // Zero contract years mark a player still without a contract; others keep their terms.
        if (p.Name.empty() || p.ContractYears != 0) continue;
        if (!user || g.SimulationMode) {
            p.ContractYears = Random(3) + 4;
            p.Wage = SalaryDemand(p);
            continue;
        }
        ShowGameMessage("Dorostenec",
                        Fmt("Z dorostu do týmu přišel %s. Nyní s ním musíte uzavřít smlouvu.", {PlayerFullName(p.Name.str())}),
                        {"OK"});
        ContractProtocol& d = Contract();
        d.ContractPlayerName = p.Name.str();
        d.ContractPlayerPosition = p.Position.str();
        d.ContractInfoA = p.FS;
        d.ContractInfoB = p.TS;
        d.ContractDemandYears = Random(3) + 3;
        d.ContractDemandSalary = SalaryDemand(p);
        d.ContractMode = "prodl";
        // Cancelling doesn't leave the loop: the user is asked again until the player accepts, so
        // no newcomer stays without a contract.
        for (;;) {
            // Without a dialog the demand is the offer, and it is taken.
            const bool shown = ShowContractDialog();
            if (!shown || ContractOfferAccepted(d)) {
                // Stored one higher than agreed: an offer of 3 years becomes 4. The computer
                // clubs' base of 4 against the demand's 3 has the same extra year.
                p.ContractYears = d.ContractYears + 1;
                p.Wage = d.ContractSalary;
                break;
            }
            ShowGameMessage("Smlouva",
                            d.ContractYears > 0 ? "Hráč vaši nabídku nepřijal. Musíte mu nabídnout novou."
                                        : "Nabídka smlouvy byla zrušena. Musíte hráči nabídnout novou.",
                            {"OK"});
        }
    }
}

}  // namespace

SeasonReport& LastSeasonReport() {
    // One shared object for the whole run; Retirements and AddYouth append to its lists through
    // this reference.
    static SeasonReport r;
    return r;
}

// Needs the club in WorkTeam beforehand. It leaves the contract fields as they are, so the slot
// should be blanked first for FirstContracts to recognise the player.
void CreateYouthPlayer(int slot, const std::string& position, int level, int priceLevel) {
    auto& g = Game();
    Thrac& p = g.WorkTeam.Players[slot];
    const std::string code = g.WorkTeam.CountryCode.str();
    p.Name = GeneratedNameFor(g.WorkTeam, code, "*" + std::to_string(int(g.Career.Season)));
    p.Position = position.substr(0, 1);
    p.Nationality = code;
    p.PriceLevel = priceLevel;
    const int x = Random(100) + 1;
    // The limits split x at 40, 75 and 95: 40 gives age 19, 41 gives 18, 76 gives 17 and 96 gives
    // 16.
    p.Age = x <= 40 ? 19 : x <= 75 ? 18 : x <= 95 ? 17 : 16;
    const int floor = LevelSkillFloor(priceLevel);
    // At level 30 this is 22 plus the draw, and TS starts one higher. A value under the floor is
    // drawn again just from the floor up.
    int fs = level - 8 + Random(5);
    if (fs < floor) fs = floor + Random(3);
    int ts = level - 7 + Random(5);
    if (ts < floor) ts = floor + Random(3);
    // A rare talent, aged 17 or more, gets both skills drawn anew four points higher. Values above
    // 43 are redrawn from 42 up, while 43 itself stays.
    if (Random(90) == 1 && p.Age >= 17) {
        fs = level - 4 + Random(5);
        ts = level - 3 + Random(5);
        if (fs > 43) fs = 42 + Random(3);
        if (ts > 43) ts = 42 + Random(3);
    }
    p.FS = fs;
    p.TS = ts;
    p.Value = PlayerPrice(p.FS, p.TS, p.PriceLevel, 1);
}

void AgePlayers() {
    ForEveryClub(27, 13, [](Ttym& club, int, int, bool current) {
        for (int s = 1; s <= kSquadSlots; ++s) {
            Thrac& p = club.Players[s];
            if (p.Name.empty()) continue;
            if (!current && p.Age >= 15) {
                // Losses are stored before the gains are worked out, so SkillGainCount sees the
                // lowered skills. Both run before the birthday below and see the old age. Players
                // of the league played only grow older here.
                auto [lfs, lts] = SkillLossCount(p);
                p.FS = int(p.FS) - lfs;
                p.TS = int(p.TS) - lts;
                auto [gfs, gts] = SkillGainCount(p);
                p.FS = int(p.FS) + gfs;
                p.TS = int(p.TS) + gts;
            }
            p.Age = int(p.Age) + 1;
        }
    });
}

// The steps build on each other: retirements yield the strength for the intake, contracts need the
// new players in place, and the computer's lineup comes last so that it covers them. The three
// callbacks share prefix, which is set before each club is loaded, so each stage text names the
// club being worked on.
void RunSquadPass() {
    auto& g = Game();
    std::string prefix;
    ForEveryClub(
        27, 43,
        [&](Ttym& club, int league, int, bool current) {
            const bool user = IsUsersClub(club);
            SetSeasonStage("2%*" + prefix);
            const int r = Retirements(club, league, user);
            SquadSize(club, league, user, r);
            SetSeasonStage("3%*" + prefix);
            if (current) FirstContracts(club, user);
            SetSeasonStage("4%*" + prefix);
            if (!user) ImproveLineup(club);
            SetSeasonStage("5%*" + prefix);
        },
        [&](int league, int entry) {
            prefix = g.Leagues[league].Key.str() + "*" + g.Leagues[league].Teams[entry].Key.str();
            SetSeasonStage("1%*" + prefix);
        },
        [&] { SetSeasonStage("6%*" + prefix); });
}

}  // namespace tlv
