// The qualifier day ("r"): the national team of the league's country plays
// its next qualifier, the other groups of the running qualification play
// theirs between generated sides, the group tables and the next matchday's
// fixtures follow, and the league's clubs rest.
#include "dayengine/days/qualifierday.h"

#include "dayengine/dayframe.h"
#include "dayengine/national.h"
#include "dayengine/world_access.h"
#include "match/engine/engine.h"
#include "platform/core/asker.h"
#include "platform/core/errors.h"
#include "platform/core/random.h"
#include "platform/core/text.h"
#include "world/national.h"
#include "world/scrambled.h"

namespace tlv {
namespace {

// Both the mode and the Continue button are put back whether the screen closes normally or throws;
// without the catch branch a failed opening would leave "repr" and the button set for the next
// screen. ShownFromDay is only switched on here and is not put back.
void ShowQualifierScreen() {
    auto& g = Game();
    Day().ShownFromDay = true;
    g.TablesMode = "repr";
    Day().ContinueButton = true;
    try {
        OpenScreen("Trozlosf");
    } catch (...) {
        Day().ContinueButton = false;
        g.TablesMode.clear();
        throw;
    }
    Day().ContinueButton = false;
    g.TablesMode.clear();
}

bool IsLeaguesCountry(const std::string& code) { return Game().CurrentLeague.CountryCode.str() == code; }

// The code "ks" gives 16 groups and "ke" gives 8. Any other tournament code gives 0, so the loop
// in PlayOtherGroups does nothing and NextGroupFixtures returns at once.
int GroupCount() {
    const std::string code = Game().TournamentCode.str();
    return code == "ks" ? 16 : code == "ke" ? 8 : 0;
}

// The league country's squad as the call-ups left it: the marked players of
// the league's clubs and the pool of the others.
Ttym CalledUpSide() {
    auto& g = Game();
    const int T = g.CurrentLeague.TeamCount;
    const std::string code = g.CurrentLeague.CountryCode.str();
    // The copy starts from the blank team, so a place that neither loop below fills stays without
    // a name until FillEmptyNationalPlaces deals with it at the end.
    Ttym side = g.BlankTeam;
    side.Key = code;
    side.Name = g.CurrentLeague.CountryName.str();
    side.ShortName = g.CurrentLeague.CountryName.str();
    side.CountryCode = code;
    const TQualifierMatch& rec = g.QualifierGroups[g.QualifierGroup];
    // The host club's ground is used only in a league with no upper league and with a slot within
    // 1..T. A HostClubSlot of 0, for example, gives the national stadium.
    if (g.CurrentLeague.UpperLeague.empty() && rec.HostClubSlot > 0 && rec.HostClubSlot <= T) {
        side.StadiumName = g.LeagueTeams[rec.HostClubSlot].StadiumName.str();
        side.Capacity = g.LeagueTeams[rec.HostClubSlot].Capacity;
    } else {
        side.StadiumName = g.NationalStadium.Name.str();
        side.Capacity = g.NationalStadium.Capacity;
    }
    for (int c = 1; c <= T; ++c)
        for (int j = 1; j <= kSquadSlots; ++j) {
            const Thrac& p = g.LeagueTeams[c].Players[j];
            const int place = p.NationalSquadPlace;
            // NationalSquadPlace is used directly as the index in the national side, so anything
            // outside 1..25 means the player is not taken. If two players carry the same place,
            // the later one overwrites the earlier.
            if (place < 1 || place > 25 || p.Name.empty()) continue;
            Thrac& q = side.Players[place];
            q.Name = p.Name.str();
            q.Position = p.Position.str();
            q.Nationality = p.Nationality.str();
            q.Age = int(p.Age);
            q.Value = p.Value;
            q.FS = int(p.FS);
            q.TS = int(p.TS);
            q.SeasonMatches = int(p.SeasonMatches);
            q.Form = int(p.Form);
            q.SeasonGoals = p.SeasonGoals;
            q.MatchesUnavailable = int(p.MatchesUnavailable);
            q.SeasonYellowCards = int(p.SeasonYellowCards);
            q.SeasonRedCards = int(p.SeasonRedCards);
            q.Condition = p.Condition;
        }
    // The pool is read after the clubs, so a pool entry wins a place that a club player also
    // holds.
    for (int e = 1; e <= 25; ++e) {
        const TNationalPoolEntry& pool = g.NationalSquadPool[e];
        const int place = pool.SquadSlot;
        if (place < 1 || place > 25 || pool.Name.empty()) continue;
        Thrac& q = side.Players[place];
        q.Name = pool.Name.str();
        q.Position = pool.Position.str();
        q.Nationality = code;
        q.Age = int(pool.Age);
        // No condition is read from the pool entry, so such a player starts at the full 100.
        q.Condition = 100.0;
        q.FS = int(pool.FS);
        q.TS = int(pool.TS);
        int value = 0;
        // A pool player of the current league takes the value he has in his club's squad, or 0
        // when his name is not found there. For a player of another league the price is worked out
        // from his FS, TS and level.
        if (pool.LeagueKey.str() == g.CurrentLeague.Key.str()) {
            const int club = LeagueTeamIndexAnyName(pool.ClubKey.str());
            const int slot = FindPlayerSlot(g.LeagueTeams[club], pool.Name.str());
            if (slot > 0) value = g.LeagueTeams[club].Players[slot].Value;
        } else {
            value = PlayerPrice(pool.FS, pool.TS, pool.Level, 1);
        }
        q.Value = value;
    }
    FillEmptyNationalPlaces(side, code);
    return side;
}

// The user manages the national team: his squad, his line-up.
Ttym UsersNationalSide() {
    auto& g = Game();
    Ttym side = g.NationalTeam;
    g.TeamScreenMode = "vastym";
    // The team screen works on WorkTeam, so the side is handed over there and read back after the
    // screen closes. NationalTeam itself does not receive the line-up chosen here.
    g.WorkTeam = side;
    g.TeamScreenLeague = "rep";
    OpenLineupToContinue();
    side = g.WorkTeam;
    g.WorkTeam = g.LeagueTeams[0];
    g.TeamScreenMode.clear();
    // These three settings are taken from NationalTeam after the screen has closed, and override
    // whatever WorkTeam brought back for them.
    side.SetPieceTakers = g.NationalTeam.SetPieceTakers;
    side.PlayStyle = g.NationalTeam.PlayStyle.str();
    side.Attacking = int(g.NationalTeam.Attacking);
    return side;
}

// The league's own country is tested first, so its side is never taken from the cached squads. A
// generated side gets the country code as its key, because PlayUsersQualifier tells the sides
// apart by key after the match.
Ttym QualifierSide(const std::string& code) {
    if (IsLeaguesCountry(code)) return IsNationalTeamSelected() ? UsersNationalSide() : CalledUpSide();
    if (IsLeagueCountry(code)) return CachedNationalSquad(code);
    Ttym side = GeneratedNationalSide(code);
    side.Key = code;
    return side;
}

// The goal count is copied whole, but only the first ten entries of scorers and minutes are
// carried over.
void CopyGoals(TQualifierSide& to, const TMatchTeam& from) {
    to.Goals = int(from.Goals);
    for (int i = 1; i <= 10; ++i) {
        to.Scorers[i] = from.Scorers[i].str();
        to.GoalMinutes[i] = int(from.GoalMinutes[i]);
    }
}

void PlayUsersQualifier() {
    auto& g = Game();
    TQualifierMatch& rec = g.QualifierGroups[g.QualifierGroup];
    const std::string home = rec.Teams[1].CountryCode.str(), away = rec.Teams[2].CountryCode.str();
    // A matchday without both teams has no match to play.
    if (home.empty() || away.empty()) return;
    // Both sides are built for the match and played where they are built;
    // the live window reaches them through MatchClub, MatchBuffer stays blank.
    Ttym homeSide = QualifierSide(home);
    Ttym awaySide = QualifierSide(away);
    // Declared after both sides, so it is destroyed before them. It has to live to the end of the
    // function, because the search for sent-off players below still reaches the sides through
    // MatchClub.
    const PlayOnClubs sides(homeSide, awaySide);
    g.CurrentMatch.Watch = rec.Watch == 1 ? 1 : 0;
    g.CurrentMatch.Teams[1].TeamName = home;
    g.CurrentMatch.Teams[2].TeamName = away;
    PlayFixture();
    ShowBusyScreen();
    // The result must be copied into the qualifier's record before CurrentMatch is blanked at the
    // end, since nothing else here keeps it.
    rec.Sides = g.CurrentMatch.Sides;
    rec.StadiumName = g.CurrentMatch.StadiumName.str();
    rec.Capacity = g.CurrentMatch.Capacity;
    rec.Attendance = g.CurrentMatch.Attendance;
    CopyGoals(rec.Teams[1], g.CurrentMatch.Teams[1]);
    CopyGoals(rec.Teams[2], g.CurrentMatch.Teams[2]);
    // The list opens with a bar and each name adds another behind it, so every name stands between
    // two bars: A and B sent off give "|A|B|". It starts afresh with each qualifier played.
    g.NominatedNames = "|";
    // After the tenth qualifier there is no next one for a sent-off player to miss, so the list
    // stays at the single bar.
    if (g.QualifierGroup < 10)
        for (int k = 1; k <= 2; ++k) {
            const Ttym& side = MatchClub(k);
            // Only the league country's own players are listed; the opponent's sendings-off are
            // ignored.
            if (!IsLeaguesCountry(side.Key.str())) continue;
            for (int s = 1; s <= 16; ++s)
                if (!side.Players[s].Name.empty() && side.Players[s].SentOffInMatch != 0)
                    g.NominatedNames += side.Players[s].Name.str() + "|";
        }
    g.CurrentMatch = g.BlankMatch;
}

// Adds one result to both rows: 2:1 gives the home side 3 points, 2 goals for and 1 against, and
// the away side 1 for and 2 against. A draw gives each a point. The figures are added to what is
// there, so a fixture must be booked exactly once.
void BookGroupResult(int group, const TQualifierFixture& f) {
    auto& g = Game();
    const int h = EuroGroupRow(group, f.HomeCode.str()), a = EuroGroupRow(group, f.AwayCode.str());
    TGroupRow& home = g.EuroQualifierGroups[group][h];
    TGroupRow& away = g.EuroQualifierGroups[group][a];
    if (f.HomeGoals > f.AwayGoals) home.Points = home.Points + 3;
    else if (f.HomeGoals < f.AwayGoals) away.Points = away.Points + 3;
    else {
        home.Points = home.Points + 1;
        away.Points = away.Points + 1;
    }
    home.GoalsFor = home.GoalsFor + f.HomeGoals;
    home.GoalsAgainst = home.GoalsAgainst + f.AwayGoals;
    away.GoalsFor = away.GoalsFor + f.AwayGoals;
    away.GoalsAgainst = away.GoalsAgainst + f.HomeGoals;
}

// Has to run after PlayUsersQualifier, because the league country's group fixture is not played
// again here but takes its score from that match.
void PlayOtherGroups() {
    auto& g = Game();
    const TQualifierMatch& rec = g.QualifierGroups[g.QualifierGroup];
    for (int j = 1; j <= GroupCount(); ++j)
        for (int e = 1; e <= 3; ++e) {
            TQualifierFixture& f = g.EuroQualifierFixtures[j][e];
            if (f.HomeCode.empty() || f.AwayCode.empty()) continue;
            // The score is taken over side by side, so the group fixture and the qualifier record
            // must name the same team as the home side.
            if (IsLeaguesCountry(f.HomeCode.str()) || IsLeaguesCountry(f.AwayCode.str())) {
                f.HomeGoals = int(rec.Teams[1].Goals);
                f.AwayGoals = int(rec.Teams[2].Goals);
            } else {
                // Two generated sides nobody watches: played where they are
                // built, MatchBuffer stays blank.
                Ttym home = GeneratedNationalSide(f.HomeCode.str());
                Ttym away = GeneratedNationalSide(f.AwayCode.str());
                // Lives only for this one match: it is gone before the two sides are, and the next
                // fixture builds its own.
                const PlayOnClubs sides(home, away);
                g.CurrentMatch.Teams[1].TeamName = f.HomeCode.str();
                g.CurrentMatch.Teams[2].TeamName = f.AwayCode.str();
                PlayFixture();
                // A negative goal count is booked as 0, so it cannot lower a group's goal totals.
                f.HomeGoals = std::max(0, int(g.CurrentMatch.Teams[1].Goals));
                f.AwayGoals = std::max(0, int(g.CurrentMatch.Teams[2].Goals));
                g.CurrentMatch = g.BlankMatch;
            }
            f.Played = 1;
            BookGroupResult(j, f);
        }
}

// Expects QualifierGroup to be advanced already, as it selects the matchday to load. The old
// fixtures are cleared first, so any pairing skipped below leaves an empty fixture, which
// PlayOtherGroups passes over.
void NextGroupFixtures() {
    auto& g = Game();
    const int groups = GroupCount();
    if (groups == 0) return;
    for (int j = 1; j <= groups; ++j)
        for (int e = 0; e <= 3; ++e) g.EuroQualifierFixtures[j][e] = TQualifierFixture{};
    // After the tenth qualifier the fixtures stay cleared and the file is not opened.
    if (g.QualifierGroup > 10) return;
    ScrambledFileReader f("update\\repre\\loskval.tlv");
    // The opening line and the number after it are read only to move past them to the pairings.
    f.ReadLine();
    f.ReadInt();
    // Each matchday takes six bytes, three pairs of home row and away row. For matchday 3 the loop
    // skips (3 - 1) * 6 = 12 bytes.
    for (int i = 0; i < (g.QualifierGroup - 1) * 6; ++i) f.ReadByte();
    for (int e = 1; e <= 3; ++e) {
        const int hr = f.ReadByte(), ar = f.ReadByte();
        f.RequireNotPastEnd("update\\repre\\loskval.tlv");
        if (hr < 1 || hr > 6 || ar < 1 || ar > 6) continue;
        // The file holds table rows, not teams, so one pair sets fixture e in every group. A group
        // with no team in one of the two rows gets no such fixture.
        for (int j = 1; j <= groups; ++j) {
            const std::string hc = g.EuroQualifierGroups[j][hr].CountryCode.str();
            const std::string ac = g.EuroQualifierGroups[j][ar].CountryCode.str();
            if (hc.empty() || ac.empty()) continue;
            g.EuroQualifierFixtures[j][e].HomeCode = hc;
            g.EuroQualifierFixtures[j][e].AwayCode = ac;
        }
    }
    // In a group of five, a pairing with the missing team is left empty. The third fixture moves
    // into the gap and its old place is cleared, so the two real matches stand in places 1 and 2
    // and none is played twice.
    for (int j = 1; j <= groups; ++j) {
        if (g.EuroQualifierGroupSizes[j] != 5) continue;
        auto& fx = g.EuroQualifierFixtures[j];
        if (fx[1].HomeCode.empty()) fx[1] = fx[3];
        else if (fx[2].HomeCode.empty()) fx[2] = fx[3];
        fx[3] = TQualifierFixture{};
    }
}

}  // namespace

void PlayQualifierDay() {
    auto& g = Game();
    SetCrashLocation("POKR_R");
    // These four are not among the values AdvanceDay names for every day, so they are named here
    // before the first write; otherwise a failed day could not put them back.
    JournalValue(g.QualifierGroups);
    JournalValue(g.EuroQualifierFixtures);
    JournalValue(g.EuroQualifierGroups);
    JournalValue(g.NominatedNames);
    ShowQualifierScreen();
    g.CurrentMatch = g.BlankMatch;
    g.MatchBuffer[1] = g.BlankTeam;
    g.MatchBuffer[2] = g.BlankTeam;
    // A season holds at most ten qualifiers; a further "r" day only rests.
    const bool qualifier = g.QualifierGroup >= 1 && g.QualifierGroup <= 10;
    if (qualifier) {
        PlayUsersQualifier();
        PlayOtherGroups();
        // Shown before QualifierGroup moves on, while it still points at the matchday just played.
        ShowQualifierScreen();
        g.QualifierGroup = g.QualifierGroup + 1;
    }
    g.SeasonDay = g.SeasonDay + 1;
    // Must follow the increase of QualifierGroup, or the matchday just played would be loaded
    // again.
    if (qualifier) NextGroupFixtures();

    OvernightRecovery(RecoveryFactor("r", g.TomorrowCode.str()), false);
    HealInjuries();
    TirednessCheck();
    BuildStadiums();
}

}  // namespace tlv
