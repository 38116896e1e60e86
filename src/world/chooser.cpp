/*
 * Runs the club picker without drawing it: the state held here describes rows, list and buttons,
 * and the functions change it on clicks. TeamPickerMode decides the purpose: "sest" to look at
 * squads, "prat" to answer a friendly offer, otherwise a new game. ChooserShow resets the state,
 * builds the country rows and preselects a league; a league click refills Items through
 * ChooserRefreshList, and a club click sets ItemIndex. ChooserShowSquad and ChooserOk then turn
 * that list position back into a club, so the order of Items matters to them.
 */
#include "world/chooser.h"

#include <algorithm>

#include "platform/core/asker.h"
#include "platform/core/text.h"
#include "world/scenario.h"
#include "world/datafile.h"
#include "world/friendlyoffer.h"
#include "world/gamestate.h"
#include "world/lookup.h"
#include "world/national.h"
#include "world/newgame.h"
#include "world/rules.h"
#include "world/scrambled.h"
#include "world/teamcache.h"

namespace tlv {

ChooserState& Chooser() {
    static ChooserState s;
    return s;
}

namespace {

std::string Mode() { return Game().TeamPickerMode.str(); }

// 18 is the height of one list row; the list is kept at least kChooserListHeight high and gets a
// scroll bar beyond that.
void SetListHeight(int n) {
    auto& c = Chooser();
    c.ListHeight = std::max(kChooserListHeight, 18 * n);
    c.ListScrollBar = c.ListHeight > kChooserListHeight;
}

void BuildRows() {
    auto& S = Game();
    auto& c = Chooser();
    const std::string mode = Mode();
    const bool other = mode == "sest" || mode == "prat";
    c.Rows.assign(1, ChooserRow{});
    c.RowCount = 0;
    // A new row starts where the country code changes, so a country's leagues must be neighbours
    // in Leagues. The last league gets no country row.
    for (int l = 1; l <= S.LeagueCount - 1; ++l) {
        if (l == 1 || S.Leagues[l].CountryCode.str() != S.Leagues[l - 1].CountryCode.str()) {
            ChooserRow r;
            r.Country.Name = S.Leagues[l].CountryName.str();
            r.Country.Code = S.Leagues[l].CountryCode.str();
            r.Country.LeagueCount = 1;
            c.Rows.push_back(r);
            ++c.RowCount;
        } else {
            ++c.Rows.back().Country.LeagueCount;
        }
    }
    if (other) {
        ChooserRow r;
        r.Country.Name = "Ostatní týmy";
        r.Country.Code = "evropa";
        r.Country.LeagueCount = 0;
        c.Rows.push_back(r);
        ++c.RowCount;
    }
    c.ScrollVisible = c.RowCount > kChooserVisibleRows;
    c.ScrollMax = c.ScrollVisible ? c.RowCount - kChooserVisibleRows + 1 : 1;
    c.ScrollPosition = 1;
    const int jine = LeagueIndexByKey("jine");
    for (int i = 1; i <= c.RowCount; ++i) {
        ChooserRow& r = c.Rows[std::size_t(i)];
        const bool others = r.Country.Code.str() == "evropa";
        const int n = r.Country.LeagueCount;
        r.FlagEntry = others ? "fl_evropa.jpg" : r.Country.Code.str() + ".gif";
        r.Yellow = other && r.Country.Code.str() == S.CurrentLeague.CountryCode.str();
        r.Buttons[0].Left = 176;
        // One width on every row: on the other-teams row a wider first button
        // ran under the second ("Svět"), leaving a cut "Evropa" showing.
        r.Buttons[0].Width = 61;
        r.Buttons[1].Left = 237;
        r.Buttons[1].Width = 58;
        r.Buttons[2].Left = 295;
        r.Buttons[2].Width = 58;
        // Tag is the league index the click passes on: row "cze" asks for "cze1", "cze2" and
        // "cze3". The other-teams row gives all three buttons the same index, so the button number
        // has to tell its regions apart.
        for (int b = 0; b < 3; ++b)
            r.Buttons[b].Tag = others ? jine : LeagueIndexByKey(r.Country.Code.str() + std::to_string(b + 1));
        r.Buttons[0].Picture = others ? "evropa.png" : "1liga.png";
        r.Buttons[0].HoverPicture = others ? "evropa_over.png" : "1liga_over.png";
        if (others) {
            r.Buttons[1].Picture = "svet.png";
            r.Buttons[1].HoverPicture = "svet_over.png";
        } else if (n >= 2) {
            r.Buttons[1].Picture = "2liga.png";
            r.Buttons[1].HoverPicture = "2liga_over.png";
        } else {
            r.Buttons[1].Picture = "liga.png";
            r.Buttons[1].HoverPicture = "1liga_over.png";
        }
        r.Buttons[2].Picture = n >= 3 ? "3liga.png" : "liga.png";
        r.Buttons[2].HoverPicture = n >= 3 ? "3liga_over.png" : "1liga_over.png";
        // A button needs a league that was found. The second is also enabled on the other-teams
        // row although its LeagueCount is 0, which keeps the third off there.
        r.Buttons[0].Enabled = r.Buttons[0].Tag > 0;
        r.Buttons[1].Enabled = (n >= 2 || others) && r.Buttons[1].Tag > 0;
        r.Buttons[2].Enabled = n >= 3 && r.Buttons[2].Tag > 0;
    }
    ChooserScroll(1);
}

// The clubs of a league's team list, full names, leaving out the user's club
// when it is listed (unless the national team is managed).
void ListLeague(int league) {
    auto& S = Game();
    auto& c = Chooser();
    const Tliga& l = S.Leagues[league];
    // LeagueTeams is consulted for the user's key just while a game runs and the slot is in 1..25;
    // otherwise nobody is left out.
    const bool haveUser = S.UserTeamSlot >= 1 && S.UserTeamSlot <= 25 && S.GameInProgress;
    const std::string userKey = haveUser ? S.LeagueTeams[S.UserTeamSlot].Key.str() : std::string();
    for (int e = 1; e <= l.TeamCount; ++e) {
        // Leaving a club out moves the later ones up a row, so list positions and Teams indices
        // then differ.
        if (!userKey.empty() && !IsNationalTeamSelected() && l.Teams[e].Key.str() == userKey) continue;
        c.Items.push_back(l.Teams[e].Name.str());
    }
    c.Caption = l.Name.str();
}

}  // namespace

void ChooserScroll(int position) {
    auto& c = Chooser();
    c.ScrollPosition = std::clamp(position, 1, std::max(1, c.ScrollMax));
    for (int i = 1; i <= c.RowCount; ++i) {
        ChooserRow& r = c.Rows[std::size_t(i)];
        r.Visible = i >= c.ScrollPosition && i <= c.ScrollPosition + kChooserVisibleRows - 1;
        // Rows are 24 high: with position 3, row 5 lies at 2 * 24 + 12 = 60.
        r.Top = (i - c.ScrollPosition) * 24 + 12;
    }
}

void ChooserWheel(int direction) {
    auto& c = Chooser();
    int p = c.ScrollPosition + (direction > 0 ? 2 : -2);
    p = std::clamp(p, 1, std::max(1, c.ScrollMax));
    ChooserScroll(p);
}

void ChooserRefreshList() {
    auto& S = Game();
    auto& c = Chooser();
    c.RecentListShown = false;
    if (c.PickedLeague <= 0) return;
    const int jine = LeagueIndexByKey("jine");
    // A second click on the shown league changes nothing, except on the other-teams league, where
    // the two regions share one index.
    if (c.PickedLeague == c.SelectedLeague && !(c.PickedLeague == jine && c.PickedRegion != c.ShownRegion)) return;
    c.Caption.clear();
    c.SelectedLeague = c.PickedLeague;
    c.Items.clear();
    const Tliga& l = S.Leagues[c.SelectedLeague];
    if (Mode() == "sest" && l.Name.str() == S.CurrentLeague.Name.str()) {
        // Listed from LeagueTeams in slot order, without the user's club unless a national team is
        // managed; ChooserShowSquad relies on this order to get from the row to the slot.
        for (int i = 1; i <= S.CurrentLeague.TeamCount; ++i) {
            if (i == S.UserTeamSlot && !IsNationalTeamSelected()) continue;
            c.Items.push_back(S.LeagueTeams[i].Name.str());
        }
        c.Caption = l.Name.str();
    } else if (c.SelectedLeague != jine) {
        ListLeague(c.SelectedLeague);
    } else {
        c.ShownRegion = c.PickedRegion;
        const DataFile oet = DataFile::Read("update\\data\\oet.tlv");
        for (int e = 1; e <= l.TeamCount; ++e) {
            const std::string code = l.Teams[e].CountryCode.str();
            const bool european = std::find(oet.Lines.begin(), oet.Lines.end(), code) != oet.Lines.end();
            // Button 1 keeps the clubs whose country code stands in oet.tlv, button 2 those whose
            // code does not.
            if (european == (c.ShownRegion == 1)) c.Items.push_back(l.Teams[e].Name.str());
        }
        c.Caption = c.ShownRegion == 1 ? "Evropské týmy" : "Zbytek světa";
    }
    c.ItemIndex = c.Items.empty() ? -1 : 0;
    SetListHeight(int(c.Items.size()));
}

void ChooserLeagueClick(int tag, int buttonNumber) {
    auto& c = Chooser();
    if (tag <= 0) return;  // a button of a league that does not exist
    c.PickedLeague = tag;
    c.PickedRegion = buttonNumber;
    ChooserRefreshList();
}

void ChooserClubClick(int row) {
    auto& c = Chooser();
    if (row >= 0 && row < int(c.Items.size())) c.ItemIndex = row;
    // A locked row wins over every click, which keeps a scenario's club chosen.
    if (c.LockedRow >= 0) c.ItemIndex = c.LockedRow;
}

namespace {

// The recent clubs list of mode "sest", without the user's club.
void ListRecentTeams() {
    auto& S = Game();
    auto& c = Chooser();
    auto& recent = S.RecentTeams;
    const std::string userKey = S.LeagueTeams[S.UserTeamSlot].Key.str();
    // Takes the user's club out of RecentTeams itself, not just out of the list, so that row i
    // stays the entry i that ChooserShowSquad looks up.
    for (int i = 0; i < recent.length(); ++i)
        if (recent[i].str() == userKey) {
            for (int k = i; k + 1 < recent.length(); ++k) recent[k] = recent[k + 1];
            recent.setLength(recent.length() - 1);
            break;
        }
    if (recent.length() == 0) return;
    c.RecentListShown = true;
    c.Items.clear();
    c.Caption = "Naposled zobrazené týmy";
    c.ListScrollBar = false;
    for (int i = 0; i < recent.length(); ++i) {
        Ttym t;
        GetTeam(recent[i].str(), t);
        // The cut applies to the club part before the country is added, so a long club name cannot
        // push the country out.
        c.Items.push_back(Utf8Left(t.ShortName.str() + " (", 27) + NationalityNameOrCode(t.CountryCode.str(), false) + ")");
    }
    c.ListHeight = std::max(kChooserListHeight, 18 * recent.length());
}

// Re-prices every player of a club shown from another league.
void Reprice(Ttym& t, int level) {
    for (int j = 1; j <= 30; ++j) {
        Thrac& p = t.Players[j];
        if (!p.Name.empty()) p.Value = PlayerPrice(p.FS, p.TS, level, 1);
    }
}

void OpenTeamScreen() {
    auto& S = Game();
    // The caller sets WorkTeam, TeamScreenMode and TeamScreenLeague first; the mode is emptied
    // once OpenScreen returns.
    OpenScreen("Tsestf");
    S.TeamScreenMode = "";
}

}  // namespace

// Sets the defaults of a new-game picker, applies a scenario if one is chosen, and then branches:
// "sest" and "prat" rearrange the buttons and return, otherwise a default league is listed unless
// the scenario fixed one.
void ChooserShow() {
    auto& S = Game();
    auto& c = Chooser();
    const std::string mode = Mode();
    c.RecentListShown = false;
    c.PickerMayClose = false;
    c.OkVisible = true;
    c.SquadVisible = true;
    c.OkLeft = 38;
    c.SquadLeft = 151;
    c.BackLeft = 263;
    c.SquadPicture = "b_sestava_v.gif";
    c.SquadHoverPicture = "b_sestava_v_over.gif";
    c.SelectedLeague = 0;
    c.PickedLeague = 0;
    c.Items.clear();
    c.ItemIndex = -1;
    c.Caption.clear();
    c.LockedRow = -1;
    BuildRows();

    int scenarioLeague = 0;
    if (S.ScenarioNumber > 0) {
        const std::string path = ScenarioFilePath(S.ScenarioNumber);
        ScenarioPreset().leagueKey.clear();
        ScenarioPreset().teamKey.clear();
        if (!path.empty()) {
            ScrambledFileReader f(path);
            for (int k = 0; k < 3; ++k) f.ReadLine();
            ScenarioPreset().leagueKey = Utf8Left(f.ReadLine(), 20);
            ScenarioPreset().teamKey = Utf8Left(f.ReadLine(), 20);
        } else {
            throw IoError("Scenar " + std::to_string(int(S.ScenarioNumber)) + " neexistuje");
        }
        const std::string lk = ScenarioPreset().leagueKey, tk = ScenarioPreset().teamKey;
        // scenarioLeague stays 0 when the scenario gives no league, which lets the default league
        // be chosen at the end.
        if (ScenarioValueGiven(lk) && (scenarioLeague = LeagueIndexByKey(lk)) > 0) {
            c.PickedLeague = scenarioLeague;
            ChooserRefreshList();
            for (int i = 1; i <= c.RowCount; ++i)
                for (auto& b : c.Rows[std::size_t(i)].Buttons)
                    if (b.Tag != scenarioLeague) b.Enabled = false;
            if (ScenarioValueGiven(tk)) {
                const int e = TeamEntryInLeague(S.Leagues[scenarioLeague].Key.str(), tk);
                if (e > 0) {
                    // Entries count from 1, list rows from 0. The lock holds until ChooserShow
                    // resets it.
                    c.ItemIndex = e - 1;
                    c.LockedRow = e - 1;
                    c.SquadVisible = false;
                }
            }
        }
    }

    if (mode == "sest" || mode == "prat") {
        if (mode == "sest") {
            c.OkVisible = false;
            c.SquadPicture = "b_vybrat_v.gif";
            c.SquadHoverPicture = "b_vybrat_v_over.gif";
            c.SquadLeft = 71;
            c.BackLeft = 223;
        } else {
            c.SquadVisible = false;
            c.OkLeft = 151;
            c.BackLeft = 263;
        }
        // 0 forces the next league click to fill the list, which matters while the recent clubs
        // are shown instead of a league.
        c.SelectedLeague = 0;
        c.PickedLeague = LeagueIndexByKey(S.CurrentLeague.Key.str());
        if (mode == "sest" && S.RecentTeams.length() > 0) {
            ListRecentTeams();
        } else {
            ChooserRefreshList();
        }
        c.ItemIndex = c.Items.empty() ? -1 : 0;
        int r = 0, rows = 0;
        for (int l = 1; l <= S.LeagueCount - 1; ++l) {
            if (l == 1 || S.Leagues[l].CountryCode.str() != S.Leagues[l - 1].CountryCode.str()) ++rows;
            if (r == 0 && S.Leagues[l].CountryCode.str() == S.CurrentLeague.CountryCode.str()) r = rows;
        }
        // Brings the played country's row to about the middle: row 20 of 40 gives position 12, so
        // it appears ninth.
        ChooserScroll(std::max(1, std::min(r - 8, c.RowCount - 15)));
        return;
    }
    if (S.ScenarioNumber > 0 && scenarioLeague > 0) return;
    // Without "cze1" the first league is offered; with no leagues at all the list stays empty.
    int league = LeagueIndexByKey("cze1");
    if (league <= 0) league = 1;
    if (league > S.LeagueCount) return;
    c.PickedLeague = league;
    c.SelectedLeague = league;
    c.Items.clear();
    const Tliga& l = S.Leagues[league];
    for (int e = 1; e <= l.TeamCount; ++e) c.Items.push_back(l.Teams[e].Name.str());
    c.ItemIndex = c.Items.empty() ? -1 : 0;
    c.Caption = l.Name.str();
    SetListHeight(int(c.Items.size()));
}

void ChooserShowSquad() {
    auto& S = Game();
    auto& c = Chooser();
    if (c.ItemIndex < 0) return;
    const std::string mode = Mode();
    if (c.RecentListShown) {
        if (c.ItemIndex >= S.RecentTeams.length()) return;
        const std::string key = S.RecentTeams[c.ItemIndex].str();
        GetTeam(key, S.WorkTeam);
        const Ttym& user = S.LeagueTeams[S.UserTeamSlot];
        // Country and level together stand for the league: equal to the user's club means a club
        // of the played league, which keeps its prices; others are re-priced.
        if (S.WorkTeam.CountryCode.str() + std::to_string(int(S.WorkTeam.Level)) ==
            user.CountryCode.str() + std::to_string(int(user.Level))) {
            S.TeamScreenMode = "jinytymd";
            S.TeamScreenLeague = S.CurrentLeague.Key.str();
        } else {
            S.TeamScreenMode = "jinytymv";
            Tliga league;
            FindLeagueOfTeam(key, league);
            S.TeamScreenLeague = league.Key.str();
            // Clubs of "jine" are priced by their own Level, those of other leagues by the
            // league's EconomyLevel.
            Reprice(S.WorkTeam, league.Key.str() == "jine" ? int(S.WorkTeam.Level) : int(league.EconomyLevel));
        }
        OpenTeamScreen();
        // Back only into the slot of that very club: a club of another league
        // with a name like one of the played league's must not overwrite it.
        const int slot = LeagueTeamIndex(S.WorkTeam.Key.str());
        if (slot > 0) S.LeagueTeams[slot] = S.WorkTeam;
        S.WorkTeam = S.LeagueTeams[0];
        const int keep = c.ItemIndex;
        ListRecentTeams();
        c.ItemIndex = c.Items.empty() ? -1 : 0;
        (void)keep;
        return;
    }
    const bool played = c.SelectedLeague > 0 && S.Leagues[c.SelectedLeague].Name.str() == S.CurrentLeague.Name.str();
    if (mode == "sest" && played) {
        int slot = c.ItemIndex + 1;
        // Closes the gap left by the user's club: with the user in slot 5, row 3 is slot 4 but row
        // 4 is slot 6. With a national team selected nothing was left out.
        if (!IsNationalTeamSelected() && S.UserTeamSlot <= c.ItemIndex + 1) slot = c.ItemIndex + 2;
        S.WorkTeam = S.LeagueTeams[slot];
        S.TeamScreenMode = "jinytymd";
        S.TeamScreenLeague = S.CurrentLeague.Key.str();
        OpenTeamScreen();
        // Changes made to WorkTeam while the screen was open must be stored before slot 0
        // overwrites it.
        S.LeagueTeams[slot] = S.WorkTeam;
        S.WorkTeam = S.LeagueTeams[0];
        return;
    }
    if (c.SelectedLeague <= 0) return;
    S.WorkTeam = S.LeagueTeams[0];
    const Tliga& l = S.Leagues[c.SelectedLeague];
    if (mode == "sest") {
        // Looked up by name because the list may lack the user's club, so the row number is not a
        // reliable Teams index.
        const std::string key = TeamKeyInLeague(l.Key.str(), c.Items[std::size_t(c.ItemIndex)]);
        GetTeam(key, S.WorkTeam);
        S.TeamScreenMode = "jinytymv";
        Reprice(S.WorkTeam, c.SelectedLeague == S.LeagueCount ? int(S.WorkTeam.Level) : int(l.EconomyLevel));
    } else {
        // Outside "sest" the squad is read from the league's team file and nothing is written
        // back.
        S.WorkTeam = LoadTeamFromFile("update\\tymy\\" + l.Key.str() + "tymy.tlv", l.Teams[c.ItemIndex + 1].Key.str());
        S.TeamScreenMode = "ukaz";
    }
    S.TeamScreenLeague = l.Key.str();
    OpenTeamScreen();
    S.WorkTeam = S.LeagueTeams[0];
}

void ChooserBack() {
    auto& S = Game();
    // "cancel" replaces the mode, so a later read of TeamPickerMode can tell this exit from an
    // answer.
    if (Mode() == "prat") S.TeamPickerMode = "cancel";
    S.ScenarioNumber = 0;
    Chooser().PickerMayClose = true;
}

bool ChooserOk() {
    auto& S = Game();
    auto& c = Chooser();
    if (Mode() == "prat") {
        if (c.ItemIndex < 0) return false;
        return AnswerFriendlyOffer(c.SelectedLeague, c.ItemIndex, c.Items[std::size_t(c.ItemIndex)]);
    }
    // A new game needs a picked club: otherwise nothing happens.
    if (c.ItemIndex < 0 || c.SelectedLeague <= 0) return false;
    NewGameChoice choice;
    choice.league = c.SelectedLeague;
    choice.clubIndex = c.ItemIndex;
    choice.scenario = S.ScenarioNumber;
    // On a build that fails the picker keeps its list and selection and may not close.
    if (BuildNewGame(choice) != NewGameResult::Built) return false;
    c.PickerMayClose = true;
    return true;
}

bool ChooserMayClose() { return Chooser().PickerMayClose; }

}  // namespace tlv
