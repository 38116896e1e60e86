// The squad screens of `talvora-dev screen`: the player history, the
// formation diagram, the attendance, the latest transfers, the scenario's
// goals and the player search, built by the logic the screens draw.
#include <string>
#include <vector>

#include "screenview.h"
#include "platform/core/text.h"
#include "squad/search.h"
#include "squad/teamscreen.h"
#include "squad/views.h"
#include "world/besteleven.h"
#include "world/gamestate.h"
#include "world/names_format.h"

namespace {

using namespace tlv;

// Copies a view's row or header, whatever its container, into the vector of strings that the print
// helpers take.
std::vector<std::string> Cells(const auto& row) { return std::vector<std::string>(row.begin(), row.end()); }

// A club of the league (1..TeamCount), the user's when not given.
bool ClubOption(const dev::ScreenRun& run, int& club) {
    // The user's club is stored before parsing, so an option that is absent or empty succeeds with
    // it. After a failure `club` may hold the rejected value, so callers must stop on false, as
    // both do by returning 2. The number is compared with the range only once it has parsed.
    const std::string text = dev::OptionValue(run.args, "--club");
    club = Game().UserTeamSlot;
    if (text.empty()) return true;
    if (!TryStrToInt(text, club) || club < 1 || club > Game().CurrentLeague.TeamCount) {
        std::fprintf(stderr, "talvora-dev screen: --club needs 1..%d\n", int(Game().CurrentLeague.TeamCount));
        return false;
    }
    return true;
}

// Thistf: one player's seasons, as the team screen hands him over.
int PrintHistory(const dev::ScreenRun& run) {
    // The club is checked before the slot, and the `||` chain stops at the first failure, so
    // neither value indexes the team arrays until both are in range. Without --slot the first
    // player is shown.
    int club = 0, slot = 0;
    if (!ClubOption(run, club) || !TryStrToInt(dev::OptionValue(run.args, "--slot", "1"), slot) || slot < 1 || slot > 30)
        return 2;
    auto& g = Game();
    const HistoryView v = MakeHistoryView(g.LeagueTeams[club].Players[slot], g.Career.Season);
    dev::PrintHeading(v.caption);
    dev::PrintHeader(Cells(v.header));
    for (int r = 1; r <= 40; ++r) {
        // Rows count from 1 like `selectedRow`, while `v.rows` counts from 0: row 1 is v.rows[0].
        // A skipped row keeps its number, so the printed numbers may have gaps, and the selected
        // row is printed even when its cells are empty.
        const auto& row = v.rows[std::size_t(r - 1)];
        // Seasons before and after the player's career show only their number.
        if (row[1].empty() && row[4].empty() && r != v.selectedRow) continue;
        dev::PrintRow(r, r == v.selectedRow, Cells(row));
    }
    dev::PrintButtons({"krizek"});
    return 0;
}

// Trozestf: the line-up ("sest", the club's), the opponent ("sestsoup") or
// the league's All-Stars ("alls").
int PrintFormation(const dev::ScreenRun& run) {
    int club = 0;
    if (!ClubOption(run, club)) return 2;
    const std::string mode = dev::OptionValue(run.args, "--mode", "sest");
    if (mode != "sest" && mode != "sestsoup" && mode != "alls") {
        std::fprintf(stderr, "talvora-dev screen Trozestf: --mode sest|sestsoup|alls\n");
        return 2;
    }
    auto& g = Game();
    // MakeFormationView takes only the mode, so the club and the league reach it through these
    // globals. They must be set before the view is made.
    g.WorkTeam = g.LeagueTeams[club];
    g.TeamScreenLeague = g.CurrentLeague.Key.str();
    // The All-Stars eleven has to be built before MakeFormationView runs, and only this mode needs
    // it.
    if (mode == "alls") BuildLeagueBestEleven();
    const FormationView v = MakeFormationView(mode);
    dev::PrintHeading(mode == "alls" ? "All-Stars" : g.WorkTeam.Name.str());
    if (!v.teamKitPicture.empty()) dev::PrintLine("kit: " + v.teamKitArchive + "*" + v.teamKitPicture);
    dev::PrintHeader({"slot", "x", "y", "name", "info", "kit"});
    // `n` numbers the printed rows, while the player's own slot is a cell of its own. The kit cell
    // is filled only for "alls"; in the other modes the team's single kit line above stands for
    // everyone.
    int n = 0;
    for (const FormationPlayer& p : v.players)
        dev::PrintRow(++n, false, {std::to_string(p.slot), std::to_string(p.x), std::to_string(p.y), p.name, p.info,
                                   mode == "alls" ? p.kitPicture : ""});
    for (const FormationBenchLine& b : v.bench)
        dev::PrintLine("bench " + std::to_string(b.slot) + " y " + std::to_string(b.y) + ": " + b.position + " " + b.name +
                       " " + (b.infoIsClub ? "(" + b.info + ")" : b.info) + (b.grey ? " [came on]" : ""));
    // Puts entry 0, which lies outside the clubs 1..TeamCount, back into the work team. This has
    // to follow the heading, which still reads WorkTeam.Name.
    g.WorkTeam = g.LeagueTeams[0];
    dev::PrintButtons({v.buttonPicture});
    return 0;
}

// Tnavf: the home crowds of the rounds played.
int PrintAttendance(const dev::ScreenRun& run) {
    const AttendanceView v = MakeAttendanceView();
    dev::PrintHeading(v.caption);
    dev::PrintHeader(Cells(v.header));
    for (int r = 1; r <= int(v.rows.size()); ++r) dev::PrintRow(r, r == v.selectedRow, Cells(v.rows[std::size_t(r - 1)]));
    dev::PrintButtons({"zpetb", "pen"});
    dev::PrintMessages(run.answerer);
    return 0;
}

// Tprestf: the 25 latest transfers, newest first.
int PrintTransfers(const dev::ScreenRun&) {
    dev::PrintHeading("Ligové a světové přestupy");
    int n = 0;
    // `n` both numbers the rows and tells afterwards whether there were any.
    for (const TransferLine& line : MakeTransferLines(Game().Career)) dev::PrintRow(++n, false, {line.type, line.text});
    if (n == 0) dev::PrintLine("(no transfers)");
    dev::PrintButtons({"zpetb", "pen"});
    return 0;
}

// Tsfc: the scenario's name, texts, picture and goals.
int PrintScenarioGoals(const dev::ScreenRun&) {
    const ScenarioView v = MakeScenarioView(Game().ScenarioState);
    dev::PrintHeading(v.name);
    dev::PrintLine("intro: " + v.intro);
    dev::PrintLine("details: " + v.details);
    dev::PrintLine("picture: " + (v.picture.empty() ? std::string("(none)") : v.picture));
    int n = 0;
    for (const ScenarioGoalRow& goal : v.goals)
        dev::PrintRow(++n, false, {ScenarioGoalBitmap(goal.achieved, false), goal.text, goal.seasons, goal.group},
                      goal.achieved ? "met" : "");
    dev::PrintButtons({"zpetb"});
    return 0;
}

// Reads FROM:TO into one criterion. An absent option returns true and leaves the switch and both
// bounds as they were. "18:21" turns the switch on and gives 18 and 21; "18" alone returns false
// with the switch already on, so the caller must give up the search. Whether FROM exceeds TO is
// not compared here.
bool Range(const dev::Args& args, const char* option, bool& on, int& from, int& to) {
    const std::string text = dev::OptionValue(args, option);
    if (text.empty()) return true;
    const auto colon = text.find(':');
    on = true;
    return colon != std::string::npos && TryStrToInt(text.substr(0, colon), from) && TryStrToInt(text.substr(colon + 1), to);
}

// Tvyhlf: a search with the criteria given as options, the dialog's checks
// first, then the hits (at most --limit rows) and the count message.
int PrintSearch(const dev::ScreenRun& run) {
    SearchCriteria c;
    // The dialog's starting values come first, and the options below then overwrite parts of them.
    PrepareSearchDialog(c);
    const dev::Args& a = run.args;
    // Must run before the ranges and positions are read, because each of those turns its own
    // switch on again: "--all-off --age 18:21" leaves only the age on among these four.
    if (dev::HasFlag(a, "--all-off")) c.fscb = c.tscb = c.vcb = c.poscb = false;
    if (!Range(a, "--fs", c.fscb, c.fs1, c.fs2) || !Range(a, "--ts", c.tscb, c.ts1, c.ts2) ||
        !Range(a, "--age", c.vcb, c.v1, c.v2)) {
        std::fprintf(stderr, "talvora-dev screen Tvyhlf: --fs, --ts and --age take FROM:TO\n");
        return 2;
    }
    const std::string positions = dev::OptionValue(a, "--positions");
    // The option replaces the whole choice of positions instead of adding to it: "BO" sets `pb`
    // and `po` and clears `pz` and `pu`. Only capital letters match, in any order.
    if (!positions.empty()) {
        c.poscb = true;
        c.pb = positions.find('B') != std::string::npos;
        c.po = positions.find('O') != std::string::npos;
        c.pz = positions.find('Z') != std::string::npos;
        c.pu = positions.find('U') != std::string::npos;
    }
    // --league is the game's; the search's league is --in-league.
    if (dev::HasFlag(a, "--in-league") || !dev::OptionValue(a, "--in-league").empty()) {
        c.ligycb = 1;
        c.sezlig = dev::OptionValue(a, "--in-league");
    }
    if (!dev::OptionValue(a, "--nation").empty() || dev::HasFlag(a, "--nation"))
        SetSearchNationality(c, dev::OptionValue(a, "--nation"));
    // Runs after --nation, so when both are given its calls work on the criteria that --nation
    // left. The choice is switched to 1 before the code is set.
    if (!dev::OptionValue(a, "--other").empty() || dev::HasFlag(a, "--other")) {
        SetSearchNationalityChoice(c, 1);
        SetSearchOtherNationality(c, dev::OptionValue(a, "--other"));
    }
    if (!dev::OptionValue(a, "--name").empty()) SetSearchName(c, dev::OptionValue(a, "--name"));
    int limit = 50;
    TryStrToInt(dev::OptionValue(a, "--limit", "50"), limit);
    // The messages are printed before the result is looked at, so a refusal shows its reason too.
    // Printing also clears them, and the second PrintMessages below shows only what came after
    // this check.
    const bool accepted = ConfirmSearchCriteria(c);
    dev::PrintMessages(run.answerer);
    if (!accepted) {
        dev::PrintLine("criteria refused: the dialog stays open");
        return 1;
    }
    std::vector<SearchRow> rows = SearchPlayers(c);
    const std::string sort = dev::OptionValue(a, "--sort");
    // Without --sort the rows keep the order SearchPlayers gave them. Any text other than "price"
    // or "age" sorts by quality.
    if (!sort.empty()) SortSearchRows(rows, sort == "price" ? SearchSort::Price : sort == "age" ? SearchSort::Age : SearchSort::Quality);
    dev::PrintMessages(run.answerer);
    dev::PrintHeading("Hledat hráče");
    dev::PrintHeader(std::vector<std::string>(kSearchHeader.begin(), kSearchHeader.end()));
    // --limit shortens only the printed list, not the search: 120 hits with a limit of 50 give 50
    // rows and "... 70 rows more". The first row is marked as the selected one.
    for (int r = 1; r <= int(rows.size()) && r <= limit; ++r) dev::PrintRow(r, r == 1, Cells(rows[std::size_t(r - 1)]));
    if (int(rows.size()) > limit) dev::PrintLine("... " + std::to_string(rows.size() - std::size_t(limit)) + " rows more");
    // The box and the message below count all the hits, whatever --limit is: 120 hits pass 121
    // here.
    const SearchGridBox box = SearchResultsBox(int(rows.size()) + 1);
    dev::PrintLine("grid: left " + std::to_string(box.left) + ", width " + std::to_string(box.width) + ", height " +
                   std::to_string(box.height));
    dev::PrintLine("message: Hledat hráče: " + SearchResultMessage(int(rows.size())));
    // The buttons "seradb" and "ukazatb" are listed only when there are hits.
    dev::PrintButtons(rows.empty() ? std::vector<std::string>{"hledatb", "zpetb"}
                                   : std::vector<std::string>{"hledatb", "seradb", "ukazatb", "zpetb"});
    return 0;
}

// Constructing these objects is what registers the screens. The constructors run during static
// initialisation, and the text after each name is what ScreenUsages prints behind it.
const dev::ScreenView history("Thistf", "[--club N] [--slot K]: a player's seasons", &PrintHistory);
const dev::ScreenView formation("Trozestf", "[--mode sest|sestsoup|alls] [--club N]: the line-up on the pitch", &PrintFormation);
const dev::ScreenView attendance("Tnavf", ": the home crowds of the league", &PrintAttendance);
const dev::ScreenView transfers("Tprestf", ": the latest transfers", &PrintTransfers);
const dev::ScreenView goals("Tsfc", ": the scenario's goals", &PrintScenarioGoals);
const dev::ScreenView search("Tvyhlf",
                             "[--all-off] [--fs A:B] [--ts A:B] [--age A:B] [--positions BOZU] [--in-league NAME] "
                             "[--nation CODE | --other CODE] [--name TEXT] [--sort quality|price|age] [--limit N]: a player search",
                             &PrintSearch);

}  // namespace
