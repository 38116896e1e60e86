/*
 * Turns a career read from disk into the finished texts, flags and chart points of the viewer's
 * pages. A loaded career first has its overlong season names shortened; after that the page
 * builders only read it and return plain value structures. Seasons are numbered from 1, and the
 * last one counts as the running season, which decides what the statistics show. The export
 * functions turn grid rows built here into forum markup lines, which can then be joined into one
 * text.
 */
#include "viewer/viewerpages.h"

#include <cstdio>

#include "platform/core/text.h"

namespace tlv {

// The file is taken by value, so the cuts change this function's own copy. They have to come
// before the move below, which leaves `file` without usable content.
ViewerCareer ToViewerCareer(CareerFile file) {
    for (KarSeason& s : file.Seasons) {
        s.LeagueName = Utf8Left(s.LeagueName, 30);
        s.TeamKey = Utf8Left(s.TeamKey, 8);
    }
    ViewerCareer c;
    c.file = std::move(file);
    return c;
}

ViewerCareer LoadViewerCareer(const std::string& path) { return ToViewerCareer(LoadCareerFile(path)); }

// The static row lives until the program ends, so callers may keep the reference. Its order must
// match the column numbers filled in SquadRows.
const SquadRow& SquadHeader() {
    static const SquadRow h = {"Jméno hráče", "P", "Stát", "V", "Cena", "Fs", "Ts", "F", "Ener", "D", "Ž", "Č", "Zn", "Kontrakt"};
    return h;
}

// The quotient as a real number is written with up to fifteen significant
// digits and a decimal comma (the form of the game's own texts), then cut to
// its first three characters: 22 over 3 gives "7,3", 7 over 1 gives "7".
std::string MarkAverageText(int markSum, int matches) {
    // Without this test, 0 marks over 0 matches would be a floating-point NaN, and its text would
    // land in the grid.
    if (matches == 0) return "0";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15g", double(markSum) / double(matches));
    std::string s = buf;
    for (char& ch : s)
        if (ch == '.') ch = ',';
    // This cuts and doesn't round: 20 over 3 is written "6,66666666666667" and becomes "6,6", not
    // "6,7".
    return s.substr(0, 3);
}

// Column numbers are fixed positions: SquadExportLines picks its columns by the same numbers, so
// moving one here means changing the header row and the export too. The rank in front of the name
// is the player's place in the team's stored order, counted from 1.
std::vector<SquadRow> SquadRows(const KarTeam& team) {
    std::vector<SquadRow> rows;
    int i = 0;
    for (const KarPlayer& p : team.Players) {
        ++i;
        SquadRow r;
        r[0] = std::to_string(i) + ". " + KarFullName(p.Name);
        r[1] = p.Position;
        r[2] = p.Nationality;
        r[3] = std::to_string(p.Age);
        r[4] = KarMoney(p.Value);
        r[5] = std::to_string(p.FS);
        r[6] = std::to_string(p.TS);
        r[7] = std::to_string(p.Trend);
        r[8] = p.ConditionText + "%";
        r[9] = std::to_string(p.MatchesUnavailable);
        r[10] = std::to_string(p.YellowCards);
        r[11] = std::to_string(p.RedCards);
        r[12] = MarkAverageText(p.MarkSum, p.SeasonMatches);
        r[13] = std::to_string(p.ContractYears) + "r/" + std::to_string(p.Wage) + "€/m";
        rows.push_back(r);
    }
    return rows;
}

// Caption i belongs to amount i of the team's finances, which BuildGeneralPage copies in the same
// order. The extern declaration in the header gives this const array external linkage.
const std::array<const char*, 7> kFinanceCaptions = {"Příjem ze zápasů:", "Koupě hráčů:",   "Prodej hráčů:",
                                                     "Peníze z lístků:",  "Platy hráčům:",  "Sponsoři a TV:",
                                                     "Stavba stadionu:"};

GeneralPage BuildGeneralPage(const ViewerCareer& c) {
    const CareerFile& f = c.file;
    GeneralPage g;
    const int m = c.ViewerSeasonCount();
    g.title = f.Team.Name + " - " + std::to_string(m) + ". sezóna";
    g.completeness = f.CompletenessPercent;
    g.nextRound = f.NextRound;
    g.opponent = f.Opponent;
    g.opponentCaptionVisible = !f.Opponent.empty();
    g.opponentStanding = f.OpponentStanding;
    g.seasonText = f.SeasonText;
    g.startText = f.StartText;
    g.exportText = f.ExportText;
    // season() uses at(), which throws for a number out of range, so a career without seasons
    // shows 0 here instead.
    g.successPercent = m > 0 ? c.season(m).SuccessPercent : 0;
    g.money = KarMoney(f.Team.Money);
    g.europeanIncome = KarMoney(f.Team.EuropeanIncome);
    g.capacity = std::to_string(f.Team.Capacity) + " míst";
    for (std::size_t i = 0; i < 7; ++i) g.finance[i] = KarMoney(f.Team.Finance[i]);
    return g;
}

SquadPage BuildSquadPage(const ViewerCareer& c) {
    const KarTeam& t = c.file.Team;
    SquadPage p;
    p.title = t.ShortName;
    p.stadium = t.StadiumName;
    p.equipment = std::to_string(t.EquipmentLevel);
    p.pitch = std::to_string(t.PitchLevel);
    p.money = KarMoney(t.Money);
    p.capacity = std::to_string(t.Capacity) + " míst";
    p.rows = SquadRows(t);
    return p;
}

// n must lie in 1..ViewerSeasonCount(); for anything else season() throws std::out_of_range before
// any text is built.
SeasonStatsPage BuildSeasonStats(const ViewerCareer& c, int n) {
    const int m = c.ViewerSeasonCount();
    const KarSeason& s = c.season(n);
    SeasonStatsPage p;
    p.season = n;
    p.team = s.TeamName;
    p.league = s.LeagueName;
    p.success = s.SuccessPercent;
    p.successText = std::to_string(s.SuccessPercent) + "%";
    p.cups = {s.NationalCupStage, s.EuropaLeagueStage, s.ChampionsLeagueStage};
    static const char* kFinalNames[4] = {"Superpohár", "Pohár UEFA", "Národní pohár", "Liga mistrů"};
    for (std::size_t i = 0; i < 4; ++i) {
        const auto& f = s.Finals[i];
        // An empty first team name means no final to show, so the score stays blank instead of
        // reading "0:0".
        p.finals[i] = {kFinalNames[i], f[0].TeamName, f[0].CountryCode, f[1].TeamName, f[1].CountryCode,
                       f[0].TeamName.empty() ? "" : std::to_string(f[0].Goals) + ":" + std::to_string(f[1].Goals)};
    }
    // The league round is the one still to be played, so the running season has results only from
    // round 2 on. Earlier seasons always count as played. When this is false, the table, records,
    // top lists and chart keep their empty defaults.
    p.played = n < m || c.ViewerLeagueRound() > 1;
    if (p.played) {
        // Best win and worst defeat keep the stored order (opponent,
        // competition, score); the player rows show the rank before the value.
        for (std::size_t r = 0; r < 5; ++r) {
            const KarTriple& t = s.ClubRecords[r];
            p.records[r] = r < 2 ? std::array<std::string, 3>{t.Text1, t.Text2, t.Text3}
                                 : std::array<std::string, 3>{t.Text1, t.Text3, t.Text2};
        }
        for (std::size_t r = 0; r < 3; ++r) {
            p.scorers[r] = {s.TopScorers[r].Text1, s.TopScorers[r].Text2, s.TopScorers[r].Text3};
            p.players[r] = {s.TopPlayers[r].Text1, s.TopPlayers[r].Text2, s.TopPlayers[r].Text3};
            p.goalkeepers[r] = {s.TopGoalkeepers[r].Text1, s.TopGoalkeepers[r].Text2, s.TopGoalkeepers[r].Text3};
        }
        for (int r = 1; r <= s.TeamCount && r <= kKarTableRows; ++r) {
            const KarTableRow& row = s.Table[std::size_t(r - 1)];
            p.table.push_back({std::to_string(r) + ".", row.Name, std::to_string(row.Points), row.Score});
        }
        // True from 11 teams up: 11 + 1 reaches 12, while 10 + 1 does not.
        p.tableWide = s.TeamCount + 1 >= 12;
        int q = 0;
        // q ends as the last round with a stored position; a 0 means none is stored. The loop runs
        // through all rounds, so a gap does not end the search.
        for (int r = 1; r <= kKarRounds; ++r)
            if (s.Positions[std::size_t(r - 1)] != 0) q = r;
        const bool finished = n < m;
        // The club's row: its last stored position for a finished season,
        // the position after the last played round for the running one. A
        // season without any stored position selects nothing.
        const int round = finished ? q : c.ViewerLeagueRound() - 1;
        if (round >= 1 && round <= kKarRounds) {
            const int pos = s.Positions[std::size_t(round - 1)];
            // Positions count from 1 like the table's ranks, and one beyond the rows built above
            // selects nothing.
            if (pos >= 1 && pos <= int(p.table.size())) p.selectedRow = pos;
        }
        if (q > 0) {  // without any stored position the chart stays empty
            // Positions 4, 2, 3 give the points 0, 4, 2, 3, so round r sits at index r and q is 3.
            p.chartPoints.push_back(0);
            for (int pos : s.Positions)
                if (pos != 0) p.chartPoints.push_back(pos);
        }
        p.chartVerticalMax = s.TeamCount;
        // A finished season's axis ends at its last stored round; the running one spans the whole
        // season, leaving space for rounds to come.
        p.chartHorizontalMax = finished ? q : c.ViewerRounds();
    }
    // Season 1 has no predecessor and season m no successor; with a single season both flags are
    // false.
    p.previousVisible = n != 1;
    p.nextVisible = n != m;
    return p;
}

LoadedGamesPage BuildLoadedGames(const ViewerCareer& c, int n) {
    const int m = c.ViewerSeasonCount();
    const KarSeason& s = c.season(n);
    LoadedGamesPage p;
    p.title = "Nahrané hry - " + std::to_string(n) + ". sezóna";
    for (std::size_t r = 0; r < s.LoadedGames.size() && r < std::size_t(kKarMaxLoadedGames); ++r) {
        const KarLoadedGame& g = s.LoadedGames[r];
        // The first entry without a next round ends the list, even if later entries are filled.
        if (g.NextRound.empty()) break;
        p.rows.push_back({std::to_string(r + 1) + ".", g.NextRound, std::to_string(g.Percent) + "%", g.Opponent});
    }
    p.previousVisible = n != 1;
    p.nextVisible = n != m;
    return p;
}

// For "Nahrané hry - 3. sezóna" the text between the first "- " and the following dot is "3",
// giving 3. Without a dot the whole rest must be a number. Since seasons start at 1, 0 is free to
// mean failure.
int SeasonFromTitle(const std::string& title) {
    const auto dash = title.find("- ");
    if (dash == std::string::npos) return 0;
    const auto dot = title.find('.', dash + 2);
    int n = 0;
    if (!TryStrToInt(title.substr(dash + 2, dot == std::string::npos ? std::string::npos : dot - dash - 2), n))
        return 0;
    return n;
}

namespace {
std::string cell(const std::string& text) { return "        [td]" + text + "[/td]"; }
}  // namespace

// The eight headings must stay in step with the eight columns picked below and the eight blank
// cells of a separator row.
std::vector<std::string> SquadExportLines(const std::vector<SquadRow>& rows) {
    std::vector<std::string> out = {"[table]",
                                    "    [tr]",
                                    "        [th]Jméno hráče[/th]",
                                    "        [th]P[/th]",
                                    "        [th]Stát[/th]",
                                    "        [th]Věk[/th]",
                                    "        [th]Cena[/th]",
                                    "        [th]FS[/th]",
                                    "        [th]TS[/th]",
                                    "        [th]Kontrakt[/th]",
                                    "    [/tr]"};
    for (std::size_t i = 0; i < rows.size() && i < 30; ++i) {
        const SquadRow& r = rows[i];
        if (r[0].empty()) break;
        const int row = int(i) + 1;
        // With 11 players no separator appears; a 12th brings the first blank row, a 17th the
        // second.
        if (row == 12 || row == 17) {  // before the first substitute and the first reserve
            out.push_back("    [tr]");
            for (int k = 0; k < 8; ++k) out.push_back(cell(""));
            out.push_back("    [/tr]");
        }
        out.push_back("    [tr]");
        // Columns 7 to 12, from the trend to the average mark, are left out; 13 is the contract.
        for (int col : {0, 1, 2, 3, 4, 5, 6, 13}) out.push_back(cell(r[std::size_t(col)]));
        out.push_back("    [/tr]");
    }
    out.push_back("[/table]");
    return out;
}

// Each row holds rank, team name, points and score, the layout of SeasonStatsPage::table; the
// rank's heading is blank. No rows still give a complete table with headings only.
std::vector<std::string> TableExportLines(const std::vector<std::array<std::string, 4>>& rows) {
    std::vector<std::string> out = {"[table]",
                                    "    [tr]",
                                    "        [th][/th]",
                                    "        [th]Název týmu[/th]",
                                    "        [th]Body[/th]",
                                    "        [th]Skóre[/th]",
                                    "    [/tr]"};
    for (const auto& r : rows) {
        out.push_back("    [tr]");
        for (const auto& t : r) out.push_back(cell(t));
        out.push_back("    [/tr]");
    }
    out.push_back("[/table]");
    return out;
}

std::string JoinLines(const std::vector<std::string>& lines) {
    std::string s;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The break goes before every line but the first, so the text has no trailing newline and
        // an empty list gives an empty string.
        if (i) s += "\n";
        s += lines[i];
    }
    return s;
}

}  // namespace tlv
