/*
 * Fills the 25 squad rows of a national team, with the slot number as the row index. In the empty
 * mode the rows come from the league clubs' players who hold a squad place and then from the
 * national pool; in the other modes they come from the cached team "repre-" plus the code. Common
 * writes the columns that club players and cached players share, and each branch adds its own.
 */
#include "competitions/nomination.h"

#include "competitions/tables.h"
#include "world/gamestate.h"
#include "world/names_format.h"
#include "world/national.h"
#include "world/rules.h"
#include "world/teamcache.h"

namespace tlv {

namespace {

// A stored value above 0 is shown as it is; otherwise the price is worked out from the skills and
// level. Pool entries pass 0 and so take the second way.
std::string Price(int value, int fs, int ts, int level) {
    const int amount = value > 0 ? value : PlayerPrice(fs, ts, level, 1);
    return FormatThousands(std::to_string(amount)) + "€";
}

void Common(std::array<std::string, 14>& row, const Thrac& p) {
    row[0] = PlayerFullName(p.Name.str());
    row[1] = PositionLetter(p.Position.str());
    row[4] = Price(p.Value, p.FS, p.TS, p.PriceLevel);
    row[5] = std::to_string(int(p.FS));
    row[6] = std::to_string(int(p.TS));
}

std::string Average(double total, int matches) { return matches > 0 ? ShortAverage(total / matches, 4) : "   -"; }

}  // namespace

// Counts one goal per matching scorer cell, so a name entered twice in a match counts twice. It
// needs the name as stored, not the text PlayerFullName makes of it.
int NationalGoals(const std::string& storedName) {
    const auto& g = Game();
    int goals = 0;
    for (int q = 1; q <= 10; ++q)
        for (int s = 1; s <= 2; ++s)
            for (int k = 1; k <= 10; ++k)
                if (g.QualifierGroups[q].Teams[s].Scorers[k].str() == storedName) ++goals;
    return goals;
}

NominationView BuildNominationView(const std::string& mode, const std::string& code) {
    auto& g = Game();
    NominationView v;
    v.header = {"Jméno hráče", "P", "Stát", "V", "Cena", "FS", "TS", "Z", "G", "Distanc", "Ž", "Č", "RG", "Z týmu"};
    // Mode "m" renames these two columns because their cells differ there: column 8 can hold an
    // average per match and column 12 holds the average mark.
    if (mode == "m") {
        v.header[8] = "G/Pr";
        v.header[12] = "Zn";
    }
    v.help = mode == "m" ? "help\\mnominac.zkr" : "help\\nominace.zkr";
    if (mode.empty()) {
        const std::string country = g.CurrentLeague.CountryCode.str();
        v.flag = "i_s_" + country + ".png";
        v.heading = g.CurrentLeague.CountryName.str() + " - Nominace";
        for (int c = 1; c <= g.CurrentLeague.TeamCount; ++c) {
            const Ttym& club = g.LeagueTeams[c];
            for (int j = 1; j <= 30; ++j) {
                const Thrac& p = club.Players[j];
                const int place = p.NationalSquadPlace;
                // A place outside 1 to 25 means no row here, and the check also keeps the index
                // inside the rows.
                if (place < 1 || place > 25) continue;
                auto& row = v.rows[std::size_t(place)];
                Common(row, p);
                row[2] = p.Nationality.str();
                row[3] = std::to_string(int(p.Age));
                row[7] = std::to_string(int(p.SeasonMatches));
                row[8] = std::to_string(p.SeasonGoals);
                row[9] = std::to_string(int(p.MatchesUnavailable));
                row[10] = std::to_string(int(p.SeasonYellowCards));
                row[11] = std::to_string(int(p.SeasonRedCards));
                row[12] = std::to_string(NationalGoals(p.Name.str()));
                row[13] = club.ShortName.str();
            }
        }
        // The pool comes second, so an entry whose slot a club player already filled replaces that
        // whole row.
        for (int e = 1; e <= 25; ++e) {
            const TNationalPoolEntry& n = g.NationalSquadPool[e];
            const int slot = n.SquadSlot;
            if (slot < 1 || slot > 25) continue;
            auto& row = v.rows[std::size_t(slot)];
            // Pool entries have no club season here, so columns 7 to 11 show "?"; only the
            // national goals in column 12 are counted.
            row = {PlayerFullName(n.Name.str()), PositionLetter(n.Position.str()), country, std::to_string(int(n.Age)),
                   Price(0, n.FS, n.TS, n.Level), std::to_string(int(n.FS)), std::to_string(int(n.TS)), "?", "?", "?", "?", "?",
                   std::to_string(NationalGoals(n.Name.str())), n.ClubName.str()};
        }
        return v;
    }
    v.flag = "i_s_" + code + ".png";
    v.heading = NationalityNameOrCode(code, true) + " - Nominace";
    const std::string key = "repre-" + code;
    if (!g.TeamCache.contains(key)) return v;
    const std::string storeMode = g.TeamStoreMode.str();
    // The store mode is global and is changed just for the GetTeam call. It is put back after
    // success and on an exception alike, or later users of the mode would find "repr".
    g.TeamStoreMode = "repr";
    Ttym squad;
    try {
        GetTeam(key, squad);
    } catch (...) {
        g.TeamStoreMode = storeMode;
        throw;
    }
    g.TeamStoreMode = storeMode;
    for (int s = 1; s <= 25; ++s) {
        const Thrac& p = squad.Players[s];
        if (p.Name.empty()) continue;
        auto& row = v.rows[std::size_t(s)];
        Common(row, p);
        row[2] = p.Nationality.str();
        row[3] = std::to_string(int(p.Age));
        row[13] = p.HomeClub.str();
        if (mode == "m") {
            const int m = p.SeasonMatches;
            row[7] = std::to_string(m);
            // Players with position letter "B" show the figure per match, the others the plain
            // total.
            row[8] = PositionLetter(p.Position.str()) == "B" ? Average(p.SeasonGoals, m) : std::to_string(p.SeasonGoals);
            row[9] = std::to_string(int(p.MatchesUnavailable));
            row[10] = std::to_string(int(p.SeasonYellowCards));
            row[11] = std::to_string(int(p.SeasonRedCards));
            row[12] = Average(p.MarkSum, m);
        } else {
            for (int c = 7; c <= 12; ++c) row[std::size_t(c)] = "?";
        }
    }
    return v;
}

}  // namespace tlv
