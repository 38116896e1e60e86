// The main menu's commands: the picture menu's dispatch and the commands
// with logic of their own (my team, stadium, domestic market, friendlies,
// the next opponent's squad, save, quit and Continue).
#include <string>

#include "dayengine/daystep.h"
#include "dayengine/world_access.h"
#include "platform/core/asker.h"
#include "platform/core/errors.h"
#include "platform/core/text.h"
#include "shell/continue.h"
#include "shell/mainmenu.h"
#include "squad/teamscreen.h"
#include "world/fingerprint.h"
#include "world/gamestate.h"
#include "world/lookup.h"
#include "world/names_format.h"
#include "world/rules.h"
#include "world/savegame.h"
#include "world/teamcache.h"

namespace tlv {

// The mode strings of the screens that are not game-state tables. The
// formation mode is the squad screens' own: the team screen reads "show"
// from it (a national coach only looking at his squad).
std::string& FormationMode() { return SquadScreens().FormationMode; }

namespace {

// A refusal: the message with the single button "OK"; the command stops.
void Refuse(const std::string& title, const std::string& text) {
    // Does not return: the throw unwinds through the calling command, so its remaining lines are
    // skipped. Commands refuse before they set a mode field, because the line that resets the mode
    // would be skipped too.
    ShowGameMessage(title, text, {"OK"});
    throw SilentAbort{};
}

std::string Money(int64_t amount) { return FormatThousands(std::to_string(amount)) + "€"; }

// Calling an empty std::function throws std::bad_function_call, so a service that was not
// installed is passed over here.
void Hook(const std::function<void()>& f) {
    if (f) f();
}

// A competition screen on a stage: the cup screen reads the code and stage.
void CupScreen(const char* code, int stage) {
    // OpenScreen takes just the screen's name, so the code and stage travel through shared state.
    // They are reset after it returns, so that the next screen does not find the last cup's
    // values.
    GameState& g = Game();
    Day().CompetitionCode = code;
    g.CupScreenStage = stage;
    OpenScreen("Tpoharyf");
    g.CupScreenStage = 0;
    Day().CompetitionCode.clear();
}

void LeagueStatistic(const char* title, const char* mode) {
    GameState& g = Game();
    // The check comes before MarketMode is set. Round 1 is refused and round 2 is the first that
    // opens the table.
    if (g.LeagueRound <= 1) Refuse(title, "Liga ještě nebyla rozehrána.");
    g.MarketMode = mode;
    OpenScreen("Ttabf");
    g.MarketMode = "";
}

}  // namespace

// Call it first in a command: for a national coach it throws, so no state has been changed by
// then.
void RefuseForNationalTeam() {
    if (IsNationalTeamSelected()) Refuse("Nedostupná funkce", "Jako trenér reprezentace nemáte do této sekce přístup");
}

void MyTeamCommand() {
    GameState& g = Game();
    auto& v = MainMenu();
    if (IsNationalTeamSelected()) {
        g.TeamScreenMode = "vastym";
        FormationMode() = "show";
        // The squad screen works on WorkTeam, a copy of the chosen team. Changes made there reach
        // the game through the assignments after OpenScreen.
        g.WorkTeam = g.NationalTeam;
        g.TeamScreenLeague = "rep";
        OpenScreen("Tsestf");
        g.NationalTeam = g.WorkTeam;
        // Slot 0 receives the same team as the stored one, here and in the club branch; keep the
        // two assignments together.
        g.LeagueTeams[0] = g.WorkTeam;
        g.TeamScreenMode = "";
        FormationMode().clear();
    } else {
        g.TeamScreenMode = "vastym";
        g.WorkTeam = g.LeagueTeams[g.UserTeamSlot];
        g.TeamScreenLeague = g.CurrentLeague.Key.str();
        OpenScreen("Tsestf");
        // The money label shows the club's money before the copy back; it
        // catches up at the next refresh.
        v.MoneyText = Money(g.LeagueTeams[g.UserTeamSlot].Money);
        g.LeagueTeams[g.UserTeamSlot] = g.WorkTeam;
        g.LeagueTeams[0] = g.WorkTeam;
        g.TeamScreenMode = "";
    }
    ShowLineupPanel();
}

void StadiumCommand() {
    RefuseForNationalTeam();
    GameState& g = Game();
    auto& v = MainMenu();
    OpenScreen("Tstadionf");
    // Taken after the screen has closed, so both labels show the money and capacity it left
    // behind.
    const Ttym& club = g.LeagueTeams[g.UserTeamSlot];
    v.MoneyText = Money(club.Money);
    v.StadiumText = std::to_string(club.Capacity) + " " + "míst";
    // Goals are checked during a scenario while Continue is still enabled. ContinueCommand
    // disables it once the scenario's season end has failed, so a lost scenario is not evaluated
    // again here.
    if (g.ScenarioState.Active && v.ContinueEnabled && MainMenuServices().evaluateStadiumGoals)
        MainMenuServices().evaluateStadiumGoals();
}

int BuildDomesticMarket() {
    GameState& g = Game();
    int count = 0;
    // Clears up to the first entry with ClubSlot 0. That is enough because the list is filled
    // without gaps from 1 and club slots start at 1, so 0 can mark the end.
    for (int k = 1; k <= 200 && g.DomesticMarket[k].ClubSlot != 0; ++k) g.DomesticMarket[k] = TDomesticOffer{};
    // Up to 24 clubs with 10 sale entries each could offer more than the
    // list's 200 places: the list stops when it is full.
    for (int c = 1; c <= int(g.CurrentLeague.TeamCount) && c <= 24 && count < 200; ++c) {
        const Ttym& club = g.LeagueTeams[c];
        for (int k = 1; k <= 10 && count < 200; ++k) {
            const TTransferNegotiation& e = club.SaleList[k];
            // Status 0 ends a club's sale list; entries behind it are not looked at. A league key
            // with an asterisk skips just that one entry and takes no place in the count.
            if (e.Status == 0) break;
            if (e.League.str().find('*') != std::string::npos) continue;
            ++count;
            // The offer holds positions, not copies: the club's place in LeagueTeams, the entry's
            // place in its SaleList and the player's slot. It fits the teams as they stand now,
            // which is why the market is rebuilt before it is opened.
            g.DomesticMarket[count].ClubSlot = c;
            g.DomesticMarket[count].SaleIndex = k;
            g.DomesticMarket[count].PlayerSlot = FindPlayerSlot(club, e.Player.str());
        }
    }
    g.DomesticMarketCount = count;
    return count;
}

void DomesticMarketCommand() {
    RefuseForNationalTeam();
    if (BuildDomesticMarket() > 0) OpenScreen("Ttrhf");
    else ShowGameMessage("Domácí trh hráčů", "Trh je prázdný.", {"OK"});
}

void FriendliesCommand() {
    RefuseForNationalTeam();
    GameState& g = Game();
    // Same pattern as the team screen: work on the copy, then store it in the user's slot and in
    // slot 0.
    g.WorkTeam = g.LeagueTeams[g.UserTeamSlot];
    OpenScreen("Tpratelf");
    g.LeagueTeams[g.UserTeamSlot] = g.WorkTeam;
    g.LeagueTeams[0] = g.WorkTeam;
    // Comes after the club is stored and before NextMatchInfo is read. If no opponent is named,
    // the labels stay as this call left them.
    ShowNextMatch();
    auto& v = MainMenu();
    const TNextMatchInfo& n = NextMatchInfo();
    if (!n.Opponent.empty()) {
        v.Opponent = AnsiUpper(n.Opponent.str());
        v.OpponentDetails = n.Competition.str();
        // The kit as the main menu's refresh finds it (the kits' folder of the
        // pictures, not the save's copy of the path).
        SetOpponentKit(v, n.Opponent.str());
        // The venue is appended to the competition: "A" with venue "B" gives "A, B", and without a
        // venue just "A".
        if (!n.Venue.empty()) v.OpponentDetails += ", " + n.Venue.str();
    }
}

void OpponentSquadCommand() {
    GameState& g = Game();
    auto& v = MainMenu();
    // Leaves without a message, unlike Refuse: a national coach or an empty opponent label makes
    // the click do nothing.
    if (IsNationalTeamSelected() || v.Opponent.empty()) throw SilentAbort{};
    std::string leagueKey, clubKey;
    // The stored name is preferred because the label may be in capitals, as FriendliesCommand
    // writes it; the label is the fallback. The two keys come back through the references and
    // choose between the three cases below.
    FindTeamByName(NextMatchInfo().Opponent.str().empty() ? v.Opponent : NextMatchInfo().Opponent.str(), leagueKey, clubKey);
    if (!leagueKey.empty() && leagueKey == g.CurrentLeague.Key.str()) {
        const int slot = LeagueTeamIndex(clubKey);
        g.TeamScreenMode = "jinytym";
        g.WorkTeam = g.LeagueTeams[slot];
        g.TeamScreenLeague = leagueKey;
        OpenScreen("Tsestf");
        v.MoneyText = Money(g.LeagueTeams[g.UserTeamSlot].Money);
        g.TeamScreenMode = "";
        // A club of the current league is stored back to its own slot, so changes made on the
        // screen last. A club from elsewhere is shown from WorkTeam and then dropped.
        g.LeagueTeams[slot] = g.WorkTeam;
        g.WorkTeam = g.BlankTeam;
    } else if (!clubKey.empty()) {
        g.TeamScreenMode = "jinytymv";
        GetTeam(clubKey, g.WorkTeam);
        const int li = LeagueIndexByKey(leagueKey);
        // The last entry of Leagues has no level of its own used here. With a length of 12,
        // indexes 1 to 10 take the league's EconomyLevel, while 11, or an index below 1, falls
        // back to the club's own Level.
        const bool others = li == g.Leagues.length() - 1;
        // Prices at the money level of the club's league (the cached club keeps its values).
        const int level = li >= 1 && li < g.Leagues.length() && !others ? int(g.Leagues[li].EconomyLevel) : int(g.WorkTeam.Level);
        for (int s = 1; s <= 30; ++s) {
            Thrac& p = g.WorkTeam.Players[s];
            // Slots without a name are empty and skipped. The new prices go into WorkTeam, which
            // is blanked after the screen closes.
            if (!p.Name.empty()) p.Value = PlayerPrice(int(p.FS), int(p.TS), level, 1);
        }
        g.TeamScreenLeague = leagueKey;
        OpenScreen("Tsestf");
        v.MoneyText = Money(g.LeagueTeams[g.UserTeamSlot].Money);
        g.TeamScreenMode = "";
        g.WorkTeam = g.BlankTeam;
    } else {
        ShowGameMessage("Příští soupeř", "U tohoto týmu není k dispozici soupiska.", {"OK"});
    }
}

void SaveCommand() {
    GameState& g = Game();
    auto& h = MainMenuServices();
    SaveFolder();
    // Each return or throw written below calls endPopup by hand, so a new early exit has to do the
    // same.
    Hook(h.beginPopup);
    // A name typed without an extension gets the saves' own, so the load
    // dialog lists it.
    const std::string path = WithSaveExtension(h.chooseSaveFile ? h.chooseSaveFile() : std::string());
    if (path.empty()) {
        Hook(h.endPopup);
        return;
    }
    // The guard is recomputed from the code and compared before SaveGame, so a mismatch leaves the
    // chosen file unwritten. The throw also passes through ConfirmQuit when it asked for the save,
    // and the game then stays open.
    if (g.UpdateCodeGuard != UpdateCodeGuardOf(g.UpdateCode)) {
        ShowGameMessage("Manipulace s kódem updatu", "Byla detekována změna ochranného kódu updatu. Hru nebude možné uložit.",
                        {"OK"});
        Hook(h.endPopup);
        throw SilentAbort{};
    }
    SaveGame(path);
    Hook(h.endPopup);
}

void ConfirmQuit() {
    // Just the answer "Ano" goes on; another result counts as no.
    if (ShowGameMessage("Ukončit hru", "Opravdu chcete ukončit hru?", {"Ano", "Ne"}) != "Ano") return;
    if (ShowGameMessage("Uložení hry", "Chcete hru před ukončením uložit?", {"Ano", "Ne"}) == "Ano") SaveCommand();
    auto& h = MainMenuServices();
    Hook(h.stopTicker);
    // Both flags are set before quitProgram, so whatever it triggers finds them already true.
    MainMenu().MenuMayClose = true;
    Game().GameReady = true;
    Hook(h.quitProgram);
}

// Gathers the game's state and a set of callbacks and hands both to RunContinue, which decides
// which of them run and in what order. A new step needs its callback set here before that call.
void ContinueCommand() {
    GameState& g = Game();
    auto& v = MainMenu();
    auto& h = MainMenuServices();
    ContinueInput in;
    in.scenarioActive = g.ScenarioState.Active;
    in.nextRoundCaption = v.NextRound;
    in.tomorrowCode = g.TomorrowCode.str();
    in.tournamentCode = g.TournamentCode.str();
    in.tournamentStage = int(g.TournamentStage);
    in.season = int(g.Career.Season);
    // Tells RunContinue whether the tournament hook is installed, since the function copied into
    // the services below may be empty.
    in.tournamentDayInstalled = bool(h.playTournamentDay);
    ContinueServices s;
    s.scenarioSeasonEndFails = [&h, &v] {
        // A missing hook counts as not failed. A failure turns Continue off as a side effect of
        // the question.
        const bool failed = h.scenarioSeasonEndFails && h.scenarioSeasonEndFails();
        if (failed) v.ContinueEnabled = false;
        return failed;
    };
    s.clearNews = [&g, &v] {
        // News lines are counted from 1, so kNewsLines itself is the last index cleared.
        for (int k = 1; k <= kNewsLines; ++k) g.NewsLines[k] = "";
        v.NoNewsVisible = false;
    };
    s.stopTicker = [&h, &v] {
        v.TickerActive = false;
        Hook(h.stopTicker);
    };
    s.playTournamentDay = h.playTournamentDay;
    s.runSeasonTransition = h.runSeasonTransition;
    s.advanceDay = [] { AdvanceDay(); };
    s.refreshMainMenu = [] { RefreshMainMenu(); };
    s.saveRoundAutosave = [] { Autosave(AutosaveRound, true); };
    s.showCareer = [] { OpenScreen("Tkarf"); };
    s.confirmQuit = [] { ConfirmQuit(); };
    s.updateNationalMenuPictures = [&g] {
        MainPictureMenu().UpdateNationalMenuPictures(g.NominationDue, g.TournamentNominated, g.TournamentCode.str());
    };
    s.setDayCode = [&g](const std::string& c) { g.DayCode = c; };
    s.autosaveEachRound = g.GameOptions.SettingAutosaveEachRound;
    RunContinue(in, s);
    Hook(h.redraw);
}

void MenuItemClick(int tag) {
    GameState& g = Game();
    // A tag is ten times the column plus the row, so 23 is the third item of the second column.
    // Top items and tags 62 to 64 lie outside this range and skip the collapse.
    if (tag >= 11 && tag <= 61) {
        MainPictureMenu().CollapseMenu();
        // The closed column is drawn at once: a popup or message of the
        // command opens over the menu, not over the column it came from.
        Hook(MainMenuServices().redraw);
    }
    switch (tag) {
        case 11: OpenScreen("Tsettingsf"); break;
        case 12: OpenScreen("Tcredsf"); break;
        case 13: SaveCommand(); break;
        case 14: ConfirmQuit(); break;
        case 21: MyTeamCommand(); break;
        case 22:
            g.TeamPickerMode = "sest";
            OpenScreen("Tvybligf");
            g.TeamPickerMode = "";
            // The label is rewritten from the club's record, because the club's money may differ
            // once the screen has closed.
            MainMenu().MoneyText = Money(g.LeagueTeams[g.UserTeamSlot].Money);
            break;
        case 23: StadiumCommand(); break;
        case 24: DomesticMarketCommand(); break;
        case 25:
            RefuseForNationalTeam();
            // The same screen serves both markets: "e" selects the foreign one, and
            // DomesticMarketCommand opens it without setting a mode. The first entry alone decides
            // whether the list is empty.
            g.MarketMode = "e";
            if (!g.ForeignMarket[1].PlayerName.empty()) OpenScreen("Ttrhf");
            else ShowGameMessage("Světový trh hráčů", "Trh je prázdný.", {"OK"});
            g.MarketMode = "";
            break;
        case 26: OpenScreen("Tvyhlf"); break;
        case 27: OpenScreen("Tkarf"); break;
        case 31: LeagueStatistic("Tabulka týmů", "tymu"); break;
        case 32: LeagueStatistic("Nejlepší střelci", "strelcu"); break;
        case 33: LeagueStatistic("Nejlepší brankáři", "brankaru"); break;
        case 34: LeagueStatistic("Nejvyšší známky", "znamky"); break;
        case 35:
            // Rounds up to 5 are refused; the page opens from round 6.
            if (g.LeagueRound <= 5) Refuse("All-Stars ligy", "Tato statistika je přístupná až po 5. ligovém kole.");
            FormationMode() = "alls";  // left set afterwards
            OpenScreen("Trozestf");
            break;
        case 36: OpenScreen("Tprestf"); break;
        case 37:
            if (g.LeagueRound <= 5) Refuse("Návštěvnost", "Tato statistika je přístupná až po 5. ligovém kole.");
            OpenScreen("Tnavf");
            break;
        case 41:
            g.TablesMode = "liga";
            OpenScreen("Trozlosf");
            g.TablesMode = "";
            break;
        case 42:
            // An installed programme hook replaces the standard screen.
            if (MainMenuServices().openProgramme) MainMenuServices().openProgramme();
            else OpenScreen("Trozpisf");
            break;
        case 43: FriendliesCommand(); break;
        case 51: CupScreen("np", int(g.NationalCupRound)); break;
        case 52: CupScreen("lm", int(g.ChampionsLeagueStage)); break;
        case 53: CupScreen("pu", int(g.EuropaLeagueStage)); break;
        case 54: CupScreen("sp", int(g.SuperCupStage)); break;
        case 55:
            if (!g.CurrentLeague.UpperLeague.empty()) Refuse("Pohár TLV", "O tento pohár se hraje pouze v první lize.");
            // Opens when the round counter has passed the last round: in a league of 30 rounds, at
            // 31. A league with an upper league above it has already been refused.
            if (g.LeagueRound <= g.CurrentLeague.rounds())
                Refuse("Pohár TLV", "Liga ještě nebyla dohrána, toto menu tedy ještě není přístupné.");
            CupScreen("ptlv", int(g.OwnCupStage));
            break;
        case 61:
            g.TablesMode = "repr";
            OpenScreen("Trozlosf");
            g.TablesMode = "";
            break;
        case 62:
            // Without a due nomination the click does nothing, which matches the "nic" picture the
            // item then shows.
            if (g.NominationDue) OpenScreen("Tnominacf");
            break;
        case 63:
            if (g.TournamentNominated) {
                g.TablesMode = "2";
                OpenScreen("Tnominacf");
                g.TablesMode = "";
            }
            break;
        case 64:
            // The letter m in the code marks the finals, the same test that
            // UpdateNationalMenuPictures uses to choose this item's picture.
            if (g.TournamentCode.str().find('m') != std::string::npos) CupScreen("rt", int(g.TournamentStage));
            break;
        default: break;  // the top items do nothing
    }
}

}  // namespace tlv
