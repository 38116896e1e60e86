/*
 * Turns game state into ready-made texts, picture names and pixel positions for the read-only
 * squad screens, so a screen only has to draw what it gets. Each builder fills a fresh view and
 * returns it by value, leaving the game state unchanged. Squad data passes through shared helpers:
 * the one-argument formation builder picks the squad and hands it to the three-argument one, which
 * counts the lines, places the kits by those counts and then lists the bench. The attendance
 * builder gathers totals first, sorts them, and only then formats rows, because the row numbers
 * and the selected row depend on the final order.
 */
#include "squad/views.h"

#include "competitions/tables.h"
#include "platform/core/paths.h"
#include "platform/core/text.h"
#include "world/besteleven.h"
#include "world/lookup.h"
#include "world/names_format.h"
#include "world/pictures.h"
#include "world/scenario.h"

namespace tlv {

// ---------------------------------------------------------------------------
// Player history

HistoryView MakeHistoryView(const Thrac& p, int season) {
    HistoryView v;
    // A keeper's last column changes meaning: both its heading and its cell below depend on this
    // flag, so they must be changed together.
    const bool keeper = p.Position.str() == "B";
    v.caption = AnsiUpper("Historie") + " - " + PlayerFullName(p.Name.str()) + "(" +
                (p.Position.empty() ? std::string() : PositionLetter(p.Position.str())) + ")";
    v.header = {"S", "Start v týmu", "FS/TS", "Cena", "Konec v týmu", "FS/TS", "Cena", "Z", keeper ? "Pr" : "G"};
    for (int i = 1; i <= kMaxSeasons; ++i) {
        const TPlayerSeason& h = p.History[i];
        std::array<std::string, 9> row;
        row[0] = std::to_string(i) + ".";
        row[1] = h.Club[1].str();
        // An empty club name marks that half of the season as not filled in, so its ratings and
        // price stay blank instead of showing zeros.
        if (!h.Club[1].empty()) {
            row[2] = std::to_string(int(h.FS[1])) + "/" + std::to_string(int(h.TS[1]));
            // A value of 50 or less is not a price but the trial length that the youth call-up
            // stores in Value, hence the word instead of an amount.
            row[3] = h.Value[1] > 50 ? FormatMoney64(h.Value[1]) : "Dorostenec";
        }
        row[4] = h.Club[2].str();
        if (!h.Club[2].empty()) {
            row[5] = std::to_string(int(h.FS[2])) + "/" + std::to_string(int(h.TS[2]));
            row[6] = FormatMoney64(h.Value[2]);
        }
        row[7] = std::to_string(int(h.Matches));
        if (!keeper) row[8] = std::to_string(h.Goals);
        else row[8] = h.Matches >= 1 ? ShortAverage(double(h.Goals) / int(h.Matches), 4) : "   -";
        v.rows.push_back(row);
    }
    v.selectedRow = season;
    return v;
}

// ---------------------------------------------------------------------------
// Formation diagram

int FormationLineX(int n, int i) {
    // Row n holds the x positions for a line of n players, and row 0 and column 0 are padding so
    // that both indexes count from 1. Lines are centred on 318: n = 4, i = 2 gives 243, and its
    // mirror i = 3 gives 393. Since 0 means "no place", no real position may be 0.
    static const int table[6][6] = {{0, 0, 0, 0, 0, 0},         {0, 318, 0, 0, 0, 0},
                                    {0, 243, 393, 0, 0, 0},     {0, 190, 318, 446, 0, 0},
                                    {0, 93, 243, 393, 543, 0},  {0, 62, 190, 318, 446, 574}};
    if (n < 1 || n > 5 || i < 1 || i > n) return 0;
    return table[n][i];
}

int FormationTextY(const std::string& mode, int y, int kitHeight, int line) {
    if (mode == "alls") return y + (line == 1 ? 29 : 42);
    return y + kitHeight / 2 + (line == 1 ? 8 : 21);
}

// Takes one UTF-8 character rather than one byte, so an accented initial stays whole. First name
// Jan and surname Novák give "J. Novák"; without a first name the surname stands alone, with no
// stray dot.
std::string InitialAndSurname(const std::string& stored) {
    if (PlayerFirstName(stored).empty()) return PlayerSurname(stored);
    return Utf8Left(PlayerFirstName(stored), 1) + ". " + PlayerSurname(stored);
}

// Adds the initial only when a differently stored name in the squad has the same surname. An equal
// stored name is taken for the player himself and skipped. The scan stops at the first empty name,
// so it relies on the squad being filled without gaps.
std::string DistinctSurname(const Ttym& squad, const std::string& stored) {
    const std::string surname = PlayerSurname(stored);
    for (int s = 1; s <= 30 && !squad.Players[s].Name.empty(); ++s) {
        const std::string other = squad.Players[s].Name.str();
        if (other != stored && PlayerSurname(other) == surname) return InitialAndSurname(stored);
    }
    return surname;
}

namespace {

// Sent-off and injured players drop out of the diagram, except in "alls", where the squad is only
// a list of chosen names and match state has no meaning.
bool Available(const Thrac& p, bool allStars) { return allStars || (!p.SentOffInMatch && p.Injury <= 0); }


}  // namespace

FormationView MakeFormationView(const std::string& mode, const Ttym& squad, const std::array<int, 31>& clubs) {
    const auto& g = Game();
    FormationView v;
    v.mode = mode;
    const bool alls = mode == "alls";
    v.buttonPicture = alls ? "b_zpet" : "b_sestava";
    // The whole team wears one kit here, so its archive is chosen once: the national kits first,
    // then the country's own archive if it is a league country, else the common one. In "alls"
    // both fields stay empty because every player brings his own club's kit.
    if (!alls) {
        if (g.TeamScreenLeague == "rep") v.teamKitArchive = NationalKitsPath;
        else if (IsLeagueCountry(squad.CountryCode.str())) v.teamKitArchive = KitsPath + squad.CountryCode.str() + "dresy";
        else v.teamKitArchive = KitsPath + "jinedresy";
        v.teamKitPicture = squad.Key.str() + ".png";
    }
    // The counts must be known before anyone is placed, since x depends on the size of the whole
    // line. This pass must use the same Available test as the placing loop: with four "O" players
    // and one injured, the count is 3 and the rest stand at 190, 318 and 446 without a hole.
    int defenders = 0, midfielders = 0, forwards = 0;
    for (int s = 2; s <= 11; ++s) {
        const Thrac& p = squad.Players[s];
        if (!Available(p, alls)) continue;
        const std::string pos = p.Position.str();
        if (pos == "O") ++defenders;
        else if (pos == "Z") ++midfielders;
        else ++forwards;
    }
    // The range test guards the LeagueTeams index; a slot outside 0..25 gives an empty name.
    auto clubShort = [&](int s) {
        const int c = clubs[std::size_t(s)];
        return c >= 0 && c <= 25 ? g.LeagueTeams[c].ShortName.str() : std::string();
    };
    int placedO = 0, placedZ = 0, placedU = 0;
    for (int s = 1; s <= 11; ++s) {
        const Thrac& p = squad.Players[s];
        if (!Available(p, alls)) continue;
        const std::string pos = p.Position.str();
        FormationPlayer f;
        f.slot = s;
        if (pos == "B") {
            f.x = 318;
            f.y = 403;
        } else if (pos == "O" || pos == "Z" || pos == "U") {
            // The counter goes up before use, so indexes start at 1 and each line fills from left
            // to right in slot order.
            const int index = pos == "O" ? ++placedO : pos == "Z" ? ++placedZ : ++placedU;
            const int count = pos == "O" ? defenders : pos == "Z" ? midfielders : forwards;
            f.y = pos == "O" ? 292 : pos == "Z" ? 171 : 50;
            f.x = FormationLineX(count, index);
            // A player outside the table (a line of more than five, or an
            // index beyond his line's count) has no place of his own.
            if (f.x == 0) continue;
        } else {
            // An entry without a position (an empty place of the best eleven)
            // has no place either.
            continue;
        }
        // Namesakes are sought in the whole squad, not just on the pitch, so a substitute with the
        // same surname also brings out the initial.
        f.name = AnsiUpper(DistinctSurname(squad, p.Name.str()));
        if (alls) {
            f.info = "(" + AnsiUpper(clubShort(s)) + ")";
            const int c = clubs[std::size_t(s)];
            f.kitArchive = KitsPath + g.CurrentLeague.CountryCode.str() + "dresy";
            f.kitPicture = (c >= 0 && c <= 25 ? g.LeagueTeams[c].Key.str() : std::string()) + ".png";
        } else {
            f.info = "(" + std::to_string(int(p.FS)) + "/" + std::to_string(int(p.TS)) + ")";
            f.kitArchive = v.teamKitArchive;
            f.kitPicture = v.teamKitPicture;
        }
        v.players.push_back(f);
    }
    // The bench is not filtered by Available, so injured or sent-off substitutes remain listed.
    // The height comes from the slot, not from the number of lines already added, so an empty slot
    // leaves its line free: slot 14 is at 362 + 18 * 2 = 398.
    for (int s = 12; s <= 16; ++s) {
        const Thrac& p = squad.Players[s];
        if (p.Name.empty()) continue;
        FormationBenchLine b;
        b.slot = s;
        b.y = 362 + 18 * (s - 12);
        b.grey = p.PlayedInMatch == 1;
        b.position = "(" + (p.Position.empty() ? std::string() : PositionLetter(p.Position.str())) + ")";
        b.name = InitialAndSurname(p.Name.str());
        if (alls) {
            b.info = clubShort(s);
            b.infoIsClub = true;
        } else {
            b.info = "(" + std::to_string(int(p.FS)) + "/" + std::to_string(int(p.TS)) + ")";
        }
        v.bench.push_back(b);
    }
    return v;
}

FormationView MakeFormationView(const std::string& mode) {
    const auto& g = Game();
    std::array<int, 31> clubs{};
    if (mode == "alls") {
        // A temporary squad lets the best eleven use the same builder. Only names and positions
        // are copied, with the club slots kept beside them in clubs, so the "alls" branches must
        // not show ratings from it.
        Ttym squad;
        for (int s = 1; s <= 16; ++s) {
            const TBestElevenEntry& e = BestEleven()[s];
            squad.Players[s].Name = e.Name.str();
            squad.Players[s].Position = e.Position.str();
            clubs[std::size_t(s)] = e.ClubSlot;
        }
        return MakeFormationView(mode, squad, clubs);
    }
    return MakeFormationView(mode, mode == "sestsoup" ? g.OpponentTeam : g.WorkTeam, clubs);
}

// ---------------------------------------------------------------------------
// Attendance

AttendanceView MakeAttendanceView() {
    const auto& g = Game();
    AttendanceView v;
    v.caption = g.CurrentLeague.Name.str() + " - " + "Návštěvnost";
    v.header = {"M", "Tým", "Průměr", "Největší", "S týmem", "Nejmenší", "S týmem"};
    const int n = g.CurrentLeague.TeamCount;
    for (int i = 1; i <= n; ++i) {
        AttendanceRow e;
        e.club = i;
        const std::string key = g.LeagueTeams[i].Key.str();
        // Counts only rounds before the current one, and the cap of 46 holds even if the round
        // number runs higher.
        for (int r = 1; r <= g.LeagueRound - 1 && r <= 46; ++r) {
            const TMatchRecord& m = g.LeagueResults[i][r];
            // Teams[1] is the home side; skipping the other matches keeps away crowds out of a
            // club's figures.
            if (m.Teams[1].TeamName.str() != key) continue;
            const int a = m.Attendance;
            e.total += a;
            ++e.matches;
            const int away = LeagueTeamIndex(m.Teams[2].TeamName.str());
            // Ties go to the later round: after crowds of 5000, 3000 and 3000 the smallest is
            // credited to the third match's opponent. Smallest starts at 0, so that value has to
            // be let through for the first match to set it.
            if (a >= e.largest) {
                e.largest = a;
                e.largestOpponent = away;
            }
            if (e.smallest == 0 || a <= e.smallest) {
                e.smallest = a;
                e.smallestOpponent = away;
            }
        }
        v.entries.push_back(e);
    }
    // A club without a counted home match has the average 0.
    auto avg = [](const AttendanceRow& e) { return e.matches > 0 ? double(e.total) / e.matches : 0.0; };
    // Bubble sort, best average first. The strict comparison leaves clubs with equal averages in
    // slot order. It compares fractions, so 1000.5 ranks above 1000.2 although both rows print
    // 1000.
    for (int pass = 0; pass < n; ++pass)
        for (int i = 0; i + 1 < n; ++i)
            if (avg(v.entries[std::size_t(i)]) < avg(v.entries[std::size_t(i) + 1]))
                std::swap(v.entries[std::size_t(i)], v.entries[std::size_t(i) + 1]);
    auto shortName = [&](int slot) { return slot >= 0 && slot <= 25 ? g.LeagueTeams[slot].ShortName.str() : std::string(); };
    for (int i = 0; i < n; ++i) {
        const AttendanceRow& e = v.entries[std::size_t(i)];
        v.rows.push_back({std::to_string(i + 1) + ".", shortName(e.club), std::to_string(e.average()),
                          std::to_string(e.largest), shortName(e.largestOpponent), std::to_string(e.smallest),
                          shortName(e.smallestOpponent)});
        // Grid row 0 is the header, hence the + 1. A user slot of 25 selects no row.
        if (e.club == g.UserTeamSlot && g.UserTeamSlot != 25) v.selectedRow = i + 1;
    }
    return v;
}

// ---------------------------------------------------------------------------
// Transfers overview

std::vector<TransferLine> MakeTransferLines(const TCareer& career) {
    std::vector<TransferLine> out;
    for (int i = 1; i <= 25; ++i) {
        const TTransferNewsEntry& e = career.TransferNews[i];
        const std::string kind = e.Kind.str();
        const std::string a = e.Player.str(), b = e.OtherPlayer.str(), ca = e.FromClub.str(), cb = e.ToClub.str();
        // The amount is widened to 64 bits before its sign is flipped, so the negation cannot
        // overflow.
        const std::string amount = FormatThousands(std::to_string(e.Amount < 0 ? -int64_t(e.Amount) : int64_t(e.Amount)));
        if (kind == "p" || kind == "z") {
            out.push_back({kind == "p" ? "Přestup:" : "Svět:",
                           a + " z týmu " + ca + " do týmu " + cb + " za " + FormatThousands(std::to_string(e.Amount)) + "€"});
        } else if (kind == "v") {
            // In an exchange the sign tells beside which player the extra money is written: 500
            // puts "(+500€)" after the first name, -500 puts the same text after the second, and 0
            // leaves it out.
            std::string text;
            if (e.Amount > 0) text = a + "(+" + amount + "€) z týmu " + ca + " za hráče " + b + " z týmu " + cb;
            else if (e.Amount == 0) text = a + " z týmu " + ca + " za hráče " + b + " z týmu " + cb;
            else text = a + " z týmu " + ca + " za hráče " + b + "(+" + amount + "€) z týmu " + cb;
            out.push_back({"Výměna:", text});
        }
    }
    return out;
}

// ---------------------------------------------------------------------------
// Scenario goals

std::string ScenarioGoalBitmap(bool achieved, bool selected) {
    if (achieved) return selected ? "data\\true2.bmp" : "data\\true.bmp";
    return selected ? "data\\false2.bmp" : "data\\false.bmp";
}

ScenarioView MakeScenarioView(const TScenarioState& s) {
    ScenarioView v;
    v.name = s.Name.str();
    // The lines run together; a "\n" written inside them breaks the line, as
    // in the scenario chooser.
    v.intro = ScenarioText(s.Text1Lines);
    v.details = ScenarioText(s.Text2Lines);
    const std::string id = s.Id.str();
    // Only a plain id names a file: no path reaches outside the folder.
    if (ScenarioIdUsable(id)) {
        const std::string gif = "update\\scenare\\" + id + ".gif", jpg = "update\\scenare\\" + id + ".jpg";
        // The .gif wins when both pictures exist; with neither, the picture name stays empty.
        if (GameFileExists(gif)) v.picture = gif;
        else if (GameFileExists(jpg)) v.picture = jpg;
    }
    const int n = s.GoalCount;
    // Goals count from 1, and the second limit keeps a larger GoalCount from reading past the
    // array.
    for (int i = 1; i <= n && i <= kMaxScenarioGoals; ++i) {
        const TScenarioGoal& goal = s.Goals[i];
        ScenarioGoalRow row;
        row.text = goal.Description.str();
        const int from = goal.FromSeason, to = goal.ToSeason;
        // Seasons 2 to 4 read "2. - 4. sezóna"; equal ends collapse to "2. sezóna".
        row.seasons = from != to ? std::to_string(from) + ". - " + std::to_string(to) + ". " + "sezóna"
                                 : std::to_string(from) + ". " + "sezóna";
        // Maps 1..26 to the letters A..Z, as 64 + 1 is the code of "A". Other values leave the
        // group blank.
        if (goal.Group >= 1 && goal.Group <= 26) row.group = std::string(1, char(64 + int(goal.Group)));
        row.achieved = goal.Met;
        v.goals.push_back(row);
    }
    return v;
}

}  // namespace tlv
