// talvora-dev kar FILE: prints every field of a career file in file order.
#include <cstdio>

#include "command.h"
#include "squad/careerfile.h"

namespace {

// Loads one career file into a CareerFile and prints it as text: the career's own fields, then a
// block for each season, then the team with its players. Two overloads of the line printer take
// the texts and the whole numbers, while the tables go straight to printf. Loading comes first and
// a GameError there returns 1, so nothing reaches standard output from a file that failed to load.
// Empty table and transfer rows are left out, but the rows that remain keep their own numbers.
void Line(const char* name, const std::string& value) { std::printf("%s: %s\n", name, value.c_str()); }
void Line(const char* name, long long value) { std::printf("%s: %lld\n", name, value); }

int Kar(const dev::Args& args) {
    const dev::Args files = dev::Positional(args, {});
    if (files.size() != 1) {
        std::fprintf(stderr, "usage: talvora-dev kar FILE\n");
        return 2;
    }
    tlv::CareerFile c;
    try {
        c = tlv::LoadCareerFile(files[0]);
    } catch (const tlv::GameError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    Line("league round", c.LeagueRound);
    Line("completeness %", c.CompletenessPercent);
    Line("next round", c.NextRound);
    Line("opponent", c.Opponent);
    Line("opponent standing", c.OpponentStanding);
    Line("season text", c.SeasonText);
    Line("career start", c.StartText);
    Line("exported", c.ExportText);
    Line("rounds per season", c.RoundsPerSeason);
    Line("seasons", long(c.Seasons.size()));
    int n = 0;
    for (const tlv::KarSeason& s : c.Seasons) {
        std::printf("\n== season %d\n", ++n);
        Line("loaded games", long(s.LoadedGames.size()));
        for (const auto& g : s.LoadedGames)
            std::printf("  %d%% | %s | %s\n", g.Percent, g.NextRound.c_str(), g.Opponent.c_str());
        Line("team", s.TeamName);
        Line("league", s.LeagueName);
        Line("clubs", s.TeamCount);
        Line("team key", s.TeamKey);
        Line("success %", s.SuccessPercent);
        Line("national cup", s.NationalCupStage);
        Line("europa league", s.EuropaLeagueStage);
        Line("champions league", s.ChampionsLeagueStage);
        // A row is skipped only when name, points and score are all empty or zero. The number
        // comes from the index, so with row 3 empty the list goes from 2 to 4.
        for (int r = 0; r < tlv::kKarTableRows; ++r) {
            const auto& t = s.Table[std::size_t(r)];
            if (!t.Name.empty() || t.Points || !t.Score.empty())
                std::printf("  table %2d. %s | %d | %s\n", r + 1, t.Name.c_str(), t.Points, t.Score.c_str());
        }
        std::printf("positions:");
        for (int p : s.Positions) std::printf(" %d", p);
        std::printf("\n");
        // The labels are matched to ClubRecords by index alone, so their order must follow the
        // order of the stored records.
        static const char* kRecords[5] = {"best win", "worst defeat", "best scorer", "best marks", "best goalkeeper"};
        for (int r = 0; r < 5; ++r) {
            const auto& t = s.ClubRecords[std::size_t(r)];
            std::printf("  %s: %s | %s | %s\n", kRecords[r], t.Text1.c_str(), t.Text2.c_str(), t.Text3.c_str());
        }
        // Goes rank by rank, not list by list: each i prints a scorer, a player and a goalkeeper,
        // in that order, under the same "top" number. That makes nine lines a season. The braced
        // list needs all three arrays to share one element type.
        for (int i = 0; i < 3; ++i)
            for (const auto* t : {&s.TopScorers[std::size_t(i)], &s.TopPlayers[std::size_t(i)], &s.TopGoalkeepers[std::size_t(i)]})
                std::printf("  top %d: %s | %s | %s\n", i + 1, t->Text1.c_str(), t->Text2.c_str(), t->Text3.c_str());
        static const char* kFinals[4] = {"super cup", "europa league", "national cup", "champions league"};
        // Each final holds two sides, printed left and right of the score. The labels pair with
        // Finals by index, as with the club records.
        for (int f = 0; f < 4; ++f) {
            const auto& a = s.Finals[std::size_t(f)][0];
            const auto& b = s.Finals[std::size_t(f)][1];
            std::printf("  final %s: %s (%s) %d : %d %s (%s)\n", kFinals[f], a.TeamName.c_str(), a.CountryCode.c_str(),
                        a.Goals, b.Goals, b.TeamName.c_str(), b.CountryCode.c_str());
        }
        for (int i = 0; i < tlv::kKarTransferRows; ++i) {
            const auto& p = s.Purchases[std::size_t(i)];
            const auto& q = s.Sales[std::size_t(i)];
            const auto& x = s.Exchanges[std::size_t(i)];
            // The three lists share a row only by index. A row is dropped when none of them names
            // a player there; if one does, the other columns are printed too, with blank names.
            if (p.Player.empty() && q.Player.empty() && x.OwnPlayer.empty()) continue;
            std::printf("  row %2d: bought %s from %s %d | sold %s to %s %d | exchanged %s for %s with %s %d\n", i + 1,
                        p.Player.c_str(), p.Club.c_str(), p.Amount, q.Player.c_str(), q.Club.c_str(), q.Amount,
                        x.OwnPlayer.c_str(), x.TheirPlayer.c_str(), x.Club.c_str(), x.Balance);
        }
    }
    // The team belongs to the career and not to a season, so this part is printed once, even when
    // Seasons is empty.
    const tlv::KarTeam& t = c.Team;
    std::printf("\n== team\n");
    Line("name", t.Name);
    Line("short name", t.ShortName);
    Line("stadium", t.StadiumName);
    Line("country", t.CountryCode);
    Line("equipment", t.EquipmentLevel);
    Line("pitch", t.PitchLevel);
    Line("money", t.Money);
    Line("european income", t.EuropeanIncome);
    Line("capacity", t.Capacity);
    std::printf("finance:");
    for (int f : t.Finance) std::printf(" %d", f);
    std::printf("\n");
    Line("players", long(t.Players.size()));
    int i = 0;
    // The marks column is MarkSum as stored, not divided by the matches. The row number counts
    // from 1.
    for (const tlv::KarPlayer& p : t.Players)
        std::printf("  %2d. %s | %s | %s | age %d | value %d | FS %d TS %d | trend %d | energy %s | out %d | "
                    "cards %d/%d | marks %d | matches %d | contract %d | wage %d\n",
                    ++i, p.Name.c_str(), p.Position.c_str(), p.Nationality.c_str(), p.Age, p.Value, p.FS, p.TS,
                    p.Trend, p.ConditionText.c_str(), p.MatchesUnavailable, p.YellowCards, p.RedCards, p.MarkSum,
                    p.SeasonMatches, p.ContractYears, p.Wage);
    return 0;
}

const dev::Command reg("kar", "FILE: prints the fields of a career file (.kar)", &Kar);

}  // namespace
