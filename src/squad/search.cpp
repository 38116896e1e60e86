/*
 * Runs the player search on plain data: one set of criteria and one accepted flag live for the
 * run, ConfirmSearchCriteria checks the criteria, and SearchPlayers turns them into rows of text.
 * Later steps work from those texts alone: SortSearchRows parses numbers back out of the cells,
 * and OpenSearchHitClub finds the club again by the names in columns 7 and 8. LeagueTeams[0]
 * serves as the working slot of the search and WorkTeam as that of the opened club, and both are
 * cleared after use.
 */
#include "squad/search.h"

#include <algorithm>

#include "match/engine/matchstate.h"
#include "platform/core/asker.h"
#include "platform/core/text.h"
#include "squad/teamscreen.h"
#include "world/datafile.h"
#include "world/gamestate.h"
#include "world/lookup.h"
#include "world/names_format.h"
#include "world/rules.h"
#include "world/teamcache.h"

namespace tlv {

namespace {

constexpr const char* kTitle = "Hledat hráče";

// Both ends count, so 30 to 50 accepts 30 and 50; a range entered backwards, such as 50 to 30,
// matches nobody.
bool Within(int v, int from, int to) { return from <= v && v <= to; }

// A player must pass each test whose switch is on. `nameLower` arrives already lowered, so the
// typed name is converted once per search and not once per player.
bool Matches(const SearchCriteria& c, const Thrac& p, const std::string& nameLower) {
    if (c.fscb && !Within(p.FS, c.fs1, c.fs2)) return false;
    if (c.tscb && !Within(p.TS, c.ts1, c.ts2)) return false;
    if (c.vcb && !Within(p.Age, c.v1, c.v2)) return false;
    // A letter is refused only when its own box is clear, so a position other than these four
    // passes whatever is ticked.
    if (c.poscb) {
        const std::string pos = p.Position.str();
        if ((pos == "B" && !c.pb) || (pos == "O" && !c.po) || (pos == "Z" && !c.pz) || (pos == "U" && !c.pu))
            return false;
    }
    if (c.ncb && p.Nationality.str() != (c.narcb == 0 ? c.seznar : c.jinanar)) return false;
    if (c.jcb) {
        // An empty text would be found in every name, so the switch without a name has to match
        // nobody explicitly.
        if (nameLower.empty()) return false;
        if (AnsiLower(PlayerFullName(p.Name.str())).find(nameLower) == std::string::npos) return false;
    }
    return true;
}

// The whole number of the decimal digits of a price cell ("Dorostenec": 0).
long long PriceKey(const std::string& cell) {
    // Separators and the euro sign are skipped, so a cell showing 1 250 000€ gives 1250000. Digits
    // stop being taken once the value reaches 100000000000, which keeps the multiplication from
    // overflowing.
    long long v = 0;
    for (char ch : cell)
        if (ch >= '0' && ch <= '9' && v < 100000000000LL) v = v * 10 + (ch - '0');
    return v;
}

int IntCell(const std::string& cell) {
    int v = 0;
    return TryStrToInt(cell, v) ? v : 0;
}

}  // namespace

const std::array<const char*, 9> kSearchHeader = {"Jméno hráče", "P", "Stát", "V", "Cena", "Fs", "Ts", "Z týmu", "LIGA"};

SearchCriteria& SearchDialog() {
    static SearchCriteria c;
    return c;
}

bool& SearchCriteriaAccepted() {
    static bool accepted = false;
    return accepted;
}

const std::vector<std::string>& SearchNationalities() {
    static const std::vector<std::string> items = {"CZE", "SVK", "ENG", "ITA", "GER", "FRA", "ESP",
                                                   "HOL", "BEL", "POR", "TUR", "SCO", "AUT", "SUI",
                                                   "SWE", "NOR", "RUS", "UKR", "CRO", ""};
    return items;
}

void PrepareSearchDialog(SearchCriteria& c) {
    const auto& g = Game();
    // With no leagues loaded the list stays empty, so a later call can still fill it.
    if (!c.sezligItems.empty() || g.LeagueCount <= 0) return;
    for (int i = 1; i <= g.LeagueCount; ++i) c.sezligItems.push_back(g.Leagues[i].Name.str());
}

void SetSearchNationalityChoice(SearchCriteria& c, int narcb) {
    c.narcb = narcb;
    c.ncb = true;
}

void SetSearchNationality(SearchCriteria& c, const std::string& seznar) {
    c.seznar = seznar;
    c.ncb = true;
}

void SetSearchOtherNationality(SearchCriteria& c, const std::string& jinanar) {
    c.jinanar = Utf8Left(AnsiUpper(jinanar), 3);
    c.ncb = true;
}

void SetSearchName(SearchCriteria& c, const std::string& jm) {
    c.jm = Utf8Left(jm, 50);
    c.jcb = !c.jm.empty();
}

// The flag starts true on each call and a failed check only clears it, so an earlier refusal does
// not linger. The checks do not stop at the first failure: two broken rules give two messages.
bool ConfirmSearchCriteria(const SearchCriteria& c) {
    bool& accepted = SearchCriteriaAccepted();
    accepted = true;
    // This comes before the checks, so the new interval stays even when the criteria are then
    // refused.
    if (c.jm == kFastMatchWord) MatchTimerInterval() = 50;
    if (c.ligycb == 1 && c.sezlig.empty()) {
        ShowGameMessage(kTitle, "Pokud chcete hledat v určité lize, musíte vybrat ve které.", {"OK"});
        accepted = false;
    }
    if (c.ncb && c.narcb == 0 && c.seznar.empty()) {
        ShowGameMessage(kTitle, "Pokud chcete použít k vyhledávání národnost hráče, musíte ji zadat.", {"OK"});
        accepted = false;
    }
    if (c.ncb && c.narcb == 1 && Utf8Length(c.jinanar) < 3) {
        ShowGameMessage(kTitle, "Zadaná národnost není správná(musí být složena ze tří znaků).", {"OK"});
        accepted = false;
    }
    return accepted;
}

std::vector<SearchRow> SearchPlayers(const SearchCriteria& c, const std::function<void()>& gathering) {
    auto& g = Game();
    const DataFile oet = DataFile::Read("update\\data\\oet.tlv");
    std::vector<std::string> european = {""};
    european.insert(european.end(), oet.Lines.begin(), oet.Lines.end());
    if (gathering) gathering();
    const std::string nameLower = AnsiLower(c.jm);
    std::vector<SearchRow> rows;
    for (int i = 1; i <= g.LeagueCount; ++i) {
        const Tliga& league = g.Leagues[i];
        if (c.ligycb == 1 && c.sezlig != league.Name.str()) continue;
        const bool current = league.Name.str() == g.CurrentLeague.Name.str();
        const bool last = i == g.LeagueCount;
        for (int j = 1; j <= league.TeamCount; ++j) {
            Ttym& club = g.LeagueTeams[0];
            // `club` is a reference to slot 0, so either branch fills that slot with a copy. The
            // league being played is taken from its live slots, other leagues through GetTeam, and
            // the prices set below stay in the copy.
            if (current) club = g.LeagueTeams[j];
            else GetTeam(league.Teams[j].Key.str(), club);
            for (int k = 1; k <= 30; ++k) {
                Thrac& p = club.Players[k];
                // These signs mark a player lent to another club; passing him over keeps him from
                // being listed under the club that lent him.
                if (p.Value < 0 && p.ContractYears > 0) continue;
                // The first empty name ends the squad, so players must fill the slots without gaps
                // to be found.
                if (p.Name.empty()) break;
                if (!Matches(c, p, nameLower)) continue;
                // A value of zero or below is replaced by a computed price, using the club's own
                // level in the last league and the league's level elsewhere. Values from 1 to 50
                // are left alone and shown as "Dorostenec".
                if (p.Value <= 0) p.Value = PlayerPrice(p.FS, p.TS, last ? int(club.Level) : int(league.EconomyLevel), 1);
                std::string where = league.Name.str();
                if (league.Key == "jine")
                    where = StrInList(club.CountryCode.str(), european) ? "Evropské týmy" : "Zbytek světa";
                rows.push_back({PlayerFullName(p.Name.str()), p.Position.empty() ? std::string() : PositionLetter(p.Position.str()),
                                p.Nationality.str(), std::to_string(int(p.Age)),
                                p.Value > 50 ? FormatThousands(std::to_string(p.Value)) + "€" : "Dorostenec",
                                std::to_string(int(p.FS)), std::to_string(int(p.TS)), club.Name.str(), where});
            }
            // Slot 0 must end up blank because other code copies it as the empty team, as
            // OpenSearchHitClub does for WorkTeam.
            club = g.BlankTeam;
        }
    }
    return rows;
}

std::string SearchResultMessage(int hits) {
    if (hits <= 0) return "Žádný hráč nebyl nalezen.";
    if (hits == 1) return "Byl nalezen jeden hráč.";
    if (hits <= 4) return "Byli nalezeni " + std::to_string(hits) + " hráči.";
    return "Bylo nalezeno " + std::to_string(hits) + " hráčů.";
}

SearchGridBox SearchResultsBox(int rows) {
    SearchGridBox b;
    b.top = 54;
    // A row takes 15 plus a line of 1, with one closing line: 10 rows give 161, and from 23 rows
    // on the height stays at 369.
    b.height = rows < 23 ? rows * 15 + rows + 1 : 23 * 15 + 23 + 1;
    if (rows <= 23) {
        b.left = 33;
        b.width = 574;
    } else {
        b.left = 25;
        b.width = 591;
    }
    return b;
}

bool SortSearchRows(std::vector<SearchRow>& rows, SearchSort by) {
    if (int(rows.size()) > kMaxSortedHits) {
        ShowGameMessage("Seřadit hráče", "Seřazení můžete užít pro výsledek vyhledávání s maximálně 1000 hráči.", {"OK"});
        return false;
    }
    switch (by) {
        case SearchSort::Quality:
            // The best come first by the sum of Fs and Ts, while price and age sort upwards. Equal
            // rows keep their search order.
            std::stable_sort(rows.begin(), rows.end(), [](const SearchRow& a, const SearchRow& b) {
                return IntCell(a[5]) + IntCell(a[6]) > IntCell(b[5]) + IntCell(b[6]);
            });
            break;
        case SearchSort::Price:
            std::stable_sort(rows.begin(), rows.end(),
                             [](const SearchRow& a, const SearchRow& b) { return PriceKey(a[4]) < PriceKey(b[4]); });
            break;
        case SearchSort::Age:
            std::stable_sort(rows.begin(), rows.end(),
                             [](const SearchRow& a, const SearchRow& b) { return IntCell(a[3]) < IntCell(b[3]); });
            break;
    }
    return true;
}

bool OpenSearchHitClub(const SearchRow& row) {
    auto& g = Game();
    std::string leagueKey, clubKey;
    // Nothing shared has been changed yet, so this return needs no clearing up.
    if (!FindTeamInRegion(row[8], row[7], leagueKey, clubKey)) return false;
    bool opened = false;
    if (leagueKey == g.CurrentLeague.Key.str()) {
        const int s = LeagueTeamIndex(clubKey);
        if (s >= 1) {
            g.WorkTeam = g.LeagueTeams[s];
            SquadScreens().TeamScreenSelectedRow = FindPlayerSlot(g.WorkTeam, row[0]);
            g.TeamScreenMode = g.WorkTeam.Key.str() == g.UserTeam().Key.str() ? "vastym" : "jinytymd";
            g.TeamScreenLeague = leagueKey;
            OpenScreen("Tsestf");
            // The visit's changes (a loan, a listing) stay with the club.
            g.LeagueTeams[s] = g.WorkTeam;
            opened = true;
        }
    } else {
        GetTeam(clubKey, g.WorkTeam);
        SquadScreens().TeamScreenSelectedRow = FindPlayerSlot(g.WorkTeam, row[0]);
        g.TeamScreenMode = "jinytymv";
        const int li = LeagueIndexByKey(leagueKey);
        // The last league and an unknown one fall back on the club's own level, as the search does
        // for the last league.
        const int level = li >= 1 && li < g.LeagueCount ? int(g.Leagues[li].EconomyLevel) : int(g.WorkTeam.Level);
        for (int k = 1; k <= 30; ++k) {
            Thrac& p = g.WorkTeam.Players[k];
            if (!p.Name.empty()) p.Value = PlayerPrice(p.FS, p.TS, level, 1);
        }
        g.TeamScreenLeague = leagueKey;
        OpenScreen("Tsestf");
        opened = true;
    }
    // Both branches end here, also when no slot was found, so the next visit to the team screen
    // does not inherit this mode, row or team.
    g.TeamScreenMode = "";
    SquadScreens().TeamScreenSelectedRow = 0;
    g.WorkTeam = g.LeagueTeams[0];
    return opened;
}

}  // namespace tlv
