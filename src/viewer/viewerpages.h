#pragma once
// What the viewer's pages show, computed from the career read from a file:
// the texts of the squad grid, the season statistics, the loaded games, and
// the forum-table exports built from them. No widgets here, so every text can
// be checked without a display; the pages only put these texts on screen.
#include <array>
#include <string>
#include <vector>

#include "squad/careerfile.h"

namespace tlv {

// The career as the viewer keeps it: the file's content with the league name
// cut to 30 characters and the team key to 8.
struct ViewerCareer {
    CareerFile file;
    int ViewerLeagueRound() const { return file.LeagueRound; }
    int ViewerRounds() const { return file.RoundsPerSeason; }
    int ViewerSeasonCount() const { return int(file.Seasons.size()); }
    // Season n, 1..ViewerSeasonCount().
    const KarSeason& season(int n) const { return file.Seasons.at(std::size_t(n - 1)); }
};
// Reads a career file for the viewer; raises IoError or CareerFileError.
ViewerCareer LoadViewerCareer(const std::string& path);
ViewerCareer ToViewerCareer(CareerFile file);

// Squad grid: 14 columns "Jméno hráče", "P", "Stát", "V", "Cena", "Fs", "Ts",
// "F", "Ener", "D", "Ž", "Č", "Zn", "Kontrakt".
inline constexpr int kSquadColumns = 14;
using SquadRow = std::array<std::string, kSquadColumns>;
const SquadRow& SquadHeader();
std::vector<SquadRow> SquadRows(const KarTeam& team);
// Average mark: mark sum / matches cut to three characters, "0" without a match.
std::string MarkAverageText(int markSum, int matches);

// The general page's texts.
struct GeneralPage {
    std::string title;  // club name " - " m ". sezóna"
    int completeness = 0;
    std::string nextRound, opponent, opponentStanding, seasonText;
    bool opponentCaptionVisible = false;
    std::string startText, exportText;
    int successPercent = 0;
    std::string money, europeanIncome, capacity;
    std::array<std::string, 7> finance;  // "Příjem ze zápasů:" .. "Stavba stadionu:"
};
GeneralPage BuildGeneralPage(const ViewerCareer& c);
extern const std::array<const char*, 7> kFinanceCaptions;

// The squad page's texts besides the grid.
struct SquadPage {
    std::string title, stadium, equipment, pitch, money, capacity;
    std::vector<SquadRow> rows;
};
SquadPage BuildSquadPage(const ViewerCareer& c);

// The statistics page of season n.
struct SeasonStatsPage {
    int season = 0;
    std::string team, league, successText;
    int success = 0;
    std::array<std::string, 3> cups;
    std::array<std::array<std::string, 6>, 4> finals;  // rows 1..4, columns 0..5
    bool played = false;  // table, chart, records and top lists shown
    std::array<std::array<std::string, 3>, 5> records;  // SGnej rows 0..4, columns 1..3
    std::array<std::array<std::string, 3>, 3> scorers, players, goalkeepers;
    std::vector<std::array<std::string, 4>> table;  // rows 1..TeamCount
    bool tableWide = false;
    int selectedRow = 0;  // 0: no row selected
    std::vector<int> chartPoints;  // the leading 0, then one point per played round
    int chartVerticalMax = 0, chartHorizontalMax = 0;
    bool previousVisible = false, nextVisible = false;
};
SeasonStatsPage BuildSeasonStats(const ViewerCareer& c, int n);

// The loaded-games page of season n.
struct LoadedGamesPage {
    std::string title;
    std::vector<std::array<std::string, 4>> rows;  // after the header "Č", ...
    bool previousVisible = false, nextVisible = false;
};
LoadedGamesPage BuildLoadedGames(const ViewerCareer& c, int n);
// The season number a page title "Nahrané hry - 3. sezóna" names; 0 when none.
int SeasonFromTitle(const std::string& title);

// Forum tables: "[table]" ... "[/table]", one line per tag.
std::vector<std::string> SquadExportLines(const std::vector<SquadRow>& rows);
std::vector<std::string> TableExportLines(const std::vector<std::array<std::string, 4>>& rows);
std::string JoinLines(const std::vector<std::string>& lines);

}  // namespace tlv
