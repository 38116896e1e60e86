// The scenarios of the generated world: three prepared careers built on its
// leagues, clubs and players, with goals of several kinds, club changes,
// transfers and player edits.
#include <algorithm>

#include "platform/core/errors.h"
#include "worldgen/lib/newgame_gen.h"

namespace worldgen {
namespace {

// The weakest club that still has room for `room` more players (the
// weakest of all when none has).
const FileClub& Weakest(const FileLeague& l, int room = 0) {
    const FileClub* c = nullptr;
    for (const auto& x : l.clubs)
        if (int(x.players.size()) + room <= 30 && (!c || x.strength() < c->strength())) c = &x;
    if (!c)
        for (const auto& x : l.clubs)
            if (!c || x.strength() < c->strength()) c = &x;
    return *c;
}
const FileClub& Strongest(const FileLeague& l) {
    const FileClub* c = &l.clubs.front();
    for (const auto& x : l.clubs)
        if (x.strength() > c->strength()) c = &x;
    return *c;
}
// The best player of a position (by FS + TS).
const FilePlayer* Best(const FileClub& c, const std::string& position) {
    const FilePlayer* best = nullptr;
    for (const auto& p : c.players)
        if (p.position == position && (!best || p.fs + p.ts > best->fs + best->ts)) best = &p;
    return best;
}

tlv::ScenarioGoalRecord Goal(std::string kw, std::string op, std::string value, int from, int to, int group,
                             std::string description) {
    return {std::move(kw), std::move(op), std::move(value), std::move(description), from, to, group};
}

}  // namespace

std::vector<std::pair<std::string, tlv::ScenarioFile>> MakeScenarios(const FileWorld& w) {
    std::vector<std::pair<std::string, tlv::ScenarioFile>> out;
    // A top division with a division below it, and that second division.
    const FileLeague* top = nullptr;
    const FileLeague* second = nullptr;
    for (std::size_t i = 0; i + 1 < w.leagues.size() && !second; ++i) {
        const FileLeague& l = w.leagues[i];
        if (l.key.size() == 4 && l.key[3] == '1' && !l.lower.empty() && l.clubs.size() >= 8)
            for (std::size_t j = 0; j + 1 < w.leagues.size(); ++j)
                if (w.leagues[j].key == l.lower && w.leagues[j].clubs.size() >= 8) {
                    top = &l;
                    second = &w.leagues[j];
                    break;
                }
    }
    if (!top) throw tlv::GameError("scenarios need a country with two divisions");
    // A club of another country's top division.
    const FileLeague* abroad = nullptr;
    for (std::size_t i = 0; i + 1 < w.leagues.size() && !abroad; ++i)
        if (w.leagues[i].code != top->code && w.leagues[i].key.find('1') != std::string::npos && !w.leagues[i].clubs.empty())
            abroad = &w.leagues[i];
    if (!abroad) throw tlv::GameError("scenarios need a second country");

    {
        // 1. Keep a weak top-division club up, with money troubles and new players.
        const FileClub& club = Weakest(*top, 3);  // two transfers in and a new goalkeeper
        const FileClub& rich = Strongest(*top);
        const FileClub& foreign = Strongest(*abroad);
        tlv::ScenarioFile s;
        s.name = "Záchrana: " + top->name;
        s.id = "zachrana";
        s.leagueKey = top->key;
        s.clubKey = club.key;
        s.tablePosition = top->teamCount - 1;
        s.offersAllowed = false;
        s.continueAfterSuccess = true;
        s.text1 = tlv::ScenarioPieces("Klub " + club.name + " skončil minulou sezónu na sestupovém místě a zůstal v soutěži "
                                      "jen díky rozšíření ligy.\nVedení od vás čeká jediné: udržet tým v nejvyšší soutěži "
                                      "a dát do pořádku jeho finance.");
        s.text2 = tlv::ScenarioPieces("Posily z klubu " + rich.name + " a ze zahraničí už jsou v kádru. Stadion byl přejmenován "
                                      "na počest zakladatele klubu.");
        s.goals.push_back(Goal("liga1", ">=", std::to_string(top->teamCount - 3), 1, 1, 0, "Udržet se v lize"));
        s.goals.push_back(Goal("penize", ">=", "3000000", 1, 2, 0, "Mít na účtu 3 miliony"));
        s.clubChanges.push_back({top->key, club.key, "stadion", "Stadion Zakladatelů"});
        s.clubChanges.push_back({top->key, club.key, "kapacita", "9500"});
        s.clubChanges.push_back({top->key, club.key, "penize", "400000"});
        // A pitch level skips the level table, so the equipment comes along.
        s.clubChanges.push_back({top->key, club.key, "sthriste", "3"});
        s.clubChanges.push_back({top->key, club.key, "stvybava", "3"});
        if (const FilePlayer* p = Best(rich, "U"))
            s.transfers.push_back({top->key, rich.key, top->key, club.key, p->name});
        if (const FilePlayer* p = Best(foreign, "O"))
            s.transfers.push_back({abroad->key, foreign.key, top->key, club.key, p->name});
        // A new goalkeeper and an existing midfielder renamed and improved.
        s.playerEdits.push_back({"Radim ,Záchranář", top->key, club.key, "", club.code, "B", 29, 38, 37});
        if (const FilePlayer* p = Best(club, "Z"))
            s.playerEdits.push_back({p->name + ";" + p->name + "*", top->key, club.key, "Z", "-1", "-1", -1,
                                     std::min(50, p->fs + 3), -1});
        s.hasAuthor = true;
        s.author = "Talvora";
        out.emplace_back("01_zachrana.sce", s);
    }
    {
        // 2. Back up from the second division with the best club there.
        const FileClub& club = Strongest(*second);
        const FileClub& foreign = Weakest(*abroad, 1);  // takes the striker
        tlv::ScenarioFile s;
        s.name = "Návrat mezi elitu";
        s.id = "navrat";
        s.leagueKey = second->key;
        s.clubKey = club.key;
        s.tablePosition = 0;
        s.offersAllowed = true;
        s.continueAfterSuccess = false;
        s.text1 = tlv::ScenarioPieces("Slavný klub " + club.name + " spadl do druhé ligy.\nVraťte ho do dvou sezón zpět.");
        s.text2 = tlv::ScenarioPieces("Nejlepší útočník odešel do zahraničí a kapitán ukončil kariéru.");
        s.goals.push_back(Goal("liga2", ">=", "2", 1, 2, 0, "Postoupit do nejvyšší soutěže"));
        s.goals.push_back(Goal("np", "=", "Semifinále", 1, 2, 1, "Semifinále národního poháru"));
        s.goals.push_back(Goal("uspech", ">=", "60", 1, 2, 1, "Získat 60 % bodů"));
        s.clubChanges.push_back({abroad->key, foreign.key, "nazev", foreign.name.substr(0, 30) + " Nova"});
        s.clubChanges.push_back({abroad->key, foreign.key, "knazev", "Nova"});
        if (const FilePlayer* p = Best(club, "U"))
            s.transfers.push_back({second->key, club.key, abroad->key, foreign.key, p->name});
        if (const FilePlayer* p = Best(club, "O"))
            s.transfers.push_back({second->key, club.key, "-1", "-1", p->name});
        out.emplace_back("02_navrat.sce", s);
    }
    {
        // 3. Free choice of club: a stadium and a wealthy club in three seasons.
        tlv::ScenarioFile s;
        s.name = "Stavitel";
        s.id = "stavitel";
        s.leagueKey = "-1";
        s.clubKey = "-1";
        s.text1 = tlv::ScenarioPieces("Vyberte si libovolný klub.\nBěhem tří sezón z něj udělejte bohatý klub "
                                      "s moderním stadionem.");
        s.text2 = {};
        s.goals.push_back(Goal("kapacita", ">=", "25000", 1, 3, 0, "Stadion pro 25 000 diváků"));
        s.goals.push_back(Goal("vybaveni", ">=", "9", 1, 3, 0, "Vybavení stadionu na úrovni 9"));
        s.goals.push_back(Goal("penize", ">=", "20000000", 2, 3, 0, "Mít na účtu 20 milionů"));
        s.hasAuthor = true;
        s.author = "Talvora";
        out.emplace_back("03_stavitel.sce", s);
    }
    return out;
}

}  // namespace worldgen
