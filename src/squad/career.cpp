/*
 * Turns the stored facts of one season into display texts and flags in stages: heading, cups and
 * finals first, then records, top lists and table once play has begun, and last the chart data and
 * highlighted row of a club season. Each early return leaves the later fields at their defaults.
 * Separately, one process-wide callback supplies the main screen's texts, with a mutex guarding
 * both its replacement and its calls.
 */
#include "squad/career.h"

#include <cmath>
#include <mutex>

#include "platform/core/text.h"

namespace tlv {

CareerSeasonView BuildCareerSeasonView(const CareerSeasonFacts& f, int seasonNumber) {
    const KarSeason& s = f.season;
    CareerSeasonView v;
    v.team = s.TeamName;
    v.league = s.LeagueName;
    v.seasonNumber = std::to_string(seasonNumber);
    v.success = s.SuccessPercent;
    v.successText = std::to_string(s.SuccessPercent) + "%";
    v.national = f.isNational;
    // The crest of a club is named by its key in its country's crest archive;
    // a national team shows its flag. Picture names hold at most 24 characters.
    v.crestArchive = f.isNational ? std::string() : f.countryCode + "znk";
    v.crestEntry = Utf8Left(s.TeamKey + ".png", 24);
    v.cups = {s.NationalCupStage, s.EuropaLeagueStage, s.ChampionsLeagueStage};
    static const char* kFinalNames[4] = {"Superpohár", "Evropská liga", "Národní pohár", "Liga mistrů"};
    for (std::size_t i = 0; i < 4; ++i) {
        const auto& fin = s.Finals[i];
        // The stored flag, not the goals, decides whether a score appears, so a played 0:0 differs
        // from a final without a result.
        v.finals[i] = {kFinalNames[i], fin[0].TeamName, fin[0].CountryCode, fin[1].TeamName, fin[1].CountryCode,
                       f.finalPlayed[i] ? std::to_string(fin[0].Goals) + ":" + std::to_string(fin[1].Goals) : ""};
    }
    v.finalButton = !v.finals[0][1].empty();

    // Nothing of the running season is played before its second round.
    if (f.current && f.leagueRound <= 1) return v;

    v.played = true;
    v.chartShown = !f.isNational;
    for (std::size_t r = 0; r < 5; ++r) {
        const KarTriple& t = s.ClubRecords[r];
        // The last three records swap their second and third texts; the first two keep the stored
        // order.
        v.records[r] = r < 2 ? std::array<std::string, 3>{t.Text1, t.Text2, t.Text3}
                             : std::array<std::string, 3>{t.Text1, t.Text3, t.Text2};
    }
    for (std::size_t r = 0; r < 3; ++r) {
        v.scorers[r] = {s.TopScorers[r].Text1, s.TopScorers[r].Text2, s.TopScorers[r].Text3};
        v.players[r] = {s.TopPlayers[r].Text1, s.TopPlayers[r].Text2, s.TopPlayers[r].Text3};
        v.goalkeepers[r] = {s.TopGoalkeepers[r].Text1, s.TopGoalkeepers[r].Text2, s.TopGoalkeepers[r].Text3};
    }
    // The clamp keeps the loop inside Table whatever count the season carries.
    const int teams = std::clamp(s.TeamCount, 0, kKarTableRows);
    for (int i = 1; i <= teams; ++i) {
        const KarTableRow& row = s.Table[std::size_t(i - 1)];
        v.table.push_back({std::to_string(i) + ".", row.Name, std::to_string(row.Points), row.Score});
    }
    v.tableWide = teams + 1 > 11;
    // Finds the last round with a nonzero position; zeros between recorded rounds do not stop the
    // search.
    int last = 0;
    for (int i = 1; i <= kKarRounds; ++i)
        if (s.Positions[std::size_t(i - 1)] != 0) last = i;

    if (f.isNational) {
        v.decidesCupsAndFrame = true;
        v.cupsAndFrameShown = false;
        v.selectedRow = 0;
        return v;
    }
    v.decidesCupsAndFrame = true;
    v.cupsAndFrameShown = true;
    v.selectedRow = teams >= 1 ? 1 : 0;
    int row = 0;
    if (!f.current) {
        // With positions 4, 2 and then zeros, last is 2 and row 2 is chosen.
        if (last > 0 && s.Positions[std::size_t(last - 1)] > 0) row = s.Positions[std::size_t(last - 1)];
    } else {
        row = f.userPosition;
    }
    // A position outside the table leaves the first row selected.
    if (row >= 1 && row <= teams) v.selectedRow = row;
    v.positions = s.Positions;
    v.teamCount = s.TeamCount;
    v.roundsAxis = f.current ? f.currentRounds : last;
    return v;
}

namespace {
std::mutex& providerMutex() {
    static std::mutex m;
    return m;
}
std::function<MainScreenTexts()>& provider() {
    static std::function<MainScreenTexts()> p;
    return p;
}
}  // namespace

void SetMainScreenTextsProvider(std::function<MainScreenTexts()> p) {
    std::lock_guard lock(providerMutex());
    provider() = std::move(p);
}

// The callback runs with the mutex held, so it must not call this function or the setter:
// std::mutex is not recursive.
MainScreenTexts CurrentMainScreenTexts() {
    std::lock_guard lock(providerMutex());
    return provider() ? provider()() : MainScreenTexts{};
}

int CompletenessPercent(int progress, int maximum) {
    if (maximum == 0) return 0;
    // Multiplying as double avoids integer overflow; 1 of 8 is 12.5 and gives 12, 3 of 8 is 37.5
    // and gives 38.
    return int(KarRoundHalfEven(double(progress) * 100.0 / double(maximum)));
}

}  // namespace tlv
