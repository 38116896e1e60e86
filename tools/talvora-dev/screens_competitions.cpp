// The competition screens of `talvora-dev screen`: what each shows after the
// days played, built by the same logic the screens draw.
#include <algorithm>
#include <array>
#include <cstdio>
#include <string>

#include "screenview.h"
#include "competitions/calendar.h"
#include "competitions/clubmatches.h"
#include "competitions/cupscreen.h"
#include "competitions/finaltables.h"
#include "competitions/friendlyplanner.h"
#include "competitions/grouptables.h"
#include "competitions/nomination.h"
#include "competitions/scorers.h"
#include "competitions/tables.h"
#include "squad/nompool.h"
#include "dayengine/world_access.h"
#include "platform/core/text.h"
#include "world/lookup.h"
#include "shell/mainmenu.h"
#include "world/gamestate.h"

namespace {

using namespace tlv;

// Trozpisf: the season programme as the main menu lays it out, the opponent
// of every day and the current day selected.
int PrintCalendar(const dev::ScreenRun& run) {
    // Lays out the programme that CurrentProgramme returns on the next line, so it has to come
    // first.
    BuildMainMenuProgramme();
    const SeasonProgramme& programme = CurrentProgramme();
    // The grid can be longer than the programme it holds. The larger count is used, and days
    // beyond the known rows are printed with empty cells.
    const int rows = std::max<int>(programme.GridRows, int(programme.Rows.size()));
    // Row 0 of the programme carries the column captions, which is why the loop below starts at 1.
    // An empty programme falls back to the fixed captions.
    const ProgrammeRow heading = programme.Rows.empty() ? ProgrammeRow{"Druh utkání", "Kolo"} : programme.Rows[0];
    const CalendarOpponents opponents = BuildCalendarOpponents();
    // A day past the end selects the last row: with 300 rows, day 310 selects 299.
    const int selected = std::min<int>(Game().SeasonDay, rows - 1);
    dev::PrintHeading("");
    dev::PrintHeader({heading.Competition, heading.Round, "Soupeř"});
    for (int r = 1; r < rows; ++r) {
        const bool known = r < int(programme.Rows.size());
        // The opponents list has its own length, so it is bounded separately from the programme
        // rows.
        const std::string opponent = r < int(opponents.Names.size()) ? opponents.Names[std::size_t(r)] : "";
        dev::PrintRow(r, r == selected,
                      {known ? programme.Rows[std::size_t(r)].Competition : "", known ? programme.Rows[std::size_t(r)].Round : "",
                       opponent});
    }
    dev::PrintLine("selected: " + std::to_string(selected));
    dev::PrintButtons({"zpetb"});
    if (!opponents.Error.empty()) dev::PrintLine("message: Program sezóny: " + opponents.Error);
    dev::PrintMessages(run.answerer);
    return 0;
}

// One stage of the cups screen as the main menu opens it: the clamped stage,
// the list, the buttons shown and what each arrow would do.
void PrintCupStage(const std::string& code, int requested) {
    // Everything below works with the clamped stage; the requested one is kept only to print
    // "(asked N)" when the two differ.
    const int stage = ClampCupStage(code, requested);
    const CupStageView v = BuildCupStageView(code, stage);
    dev::PrintLine("== " + code + " stage " + std::to_string(stage) +
                   (stage != requested ? " (asked " + std::to_string(requested) + ")" : ""));
    dev::PrintHeading(v.title.empty() ? "(unchanged)" : v.title);
    dev::PrintLine("logo: " + v.logo);
    dev::PrintHeader(v.header);
    // Rows are numbered from 1 to match selectedRow, while the vector counts from 0.
    for (int r = 1; r <= int(v.rows.size()); ++r) {
        const CupScreenRow& row = v.rows[std::size_t(r - 1)];
        dev::PrintRow(r, r == v.selectedRow, {row.cells.begin(), row.cells.end()}, row.navy ? "navy" : "");
    }
    dev::PrintLine("selected: " + std::to_string(v.selectedRow) + "; visible rows " + std::to_string(v.visibleRows) +
                   (v.scrollBar ? ", scroll bar" : ""));
    std::vector<std::string> buttons;
    if (!IsNationalTeamSelected()) buttons.push_back("pen");
    if (v.groupsButton) buttons.push_back("skupin1b");
    if (v.scorersButton) buttons.push_back("strelcib");
    // The match button depends on the selected row, so it is asked for only when the list has rows
    // at all.
    if (!v.rows.empty()) {
        const CupMatchButton b = CupMatchButtonOf(code, stage, v.selectedRow);
        // An empty picture name means the button keeps the picture it already had, which the
        // output says outright.
        if (b.visible) buttons.push_back("ukazatb " + (b.picture.empty() ? std::string("(picture kept)") : b.picture));
    }
    if (v.arrows) buttons.insert(buttons.end(), {"Ssipleft", "Ssipright"});
    if (v.nationList) buttons.push_back("nomcb");
    if (v.nominationsButton) buttons.push_back("nomb");
    buttons.push_back(Day().ContinueButton ? "zpetb b_pokracovat" : "zpetb b_zpet");
    dev::PrintButtons(buttons);
    if (v.nationList) {
        std::string list;
        for (std::size_t i = 0; i < v.nations.size(); ++i)
            list += (i ? ", " : "") + v.nations[i] + (int(i) == v.nationSelected ? " (selected)" : "");
        dev::PrintLine("nations: " + list);
    }
    if (v.arrows) {
        // Tells three outcomes apart. A step with a message title is reported as that message
        // whatever stage it holds; a step to the same stage does nothing; otherwise the target
        // stage is printed with its title.
        const auto arrow = [&](const char* name, const CupStep& step) {
            dev::PrintLine(std::string(name) + ": " +
                           (!step.messageTitle.empty() ? "message " + step.messageTitle + ": " + kStageNotDrawn
                            : step.stage == stage      ? std::string("nothing")
                                                       : "stage " + std::to_string(step.stage) + " " +
                                                             CupStageTitle(code, step.stage)));
        };
        arrow("left", PreviousCupStage(code, stage));
        arrow("right", NextCupStage(code, stage));
    }
}

// The stages the screen can show of a competition.
std::vector<int> CupStages(const std::string& code) {
    const auto& g = Game();
    std::vector<int> stages;
    // Both ends are included: range(1, 6) adds six stages, and range(1, 1) adds one.
    const auto range = [&](int from, int to) {
        for (int s = from; s <= to; ++s) stages.push_back(s);
    };
    // Stage 0 of "np" is listed only when NationalCupTeams[0] is above zero, so this cup gives
    // seven stages or six.
    if (code == "np") range(g.NationalCupTeams[0] > 0 ? 0 : 1, 6);
    else if (code == "sp" || code == "ptlv") range(1, 1);
    else if (code == "lm") range(1, 21);
    else if (code == "pu") range(1, 23);
    else if (code == "rt") range(1, g.TournamentCode.str() == "ms" ? 7 : 6);
    else if (code == "prat") range(1, 10);
    // A code without a branch above gives an empty list.
    return stages;
}

// Tpoharyf: --code C [--stage S] (the main menu's stage, the competition's
// counter, without --stage) or --all: every code and every stage.
int PrintCups(const dev::ScreenRun& run) {
    static const std::vector<std::string> kCodes = {"np", "sp", "ptlv", "lm", "pu", "rt", "prat"};
    std::vector<std::string> codes;
    if (dev::HasFlag(run.args, "--all")) codes = kCodes;
    else codes.push_back(dev::OptionValue(run.args, "--code"));
    const std::string stageText = dev::OptionValue(run.args, "--stage");
    int stage = 0;
    // One test covers both forms: with --all the first code is "np", which is known, while a
    // missing --code leaves an empty string and is refused. --stage must be a number even with
    // --all, where it is otherwise ignored.
    if ((codes[0].empty() || std::find(kCodes.begin(), kCodes.end(), codes[0]) == kCodes.end()) ||
        (!stageText.empty() && !TryStrToInt(stageText, stage))) {
        std::fprintf(stderr, "talvora-dev screen Tpoharyf: --code np|sp|ptlv|lm|pu|rt|prat [--stage S] | --all\n");
        return 2;
    }
    for (const std::string& code : codes) {
        // Set before the stage functions run and cleared again once this competition is printed,
        // so the code does not linger in the day's state.
        Day().CompetitionCode = code;
        std::vector<int> stages = dev::HasFlag(run.args, "--all") ? CupStages(code) : std::vector<int>{};
        // Without --all the list is empty and receives exactly one stage: the one given, or the
        // competition's own progress when --stage is missing.
        if (stages.empty()) stages.push_back(stageText.empty() ? CupProgress(code) : stage);
        for (int s : stages) {
            // The stage tables' bounds; the screen's clamps keep its stages inside.
            const int last = code == "np" ? 6 : code == "lm" ? 21 : code == "pu" ? 23 : code == "rt" ? 7 : code == "prat" ? 10 : 1;
            // It is the clamped stage that is tested. A request for "lm" stage 99 is still printed
            // if the clamp brings it to 21 or less. A stage outside the bounds is reported and
            // skipped, and the remaining ones go on.
            if (ClampCupStage(code, s) < 0 || ClampCupStage(code, s) > last) {
                dev::PrintLine("== " + code + " stage " + std::to_string(s) + ": outside the competition's stages");
                continue;
            }
            PrintCupStage(code, s);
        }
        Day().CompetitionCode.clear();
    }
    dev::PrintMessages(run.answerer);
    return 0;
}

// Constructing this object hands over the screen's name, its usage text and the function to run;
// nothing in this namespace calls PrintCups directly.
const dev::ScreenView cups("Tpoharyf", "--code C [--stage S] | --all: one stage of a competition, or every stage of every one",
                           &PrintCups);

// Splits at commas and keeps empty parts: "a,,b" gives three entries and "a," gives two, the last
// one empty. An empty text gives no entries, so a missing option means no picks.
std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> out;
    std::string part;
    for (char c : text) {
        if (c == ',') {
            out.push_back(part);
            part.clear();
        } else {
            part += c;
        }
    }
    if (!text.empty()) out.push_back(part);
    return out;
}

// Ttslmf --code C: the competition's top scorers.
int PrintScorers(const dev::ScreenRun& run) {
    const std::string code = dev::OptionValue(run.args, "--code");
    // The mode is set only around the gathering and emptied straight after. The list is held by
    // value, so printing it does not depend on the mode.
    Game().CupTableMode = code;
    const ScorerList list = CompetitionScorers(code);
    Game().CupTableMode = "";
    list.view.heading.empty() ? dev::PrintHeading("") : dev::PrintHeading(list.view.heading);
    dev::PrintHeader(list.view.header);
    for (std::size_t r = 0; r < list.view.rows.size(); ++r) dev::PrintRow(int(r) + 1, false, list.view.rows[r].cells);
    dev::PrintLine("grid: " + std::to_string(list.visibleRows) + " rows visible, " + std::to_string(list.width) + " px wide");
    dev::PrintButtons({"zpetb b_zpet_v"});
    return 0;
}

// Shared by both group screens. `header` adds the caption row with the group's letter, which
// PrintEuropaGroups leaves out.
void PrintGroups(const GroupTablesView& v, bool header) {
    dev::PrintHeading(v.title);
    for (std::size_t k = 0; k < v.grids.size(); ++k) {
        const GroupGrid& grid = v.grids[k];
        // A hidden grid still takes its number, so "sk3" names the same grid whether or not the
        // ones before it are shown.
        if (!grid.visible) {
            dev::PrintLine("sk" + std::to_string(k + 1) + ": hidden");
            continue;
        }
        dev::PrintLine("sk" + std::to_string(k + 1) + ": group " + std::to_string(grid.group));
        if (header) dev::PrintHeader({grid.letter, "Tým", "Stát", "B", "Skóre"});
        for (int r = 0; r < 4; ++r) {
            // The first two places of a group carry the highlight colour. A yellow mark is added
            // after it, with a comma only when there is something to separate: place 1 can show
            // both, place 3 only "yellow".
            std::string marks = r < 2 ? dev::ColourMark("highlight", kGroupHighlight) : "";
            if (grid.yellow[std::size_t(r)]) marks += std::string(marks.empty() ? "" : ", ") + "yellow";
            const auto& cells = grid.rows[std::size_t(r)];
            dev::PrintRow(r + 1, false, {cells.begin(), cells.end()}, marks);
        }
    }
    dev::PrintButtons({"zpetb"});
}

// Tlmtabsf [--code rt]: the Champions League's groups, or the tournament's.
int PrintChampionsGroups(const dev::ScreenRun& run) {
    // Without --code this shows "lm". Only "rt" passes an empty second argument to
    // ChampionsGroupTables; other codes pass "I".
    const std::string code = dev::OptionValue(run.args, "--code", "lm");
    PrintGroups(ChampionsGroupTables(code, code == "rt" ? "" : "I"), true);
    return 0;
}

int PrintEuropaGroups(const dev::ScreenRun&) {
    PrintGroups(EuropaGroupTables(), false);
    return 0;
}

// Tzapsf [--slot N]: the season matches of the club in that LeagueTeams
// slot (the user's club without it), as the team screen hands it over.
int PrintClubMatches(const dev::ScreenRun& run) {
    auto& g = Game();
    // The user's slot serves as the default text for the option, so it goes through the same parse
    // and range check as a slot that was typed in.
    int slot = g.UserTeamSlot;
    if (!TryStrToInt(dev::OptionValue(run.args, "--slot", std::to_string(slot)), slot) || slot < 1 ||
        slot > g.CurrentLeague.TeamCount) {
        std::fprintf(stderr, "talvora-dev screen Tzapsf: --slot 1..%d\n", int(g.CurrentLeague.TeamCount));
        return 2;
    }
    // BuildClubMatches takes no argument and finds its club in WorkTeam, so the slot is copied
    // there first. WorkTeam is blanked once the view is built, and the printing below uses the
    // view alone.
    g.WorkTeam = g.LeagueTeams[slot];
    const ClubMatchesView v = BuildClubMatches();
    g.WorkTeam = g.BlankTeam;
    dev::PrintHeading("");
    dev::PrintHeader(v.table.header);
    for (int r = 1; r <= int(v.table.rows.size()); ++r) {
        std::string buttons;
        // These marks say, row by row, which of the two meetings can be opened. The button line at
        // the end repeats the test for the selected row only, as the screen has a single pair of
        // buttons.
        if (FirstMeetingPlayed(v, r)) buttons += "cast1b";
        if (ReturnMeetingPlayed(v, r)) buttons += std::string(buttons.empty() ? "" : " ") + "cast2b";
        dev::PrintRow(r, r == v.table.selectedRow, v.table.rows[std::size_t(r - 1)].cells, buttons);
    }
    dev::PrintLine("selected: " + std::to_string(v.table.selectedRow));
    std::vector<std::string> buttons;
    if (FirstMeetingPlayed(v, v.table.selectedRow)) buttons.push_back("cast1b");
    if (ReturnMeetingPlayed(v, v.table.selectedRow)) buttons.push_back("cast2b");
    buttons.push_back("zpetb");
    if (!IsNationalTeamSelected()) buttons.push_back("pen");
    dev::PrintButtons(buttons);
    return 0;
}

// Ttabulkyf [--country CODE]: the final tables of a country (the league's own without).
int PrintFinalTables(const dev::ScreenRun& run) {
    const std::string code = dev::OptionValue(run.args, "--country");
    // An empty code is passed on as an empty name without a lookup, which BuildFinalTables takes
    // as the league's own country.
    const FinalTablesView v = BuildFinalTables(code.empty() ? std::string() : FinalTablesCountryName(code));
    dev::PrintHeading(v.heading);
    dev::PrintLine("logo: " + v.logo);
    std::string list;
    for (std::size_t i = 0; i < v.countries.size(); ++i)
        list += (i ? ", " : "") + v.countries[i] + (int(i) == v.countryIndex ? " (selected)" : "");
    dev::PrintLine("countries: " + list);
    // Levels run 1..3 but the grids are stored from 0, so "liga1" is grids[0]. A hidden level is
    // named and skipped.
    for (int level = 1; level <= 3; ++level) {
        const FinalTableGrid& grid = v.grids[std::size_t(level - 1)];
        if (!grid.visible) {
            dev::PrintLine("liga" + std::to_string(level) + ": hidden");
            continue;
        }
        dev::PrintLine("liga" + std::to_string(level) + ":");
        TableView t;
        // The grid's caption is used twice: as the table's heading and over its middle column,
        // between the unnamed first column and the icon.
        t.heading = grid.header;
        t.header = {"", grid.header, "icon"};
        t.rows = grid.rows;
        dev::PrintTableView(t);
    }
    const int n = int(v.countries.size());
    // With no countries there is no neighbour to index, so both arrows print an empty name. The
    // arrows only report where they would lead; the country shown does not change.
    dev::PrintLine("left: " + (n ? v.countries[std::size_t(PreviousCountryIndex(v.countryIndex, n))] : std::string()));
    dev::PrintLine("right: " + (n ? v.countries[std::size_t(NextCountryIndex(v.countryIndex, n))] : std::string()));
    dev::PrintButtons({"Ssipleft", "Ssipright", "ligacb", "pokrb b_pokracovat"});
    return 0;
}

// Tnominacf --mode ""|2|m [--country C]: a nominated squad.
int PrintNomination(const dev::ScreenRun& run) {
    auto& g = Game();
    const std::string mode = dev::OptionValue(run.args, "--mode");
    const std::string code = dev::OptionValue(run.args, "--country", g.CurrentLeague.CountryCode.str());
    // A missing --mode reads as the empty string, which is one of the three accepted modes.
    // Refusing here means the game's fields are not touched by a bad call.
    if (mode != "" && mode != "2" && mode != "m") {
        std::fprintf(stderr, "talvora-dev screen Tnominacf: --mode \"\"|2|m [--country C]\n");
        return 2;
    }
    // Mode and country are put into the game state as well as passed as arguments, and both are
    // emptied once the view is built.
    g.TablesMode = mode;
    g.TournamentHostCode = code;
    const NominationView v = BuildNominationView(mode, code);
    g.TablesMode = "";
    g.TournamentHostCode = "";
    dev::PrintHeading(v.heading);
    dev::PrintLine("flag: " + v.flag + "; help: " + v.help);
    dev::PrintHeader({v.header.begin(), v.header.end()});
    // The squad's rows are read from index 1 to 25, and the first is printed as the selected one.
    for (int r = 1; r <= 25; ++r) dev::PrintRow(r, r == 1, {v.rows[std::size_t(r)].begin(), v.rows[std::size_t(r)].end()});
    dev::PrintButtons({"help", "zpetb"});
    return 0;
}

// Treppratf --pick C1,...,C10: the planner's lists with those nations chosen.
int PrintPlanner(const dev::ScreenRun& run) {
    const FriendlyPlanner planner = LoadFriendlyPlanner();
    dev::PrintHeading(kPlannerTitle);
    std::string offered;
    // Entry 0 of NationStrengths is not an offer, so the list starts at 1 and the count above it
    // is the size less one: 41 entries mean 40 offered.
    for (std::size_t i = 1; i < planner.NationStrengths.size(); ++i)
        offered += (i > 1 ? ", " : "") + planner.NationStrengths[i];
    dev::PrintLine("offered (" + std::to_string(planner.NationStrengths.size() - 1) + "): " + offered);
    const std::vector<std::string> picks = Split(dev::OptionValue(run.args, "--pick"));
    // Holds an index into the offered nations for each of the ten dates. Offers begin at 1, so 0
    // can stand for "none chosen"; an unknown code or a missing pick leaves it that way, and picks
    // after the tenth are ignored.
    std::array<int, 10> chosen{};
    for (std::size_t k = 0; k < 10 && k < picks.size(); ++k)
        for (std::size_t i = 1; i < planner.NationStrengths.size(); ++i)
            if (planner.NationStrengths[i] == picks[k]) chosen[k] = int(i);
    for (int k = 0; k < 10; ++k)
        dev::PrintRow(k + 1, false, {chosen[std::size_t(k)] ? planner.names[std::size_t(chosen[std::size_t(k)])] : ""});
    // Emptied before the plan is checked, so the codes printed at the end are the ones this call
    // wrote. That matters for a refusal, whose line also shows what was written.
    for (int k = 1; k <= 10; ++k) Game().NationalFriendlyOpponents[k] = "";
    const bool accepted = AcceptFriendlyPlan(planner, chosen);
    dev::PrintMessages(run.answerer);
    std::string codes;
    for (int k = 1; k <= 10; ++k) codes += (k > 1 ? "," : "") + Game().NationalFriendlyOpponents[k].str();
    dev::PrintLine(std::string(accepted ? "accepted: " : "refused; written: ") + codes);
    return 0;
}

// Called before the toggles and again after them, so the output shows the pool in both states. It
// only reads the pool.
void PrintPool(const NominationPool& pool) {
    dev::PrintHeader({kPoolHeader.begin(), kPoolHeader.end()});
    for (std::size_t r = 0; r < pool.rows.size(); ++r) {
        const PoolRow& row = pool.rows[r];
        // Being selected and being unavailable are independent marks, so a row can carry both,
        // separated by a comma.
        std::string marks = row.selected ? dev::ColourMark("bg", kPoolSelected) : "";
        if (row.unavailable) marks += std::string(marks.empty() ? "" : ", ") + "unavailable";
        dev::PrintRow(int(r) + 1, false, {row.cells.begin(), row.cells.end()}, marks);
    }
    std::string counters;
    for (const PoolCounter& c : PoolCounters(pool)) counters += c.caption + " " + c.value + (c.met ? " green  " : " red  ");
    dev::PrintLine("counters: " + counters);
}

// Tnompoolf [--pick auto|N1,...]: the candidates as gathered, then the rows
// toggled (auto: the squad as it came), the confirmation, NationalTeam and
// NationalSquadPool.
int PrintNominationPool(const dev::ScreenRun& run) {
    auto& g = Game();
    dev::PrintHeading("Nominace");
    // Asked before anything is gathered. When the screen would close at once, that is a normal
    // result and returns 0 without printing a pool.
    if (NominationPoolClosesItself()) {
        dev::PrintLine("closed at once (simulation)");
        return 0;
    }
    // The pool is a local object that the toggles below modify; their result reaches the game
    // through ApplyNominationPool.
    NominationPool pool = GatherNominationPool();
    dev::PrintLine("message: " + std::string(kPoolTitle) + ": " + PoolOpeningMessage());
    PrintPool(pool);
    const std::string pick = dev::OptionValue(run.args, "--pick", "auto");
    // "auto" skips the toggles and the second printing, so the squad goes to confirmation as it
    // was gathered.
    if (pick != "auto") {
        for (const std::string& n : Split(pick)) {
            int row = 0;
            // A part that is no number ends the command with 2 before the confirmation, so the
            // toggles already made are dropped with the local pool. An empty part, as in "3,,5",
            // has to parse as well.
            if (!TryStrToInt(n, row)) {
                std::fprintf(stderr, "talvora-dev screen Tnompoolf: --pick auto|N1,N2,...\n");
                return 2;
            }
            // The toggle itself happens inside this expression, so the call has to stay even if
            // the printed line is changed. A row that refuses it is reported as ignored and the
            // next one is tried.
            dev::PrintLine("toggle " + n + (TogglePoolRow(pool, row) ? "" : ": ignored"));
        }
        PrintPool(pool);
    }
    // The outcome is kept and printed after the recorded messages, so the reasons for a refusal
    // come before the word "refused".
    const bool applied = ApplyNominationPool(pool);
    dev::PrintMessages(run.answerer);
    dev::PrintLine(applied ? "applied" : "refused");
    dev::PrintLine("NationalTeam:");
    // Both lists are read from the game after the confirmation and printed even when it was
    // refused, so they show what the game holds at that point. Slots run from 1 to 25, and
    // unfilled ones are printed too.
    for (int s = 1; s <= 25; ++s) {
        const Thrac& p = g.NationalTeam.Players[s];
        dev::PrintRow(s, false, {p.Name.str(), p.Position.str(), std::to_string(int(p.FS)), std::to_string(int(p.TS)),
                                 std::to_string(int(p.Form))});
    }
    dev::PrintLine("NationalSquadPool:");
    for (int s = 1; s <= 25; ++s) {
        const TNationalPoolEntry& e = g.NationalSquadPool[s];
        dev::PrintRow(s, false, {e.Name.str(), e.Position.str(), e.ClubKey.str(), e.ClubName.str(), e.LeagueKey.str(),
                                 std::to_string(int(e.Level)), std::to_string(int(e.SquadSlot))});
    }
    return 0;
}

// These objects tie each screen name to its function and usage text. They stand after the
// functions because they take their addresses.
const dev::ScreenView scorers("Ttslmf", "--code rt|lm|np|pu: the competition's top scorers", &PrintScorers);
const dev::ScreenView championsGroups("Tlmtabsf", "[--code rt]: the Champions League's groups (the tournament's with rt)",
                                      &PrintChampionsGroups);
const dev::ScreenView europaGroups("Tputabsf", ": the Europa League's twelve groups", &PrintEuropaGroups);
const dev::ScreenView clubMatches("Tzapsf", "[--slot N]: a club's season matches (the user's club without --slot)",
                                  &PrintClubMatches);
const dev::ScreenView finalTables("Ttabulkyf", "[--country CODE]: the final tables of a country", &PrintFinalTables);
const dev::ScreenView nomination("Tnominacf", "--mode \"\"|2|m [--country C]: a nominated national squad",
                                 &PrintNomination);
const dev::ScreenView planner("Treppratf", "--pick C1,...,C10: the friendlies planner's check of ten nations",
                              &PrintPlanner);
const dev::ScreenView pool("Tnompoolf", "[--pick auto|N1,...]: the nomination pool, toggles and the confirmation",
                           &PrintNominationPool);

// The usage text begins with a colon because this screen takes no options; the others put their
// options in front of it.
const dev::ScreenView calendar("Trozpisf", ": the season calendar, the current day selected", &PrintCalendar);

}  // namespace
