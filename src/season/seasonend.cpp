// The season end's frame: the seed, the stages in their order with their
// stage codes and gauge values, the final tables of every league, next
// season's European places of every top division, the final tables screen,
// the national team's verdict and the job offers.
#include "season/seasonend.h"

#include <cmath>

#include "platform/core/asker.h"
#include "platform/core/errors.h"
#include "platform/core/random.h"
#include "world/busy.h"
#include "world/datafile.h"
#include "world/europe.h"
#include "world/gamestate.h"
#include "world/lookup.h"
#include "world/national.h"
#include "world/teamcache.h"

namespace tlv {

namespace {

int GaugeOf(int span, int i, int count, int base) {
    return int(std::nearbyint(double(span) * i / count)) + base;
}

bool InList(const RArray<std::string, 0, 24>& list, int upto, const std::string& name) {
    for (int k = 1; k <= upto; ++k)
        if (list[k] == name) return true;
    return false;
}

// The country's Champions League and Europa League places from "pohary". The
// league played's own country may be absent (then none); any other country
// must be there.
bool ReadCupPlaces(const std::string& code, bool ownCountry, int& cl, int& el) {
    cl = el = 0;
    TSoubor pohary("pohary");
    while (!pohary.Eof()) {
        const std::string line = pohary.ReadLine();
        if (ownCountry && line == "SAC") return false;
        if (line == code) {
            for (int i = 0; i < 5; ++i) cl += pohary.ReadInt();
            for (int i = 0; i < 5; ++i) el += pohary.ReadInt();
            return true;
        }
    }
    if (ownCountry) return false;
    throw GameError("Země " + code + " chybí v seznamu evropských pohárů (pohary)");
}

}  // namespace

void WriteFinalTables() {
    auto& g = Game();
    SetBusyProgress(3);
    const int count = g.LeagueCount;
    for (int i = 1; i <= count - 1; ++i) {
        Tliga& l = g.Leagues[i];
        auto& table = g.FinalTables[i];
        for (int p = 0; p <= 24; ++p) table[p] = "";
        if (l.Key.str() == g.CurrentLeague.Key.str()) {
            for (int k = 1; k <= g.CurrentLeague.TeamCount; ++k) {
                const Ttym& t = g.LeagueTeams[k];
                const int pos = t.Position;
                if (pos < 1 || pos > 24) throw RangeError("Tým " + t.Key.str() + " nemá místo v tabulce");
                table[pos] = t.Name.str();
            }
        } else {
            const auto names = RankLeagueByStrength(l, [](const std::string& key) { return GetTeam(key); });
            for (int p = 1; p <= int(names.size()) && p <= 24; ++p) table[p] = names[std::size_t(p - 1)];
        }
        SetBusyProgress(GaugeOf(5, i, count, 3));
    }
}

void PickSeasonEndEuropeanPlaces() {
    auto& g = Game();
    const int count = g.LeagueCount;
    const std::string clHolder = g.ChampionsLeagueHolder.Name.str(), elHolder = g.EuropaLeagueHolder.Name.str();
    for (int i = 1; i <= count - 1; ++i) {
        SetBusyProgress(GaugeOf(5, i, count, 8));
        const Tliga& l = g.Leagues[i];
        const std::string code = l.CountryCode.str();
        if (!IsOetCountry(code)) continue;
        auto& cls = g.NextChampionsLeagueClubs[i];
        auto& els = g.NextEuropaLeagueClubs[i];
        for (int k = 0; k <= 10; ++k) cls[k] = els[k] = "";
        if (l.Key.str().find('1') == std::string::npos) continue;
        const bool own = code == g.CurrentLeague.CountryCode.str();
        int CL = 0, EL = 0;
        ReadCupPlaces(code, own, CL, EL);
        const auto& table = g.FinalTables[i];
        const int T = l.TeamCount;
        int c = 0, e = 0, k = 0;
        auto addCl = [&](const std::string& name) {
            if (c >= 12) throw RangeError("Více než 12 klubů země " + code + " v Lize mistrů");
            cls[++c] = name;
        };
        auto addEl = [&](const std::string& name) {
            if (e >= 12) throw RangeError("Více než 12 klubů země " + code + " v Evropské lize");
            els[++e] = name;
        };
        // The table runs out before the places do only with data asking for
        // more places than the league has clubs: the places stay unfilled.
        auto next = [&]() -> bool { return ++k <= T; };
        if (g.ChampionsLeagueHolder.CountryCode.str() == code) {
            addCl(clHolder);
            ++CL;
        }
        while (c < CL && next())
            if (table[k] != clHolder) addCl(table[k]);
        if (g.EuropaLeagueHolder.CountryCode.str() == code && !InList(cls, c, elHolder)) {
            addEl(elHolder);
            ++EL;
        }
        auto holder = [&](const std::string& n) { return n == clHolder || n == elHolder; };
        if (!own) {
            while (e < EL - 1 && next())
                if (!holder(table[k])) addEl(table[k]);
            // The winner of this country's cup, which is not played, is drawn
            // from the table below the clubs already in.
            for (;;) {
                ++k;
                if (k >= T) break;
                const bool pick = Random(2) == 1;
                if (pick && !holder(table[k])) break;
            }
            if (k > T) k = T;
            if (holder(table[k])) --k;
            if (k >= 1 && holder(table[k])) --k;
            if (k >= 1) addEl(table[k]);
        } else {
            TCupHolder& cup = g.NationalCupHolder;
            if (InList(cls, c, cup.Name.str()) || cup.Name.str() == elHolder) cup.Name = "";
            if (cup.Name.empty()) {
                const TMatchRecord& final = g.NationalCupMatches[6][1];
                for (int side = 1; side <= 2; ++side) {
                    const std::string n = final.Teams[side].TeamName.str();
                    if (!n.empty() && !InList(cls, c, n) && n != elHolder) cup.Name = n;
                }
            }
            const std::string cupName = cup.Name.str();
            if (!cupName.empty()) addEl(cupName);
            while (e < EL && next())
                if (table[k] != clHolder && table[k] != cupName && table[k] != elHolder) addEl(table[k]);
        }
    }
}

void SettleNationalBoardGoal() {
    auto& g = Game();
    if (!IsNationalTeamSelected()) return;
    const std::string code = g.CurrentLeague.CountryCode.str(), t = g.TournamentCode.str();
    if (t == "ms" || t == "me") {
        if (g.NationalBoardGoal == 0) g.NationalBoardGoalMet = true;
    } else if (t == "ke") {
        g.NationalBoardGoalMet = !IsOetCountry(code) || TeamQualifiesFromEuroGroups(code);
    } else {
        g.NationalBoardGoalMet = TeamQualifiesFromEuroGroups(code);
    }
}

namespace {

// The job offers of the season: the dialog, or without one its logic (a
// dismissed manager, or a run told so, takes the first offer).
void OffersStage() {
    auto& g = Game();
    JobOfferState& jo = JobOffers();
    jo = JobOfferState{};
    const bool allowed = !g.ScenarioState.Active || g.ScenarioState.OffersAllowed;
    if (!allowed) return;
    if (!g.SimulationMode && ScreenRegistered("Tnabidkyf")) {
        OpenScreen("Tnabidkyf");
        return;
    }
    if (g.SimulationMode && !SeasonRunOptions().takeFirstOffer) return;
    BuildJobOffers();
    if ((jo.dismissed || SeasonRunOptions().takeFirstOffer) && !jo.offers.empty()) {
        jo.acceptedTeam = jo.offers.front().Entry;
        jo.acceptedLeague = jo.offers.front().League;
    }
}

}  // namespace

void ProcessSeasonEnd() {
    auto& g = Game();
    if (g.LeagueCount < 2 || g.FinalTables.length() < g.LeagueCount + 1)
        throw GameError("Ligy nejsou načteny: konec sezóny nelze provést");
    // The same saved season end gives the same tables and places.
    const int user = g.UserTeamSlot;
    const uint32_t seed = uint32_t(LeagueIndexByKey(g.CurrentLeague.Key.str())) *
                          (uint32_t(int(g.LeagueTeams[user].Players[1].Age)) * uint32_t(int(g.Career.Season)) * uint32_t(user));
    GameRandom::setSeed(seed);

    SetSeasonStage("0%");
    WriteFinalTables();
    SetSeasonStage("0.1%");
    PickSeasonEndEuropeanPlaces();
    if (!g.SimulationMode) OpenScreen("Ttabulkyf");
    Randomize();
    SetBusyProgress(5);

    SetSeasonStage("0.2%");
    AgePlayers();

    SetSeasonStage("0.3%");
    JobOffers().acceptedTeam = 0;
    SettleNationalBoardGoal();
    OffersStage();
    g.NationalBoardGoalMet = false;
    g.NationalBoardGoal = 0;
    if (JobOffers().acceptedTeam > 0) TakeNewJob();
    SetBusyProgress(43);

    SetSeasonStage("0.4%");
    RunSquadPass();
    SetSeasonStage("0.5%");
    RunContractExpiry();
    RunPromotionAndRelegation();
}

}  // namespace tlv
