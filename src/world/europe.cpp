/*
 * Prepares a season's two European cups from league tables, holders and the quotas in "pohary".
 * Final tables come first, as InventFinalTables builds them from squad strength when there are
 * none played; PickNextEuropeanClubs turns them into a list of clubs per country, and
 * DrawEuropeanCompetitions spreads those lists over five entry stages, tells the user and pairs
 * the first qualifying round. All of them pass their results on through the shared game state. In
 * the draws and lists entries count from 1, and slot 0 is spare.
 */
#include "world/europe.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/errors.h"
#include "platform/core/paths.h"
#include "platform/core/random.h"
#include "world/leaguelookups.h"
#include "world/scenario.h"
#include "world/busy.h"
#include "world/datafile.h"
#include "world/gamestate.h"
#include "world/lookup.h"
#include "world/national.h"
#include "world/newgame.h"
#include "world/scrambled.h"
#include "world/teamcache.h"

namespace tlv {
namespace {

struct Scored {
    std::string name;
    int score = 0;
};

// Highest score first: count passes over neighbours, swapping when the first's
// score is less than or equal to the second's (equal scores change places in
// every pass, as the game's own sort does).
void SortByScore(std::vector<Scored>& v) {
    // The number of passes is fixed because equal neighbours swap each time, so a loop waiting for
    // a pass without swaps might not end. A 5, B 5, C 1 takes three passes and ends as B, A, C.
    const int n = int(v.size());
    for (int pass = 0; pass < n; ++pass)
        for (int k = 0; k + 1 < n; ++k)
            if (v[std::size_t(k)].score <= v[std::size_t(k + 1)].score) std::swap(v[std::size_t(k)], v[std::size_t(k + 1)]);
}

// The digit may stand anywhere in the key. Both the filler draw and the choice of next season's
// clubs rely on it to tell top divisions from lower ones.
bool KeyIsTop(const std::string& key) { return key.find('1') != std::string::npos; }

// Entry counts of the five stages of each competition as they are filled.
struct Entrants {
    // Each count is also the index of the newest entry of its stage, as entries start at 1.
    int cl[6] = {0, 0, 0, 0, 0, 0};
    int el[6] = {0, 0, 0, 0, 0, 0};
};

void AddEntrant(bool champions, int stage, const std::string& name, const std::string& code, Entrants& n) {
    auto& S = Game();
    int& count = champions ? n.cl[stage] : n.el[stage];
    ++count;
    // Checked before the entry is addressed, because 128 is the last place the draw loops use.
    if (count > 128) throw RangeError("more than 128 entrants at a European stage");
    TDrawEntry& e = champions ? S.ChampionsLeagueDraw[stage][count] : S.EuropaLeagueDraw[stage][count];
    e.Name = name;
    e.CountryCode = code;
    // The league key stays empty until DrawEuropeanCompetitions looks it up for all entrants
    // together.
    e.Code = "";
}

// One more Europa League club from a European top division of level 1 that is
// not the user's country: the first club of its final table not yet entered.
bool DrawFillerClub(int stage, Entrants& n) {
    auto& S = Game();
    const std::string own = S.CurrentLeague.CountryCode;
    auto eligible = [&](int l) {
        const Tliga& lg = S.Leagues[l];
        return IsOetCountry(lg.CountryCode) && lg.EconomyLevel == 1 && lg.CountryCode.str() != own && KeyIsTop(lg.Key);
    };
    auto firstFree = [&](int l) -> int {
        for (int p = 1; p <= S.Leagues[l].TeamCount; ++p) {
            const std::string& name = S.FinalTables[l][p];
            if (!name.empty() && !IsTeamInEuropeanCups(name)) return p;
        }
        return 0;  // every club of the league is entered already
    };
    const int leagues = S.LeagueCount - 1;
    if (leagues < 1) return false;
    // Random tries keep the choice of league varied, and their limit keeps the loop finite when
    // few leagues qualify or their clubs are used up. The ordered search after it then settles
    // whether any club is left.
    for (int attempt = 0; attempt < kEuropeanDrawAttempts; ++attempt) {
        const int l = Random(leagues) + 1;
        if (!eligible(l)) continue;
        const int p = firstFree(l);
        if (p == 0) continue;  // draw another league
        AddEntrant(false, stage, S.FinalTables[l][p], S.Leagues[l].CountryCode, n);
        return true;
    }
    // Fallback: the first eligible league in order that still has a free club.
    for (int l = 1; l <= leagues; ++l) {
        if (!eligible(l)) continue;
        const int p = firstFree(l);
        if (p == 0) continue;
        AddEntrant(false, stage, S.FinalTables[l][p], S.Leagues[l].CountryCode, n);
        return true;
    }
    return false;
}

const char* kStageReached[6] = {"", "1. předkolo", "2. předkolo", "3. předkolo", "4. předkolo", "Skupiny"};
const char* kStageSeeded[6] = {"", "1. předkola", "2. předkola", "3. předkola", "4. předkola", "základní skupiny"};

struct Target {
    const char* text;
    int b[4];
};

// Target and the four career bytes (EL[1], EL[2], CL[1], CL[2]) by strength.
bool TargetFor(bool champions, int x, Target& out) {
    // Above 50 nothing is written to out, and the caller keeps the stage reached as its target.
    // The tests below run upwards, each relying on the earlier ones: 42 falls through to the test
    // for 43 and gets "Osmifinále" in both cups.
    if (x > 50) return false;
    if (x < 38) out = champions ? Target{"Získávání zkušeností", {5, 7, 5, 9}} : Target{"Získávání zkušeností", {3, 7, 5, 9}};
    else if (x <= 39) out = champions ? Target{"3. místo ve skupině", {13, 15, 7, 9}} : Target{"Skupiny", {7, 9, 7, 9}};
    else if (x <= 41) out = champions ? Target{"3. místo ve skupině", {13, 15, 7, 9}} : Target{"Šestnáctifinále", {9, 15, 7, 9}};
    else if (x <= 43) out = champions ? Target{"Osmifinále", {15, 19, 9, 15}} : Target{"Osmifinále", {15, 17, 9, 15}};
    else if (x == 44) out = champions ? Target{"Osmifinále", {15, 19, 9, 15}} : Target{"Čtvrtfinále", {15, 19, 13, 17}};
    else if (x == 45) out = champions ? Target{"Čtvrtfinále", {19, 23, 13, 17}} : Target{"Semifinále", {17, 21, 13, 17}};
    else out = Target{"Zisk titulu", {21, 23, 17, 21}};
    return true;
}

}  // namespace

void AnnounceEuropeanEntry(bool champions, int stage) {
    auto& S = Game();
    TCareerSeason& season = S.Career.Seasons[S.Career.Season];
    const std::string reached = kStageReached[stage];
    if (champions) season.ChampionsLeagueReached = reached;
    else season.EuropaLeagueReached = reached;
    const std::string title = champions ? "Liga mistrů" : "Evropská liga";
    AnnounceBuildMessage(title, std::string("Váš tým byl pro nadcházející sezónu nasazen do ") + kStageSeeded[stage] +
                                    (champions ? " Ligy mistrů." : " Evropské ligy."));
    ShowBusyScreen();
    const int x = StrengthOfEleven(S.LeagueTeams[S.UserTeamSlot]);
    std::string target = reached;
    Target t;
    if (TargetFor(champions, x, t)) {
        target = t.text;
        S.Career.EuropaLeagueStages[1] = t.b[0];
        S.Career.EuropaLeagueStages[2] = t.b[1];
        S.Career.ChampionsLeagueStages[1] = t.b[2];
        S.Career.ChampionsLeagueStages[2] = t.b[3];
        // Clubs of middling strength that start in the first three qualifying rounds are asked to
        // get through them first. This changes the text alone: strength 40 at stage 2 still stores
        // 13, 15, 7 and 9 above.
        if (champions && x >= 38 && x <= 42 && stage <= 3) target = "Postup do hlavní soutěže";
    }
    AnnounceBuildMessage(title, std::string(champions ? "Cíl v Lize mistrů: " : "Cíl v Evropské lize: ") + target + ".");
    ShowBusyScreen();
}

namespace {

template <typename Draw>
void ShuffleStage1(Draw& draw, int c) {
    for (int i = 1; i <= c; ++i) {
        const int j = Random(c) + 1;
        // Slot 0 serves as the spare place of the swap and is cleared again afterwards, so no club
        // is left there. Drawing i itself is harmless, as the entry returns to its place.
        draw[1][0] = draw[1][i];
        draw[1][i] = draw[1][j];
        draw[1][j] = draw[1][0];
        draw[1][0] = TDrawEntry{};
    }
}

template <typename Draw>
bool SameCountryPair(const Draw& draw, int h) {
    // Pair i consists of entries i and h + i: with h = 2 entry 1 meets 3 and entry 2 meets 4. The
    // ties are built from the same pairing, so the two must change together.
    for (int i = 1; i <= h; ++i)
        if (draw[1][i].CountryCode.str() == draw[1][h + i].CountryCode.str()) return true;
    return false;
}

// After the reshuffles gave up: swap entrants of the second half until no pair
// has two clubs of one country, where a swap can mend it.
template <typename Draw>
void MendSameCountryPairs(Draw& draw, int h) {
    for (int i = 1; i <= h; ++i) {
        // A swap is made when both resulting pairs are mixed, so mending one pair cannot spoil
        // another. With first half A, B and second half A, C, pair 1 is A-A; swapping with pair 2
        // gives A-C and B-A. A pair without a suitable partner stays as it is.
        if (draw[1][i].CountryCode.str() != draw[1][h + i].CountryCode.str()) continue;
        for (int j = 1; j <= h; ++j) {
            if (j == i) continue;
            // Swap the away entrants of pairs i and j when both pairs become mixed.
            if (draw[1][h + j].CountryCode.str() != draw[1][i].CountryCode.str() &&
                draw[1][h + i].CountryCode.str() != draw[1][j].CountryCode.str()) {
                std::swap(draw[1][h + i], draw[1][h + j]);
                break;
            }
        }
    }
}

template <typename Draw, typename Matches>
void FirstRoundTies(Draw& draw, Matches& matches, int h, bool champions) {
    auto& S = Game();
    const std::string user = S.LeagueTeams[S.UserTeamSlot].Name;
    for (int i = 1; i <= h; ++i) {
        // The second half of the draw is at home in the first leg, and the return leg swaps the
        // sides. With h = 2, entry 3 first receives entry 1.
        const TDrawEntry& home = draw[1][h + i];
        const TDrawEntry& away = draw[1][i];
        auto set = [](TMatchTeam& t, const TDrawEntry& e) {
            t.TeamName = e.Name;
            t.LeagueKey = e.Code;
            t.CountryCode = e.CountryCode;
        };
        set(matches[1][i].Teams[1], home);
        set(matches[1][i].Teams[2], away);
        set(matches[2][i].Teams[1], away);
        set(matches[2][i].Teams[2], home);
        const char* cup = champions ? " Ligy mistrů bude " : " Evropské ligy bude ";
        // Skips the messages alone; the ties above are already set, because the cups are played
        // under a national coach too.
        if (IsNationalTeamSelected()) continue;
        if (home.Name.str() == user)
            AnnounceBuildMessage("Los soutěže", std::string("Soupeřem Vašeho týmu v 1. předkole") + cup + away.Name.str() +
                                                    ". První zápas odehrajete doma.");
        else if (away.Name.str() == user)
            AnnounceBuildMessage("Los soutěže", std::string("Soupeřem Vašeho týmu v 1. předkole") + cup + home.Name.str() +
                                                    ". První zápas odehrajete venku.");
    }
}

}  // namespace

namespace {
// The league's clubs by strength of the eleven plus Random(4), the draws in
// team-list order, sorted as the game sorts.
std::vector<Scored> RankedClubs(const Tliga& lg, const std::function<Ttym(const std::string&)>& load) {
    auto& S = Game();
    std::vector<Scored> v;
    for (int b = 1; b <= lg.TeamCount; ++b) {
        const Ttym t = load(lg.Teams[b].Key.str());
        // Each club takes one random number from 0 to 3 in list order, so a club of 44 scores 44
        // to 47 and can pass one rated slightly higher. Another loading order would hand the same
        // numbers to other clubs.
        v.push_back({lg.Teams[b].Name, StrengthOfEleven(t) + Random(4)});
    }
    S.WorkTeam = S.BlankTeam;
    SortByScore(v);
    return v;
}
}  // namespace

std::vector<std::string> RankLeagueByStrength(const Tliga& league, const std::function<Ttym(const std::string&)>& load) {
    std::vector<std::string> names;
    for (const Scored& s : RankedClubs(league, load)) names.push_back(s.name);
    return names;
}

void InventFinalTables() {
    auto& S = Game();
    for (int l = 1; l <= S.LeagueCount - 1; ++l) {
        const Tliga& lg = S.Leagues[l];
        const std::string file = "update\\tymy\\" + lg.Key.str() + "tymy.tlv";
        // The league's file is read once for all its clubs.
        std::optional<TeamFileText> text;
        std::vector<Scored> v = RankedClubs(lg, [&](const std::string& key) {
            // Loaded at the first club asked for, so a league without clubs opens no file.
            if (!text) text.emplace(TeamFileText::Load(file));
            Ttym t = ReadClubOfFile(*text, key);
            // Applied before the club is returned, so the strength is measured on the adjusted
            // squad.
            ApplyLoanAdjustment(t);
            return t;
        });
        // A scenario can prescribe the user's finishing place. It is applied after the sort, which
        // would otherwise undo it, and is ignored when it lies outside the table.
        const int t = S.ScenarioTablePosition;
        if (S.ScenarioState.Active && ScenarioPreset().leagueKey == lg.Key.str() && t > 0 && t <= int(v.size())) {
            // The user's club is found by name in the sorted list.
            const std::string user = S.LeagueTeams[S.UserTeamSlot].Name;
            for (std::size_t k = 0; k < v.size(); ++k)
                if (v[k].name == user) {
                    Scored moved = v[k];
                    v.erase(v.begin() + long(k));
                    // For place 3 the club goes to index 2 of the shortened list, and those
                    // between its old and new place move by one. The last place is valid too, as
                    // it inserts at the end.
                    v.insert(v.begin() + (t - 1), moved);
                    break;
                }
        }
        // All 24 places are written, so a shorter league leaves no names from an earlier table
        // behind.
        for (int p = 1; p <= 24; ++p) S.FinalTables[l][p] = p <= int(v.size()) ? v[std::size_t(p - 1)].name : std::string();
    }
}

void PickNextEuropeanClubs() {
    auto& S = Game();
    for (int l = 1; l <= S.LeagueCount - 1; ++l) {
        const Tliga& lg = S.Leagues[l];
        if (!KeyIsTop(lg.Key)) continue;
        for (int k = 0; k <= 12; ++k) {
            S.NextChampionsLeagueClubs[l][k] = "";
            S.NextEuropaLeagueClubs[l][k] = "";
        }
        int c = 0, e = 0;
        TSoubor pohary("pohary");
        while (!pohary.Eof()) {
            const std::string line = pohary.ReadLine();
            // The search ends at this record; a country not found before it keeps both quotas at 0
            // and can enter a cup holder at most.
            if (line == "SAC") break;
            if (line == lg.CountryCode.str()) {
                // The five stage numbers are summed, as here it matters just how many clubs go;
                // the draw later splits them by stage.
                for (int i = 0; i < 5; ++i) c += pohary.ReadInt();
                for (int i = 0; i < 5; ++i) e += pohary.ReadInt();
                break;
            }
        }
        int nc = 0, ne = 0;
        auto addCl = [&](const std::string& name) {
            if (++nc > 12) throw RangeError("more than 12 Champions League clubs of one country");
            S.NextChampionsLeagueClubs[l][nc] = name;
        };
        auto addEl = [&](const std::string& name) {
            if (++ne > 12) throw RangeError("more than 12 Europa League clubs of one country");
            S.NextEuropaLeagueClubs[l][ne] = name;
        };
        const std::string clHolder = S.ChampionsLeagueHolder.Name, elHolder = S.EuropaLeagueHolder.Name;
        if (S.ChampionsLeagueHolder.CountryCode.str() == lg.CountryCode.str()) {
            addCl(clHolder);
            // The holder comes on top of the country's quota. With a quota of 4 and a holder who
            // finished second, the list is the holder and then places 1, 3, 4 and 5.
            ++c;
        }
        // p is shared by both loops: the second cup goes on at the first place the first one did
        // not reach, place 6 in that example.
        int p = 1;
        for (; p <= lg.TeamCount && nc < c; ++p) {
            const std::string& name = S.FinalTables[l][p];
            if (name != clHolder) addCl(name);
        }
        // A Europa League holder who already has a Champions League place is not listed twice, and
        // the quota then gets no extra place.
        bool elInCl = false;
        for (int k = 1; k <= nc; ++k)
            if (S.NextChampionsLeagueClubs[l][k] == elHolder) elInCl = true;
        if (S.EuropaLeagueHolder.CountryCode.str() == lg.CountryCode.str() && !elInCl) {
            addEl(elHolder);
            ++e;
        }
        for (; p <= lg.TeamCount && ne < e; ++p) {
            const std::string& name = S.FinalTables[l][p];
            if (name != clHolder && name != elHolder) addEl(name);
        }
    }
}

void DrawEuropeanCompetitions() {
    auto& S = Game();
    // Starts from empty draws, since AddEntrant writes just the entries it needs and the searches
    // for the user's club read beyond them.
    for (int s = 0; s <= 5; ++s)
        for (int e = 0; e <= 128; ++e) {
            S.ChampionsLeagueDraw[s][e] = TDrawEntry{};
            S.EuropaLeagueDraw[s][e] = TDrawEntry{};
        }
    {
        ScrambledFileReader f("update\\data\\epkola.tlv");
        // Two leading lines are skipped; the 21 and 23 numbers after them must be read in this
        // order.
        f.ReadLine();
        f.ReadLine();
        for (int i = 1; i <= 21; ++i) S.ChampionsLeagueTeams[i] = f.ReadInt();
        for (int i = 1; i <= 23; ++i) S.EuropaLeagueTeams[i] = f.ReadInt();
    }
    Entrants n;
    const std::string clHolder = S.ChampionsLeagueHolder.Name, clCode = S.ChampionsLeagueHolder.CountryCode;
    const std::string elHolder = S.EuropaLeagueHolder.Name, elCode = S.EuropaLeagueHolder.CountryCode;
    bool elHolderInCl = false;
    TSoubor pohary("pohary");
    // A record is a code and two groups of five numbers, 11 lines; an incomplete record at the end
    // is left out by the division.
    const int records = pohary.LineCount() / 11;
    for (int r = 0; r < records; ++r) {
        const std::string code = pohary.ReadLine();
        int clNum[6], elNum[6];  // by stage 5, 4, 3, 2, 1 as the file gives them
        for (int s = 5; s >= 1; --s) clNum[s] = pohary.ReadInt();
        for (int s = 5; s >= 1; --s) elNum[s] = pohary.ReadInt();
        // The numbers of this record are read before it is handled, which keeps the cursor at the
        // start of the next one. It enters holders whose country has no league in the game; those
        // from league countries come in through their country's list.
        if (code == "SAC") {
            if (!IsLeagueCountry(clCode)) AddEntrant(true, 5, clHolder, clCode, n);
            if (!IsLeagueCountry(elCode)) AddEntrant(false, 5, elHolder, elCode, n);
            continue;
        }
        if (!IsLeagueCountry(code)) {
            std::vector<Scored> clubs;
            TSoubor evropa("evropa");
            while (!evropa.Eof()) {
                if (evropa.ReadLine() != code) continue;
                Scored c;
                c.name = evropa.ReadLine();
                int sum = 0;
                for (int i = 0; i < 4; ++i) sum += evropa.ReadInt();
                // Ratings 40, 42, 45 and 44 sum to 171, which gives 42 and, with the random part,
                // 42 to 47.
                c.score = sum / 4 + Random(6);
                // Holders are skipped because they have a stage 5 entry of their own. The test
                // stands after the reads, so the cursor has passed the club's numbers.
                if ((c.name == clHolder && clCode == code) || (c.name == elHolder && elCode == code)) continue;
                if (clubs.size() >= 10) throw RangeError("more than 10 European clubs of " + code);
                clubs.push_back(c);
            }
            SortByScore(clubs);
            std::size_t next = 0;
            // The best clubs get the latest stages. The second cup continues from the same index,
            // so a club is used once: with one place each at stages 5 and 3 here, the third club
            // is the first for the Europa League.
            for (int s = 5; s >= 1; --s)
                for (int k = 0; k < clNum[s] && next < clubs.size(); ++k) AddEntrant(true, s, clubs[next++].name, code, n);
            for (int s = 5; s >= 1; --s)
                for (int k = 0; k < elNum[s] && next < clubs.size(); ++k) AddEntrant(false, s, clubs[next++].name, code, n);
            continue;
        }
        const int lg = FindTopLeagueOfCountry(code);
        if (lg <= 0) continue;
        auto takeList = [&](bool champions, const std::string& holder, const std::string& holderCode, const int* num) {
            auto& list = champions ? S.NextChampionsLeagueClubs[lg] : S.NextEuropaLeagueClubs[lg];
            std::vector<std::string> clubs;
            for (int k = 1; k <= 12; ++k)
                if (!list[k].empty()) clubs.push_back(list[k]);
            std::size_t next = 0;
            // PickNextEuropeanClubs puts a holder at the front of the list, and this entry uses
            // the place it added there, leaving the stage numbers to the others.
            if (holderCode == code && !clubs.empty() && clubs.front() == holder) {
                AddEntrant(champions, 5, holder, code, n);
                next = 1;
            }
            for (int s = 5; s >= 1; --s)
                for (int k = 0; k < num[s] && next < clubs.size(); ++k) {
                    const std::string& club = clubs[next++];
                    // Remembered because the holder's own stage 5 place in the Europa League then
                    // stays free, and a filler club takes it below.
                    if (champions && club == elHolder && elCode == code) elHolderInCl = true;
                    AddEntrant(champions, s, club, code, n);
                }
        };
        takeList(true, clHolder, clCode, clNum);
        takeList(false, elHolder, elCode, elNum);
    }
    // Runs after all records, when the clubs already entered are known. It stops early if no
    // league has a club left, as repeating the draw would not end.
    while (n.el[1] < S.EuropaLeagueTeams[1])
        if (!DrawFillerClub(1, n)) break;
    if (elHolderInCl) DrawFillerClub(5, n);

    // The user's entry; a national coach has no club in the cups and hears
    // nothing of them.
    const bool national = IsNationalTeamSelected();
    const std::string user = S.LeagueTeams[S.UserTeamSlot].Name;
    // Starting found at 1 for a national coach keeps both searches from running at all.
    for (int s = 1, found = national ? 1 : 0; s <= 5 && !found; ++s)
        for (int e = 1; e <= 32 && !found; ++e)
            if (S.ChampionsLeagueDraw[s][e].Name.str() == user) {
                AnnounceEuropeanEntry(true, s);
                found = 1;
            }
    for (int s = 1, found = national ? 1 : 0; s <= 5 && !found; ++s)
        for (int e = 1; e <= std::min(128, S.EuropaLeagueTeams[2 * s - 1]) && !found; ++e)
            if (S.EuropaLeagueDraw[s][e].Name.str() == user) {
                AnnounceEuropeanEntry(false, s);
                found = 1;
            }
    TCareerSeason& season = S.Career.Seasons[S.Career.Season];
    // Follows the announcements, which store the stage reached; what is still empty here means no
    // entry.
    if (season.NationalCupReached.empty()) season.NationalCupReached = "Nenasazen";
    if (season.EuropaLeagueReached.empty()) season.EuropaLeagueReached = "Nenasazen";
    if (season.ChampionsLeagueReached.empty()) season.ChampionsLeagueReached = "Nenasazen";

    // League keys of the entrants.
    auto keyOf = [&S](const std::string& name) {
        // Stands for clubs found in no league of the game. The search includes the last league,
        // which the filler draw leaves out.
        std::string key = "evropa";
        for (int l = 1; l <= S.LeagueCount; ++l)
            for (int e = 1; e <= S.Leagues[l].TeamCount; ++e)
                if (S.Leagues[l].Teams[e].Name.str() == name) key = S.Leagues[l].Key;
        return key;
    };
    // Must precede the first round, which copies these keys into the matches.
    for (int s = 1; s <= 5; ++s)
        for (int e = 1; e <= n.cl[s]; ++e) S.ChampionsLeagueDraw[s][e].Code = keyOf(S.ChampionsLeagueDraw[s][e].Name);
    for (int s = 1; s <= 5; ++s)
        for (int e = 1; e <= n.el[s]; ++e) S.EuropaLeagueDraw[s][e].Code = keyOf(S.EuropaLeagueDraw[s][e].Name);

    // First qualifying round.
    S.ChampionsLeagueStage = 1;
    S.EuropaLeagueStage = 1;
    ShuffleStage1(S.ChampionsLeagueDraw, n.cl[1]);
    const int hEl = S.EuropaLeagueTeams[1] / 2;
    int attempt = 0;
    do {
        ShuffleStage1(S.EuropaLeagueDraw, n.el[1]);
    } while (SameCountryPair(S.EuropaLeagueDraw, hEl) && ++attempt < kEuropeanDrawAttempts);
    // Needed when the attempts ran out with a pair from one country left. The Champions League
    // round is shuffled once, without this check.
    if (SameCountryPair(S.EuropaLeagueDraw, hEl)) MendSameCountryPairs(S.EuropaLeagueDraw, hEl);
    FirstRoundTies(S.ChampionsLeagueDraw, S.ChampionsLeagueMatches, n.cl[1] / 2, true);
    FirstRoundTies(S.EuropaLeagueDraw, S.EuropaLeagueMatches, hEl, false);
    auto shift = [](auto& draw) {
        for (int e = 1; e <= 128; ++e) {
            // Once the ties are stored, stage 1 is done with, and each later stage moves down one:
            // clubs entering at stage 2 now stand at 1. Going upwards copies each stage before it
            // is overwritten. Shifting before the ties would pair the wrong clubs.
            for (int s = 1; s <= 4; ++s) draw[s][e] = draw[s + 1][e];
            draw[5][e] = TDrawEntry{};
        }
    };
    shift(S.EuropaLeagueDraw);
    shift(S.ChampionsLeagueDraw);
}

}  // namespace tlv
