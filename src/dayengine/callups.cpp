/*
 * Runs the national team's calendar steps, chosen by today's and tomorrow's day codes: clearing an
 * old nomination, calling up a new squad and setting up a tournament. In a call-up, players go
 * from NationalCandidates into MatchBuffer[1], and from there become either marks on players of
 * the current league's clubs or entries in NationalSquadPool. NominationDue links the steps: a
 * call-up sets it, and ResetNomination acts only while it is set. MatchBuffer[1], WorkTeam and
 * LeagueTeams[0] serve as scratch space and are blanked after use.
 */
#include "dayengine/callups.h"

#include <vector>

#include "dayengine/dayframe.h"
#include "dayengine/national.h"
#include "dayengine/tournament.h"
#include "dayengine/world_access.h"
#include "platform/core/asker.h"
#include "platform/core/text.h"
#include "world/national.h"

namespace tlv {
namespace {

// Indexed by the position code of the squad template, 1 to 4; entry 0 is a filler.
const char* const kPositionLetters[5] = {"", "B", "O", "Z", "U"};

// Hands the state shared by the three steps below to JournalValue. Each step calls it after its
// early returns and before its first write to these fields, so the journal meets the values from
// before the change.
void NameNominationState() {
    auto& g = Game();
    JournalValue(g.NominationDue);
    JournalValue(g.TournamentNominated);
    JournalValue(g.TournamentHostCode);
    JournalValue(g.NationalCandidates);
    JournalValue(g.NationalSquadPool);
    JournalValue(g.NationalDayCounter);
    JournalValue(g.MatchBuffer);
    JournalValue(g.WorkTeam);
    JournalValue(g.LeagueTeams);
    JournalValue(g.TournamentMatches);
}

// The league's own country's player of a club of the current league.
void MarkCalledUp(const std::string& clubKey, const std::string& name, int place, std::string& calledUp) {
    auto& g = Game();
    const int club = LeagueTeamIndex(clubKey);
    if (club < 1) return;
    const int slot = FindPlayerSlot(g.LeagueTeams[club], name);
    if (slot == 0) return;
    g.LeagueTeams[club].Players[slot].NationalSquadPlace = place;
    // Names are collected just for the user's own club, and not when the user runs the national
    // team, having picked the squad himself.
    if (club == g.UserTeamSlot && !IsNationalTeamSelected()) AppendCalledUpName(calledUp, name);
}

// Adds a player from another league to the pool. His club is loaded into LeagueTeams[0], which is
// blanked again at the end. The caller's next moves on only when an entry is written, so a player
// who isn't found leaves no gap, and nothing is written past entry 25.
void PoolCalledUp(const std::string& clubKey, const std::string& leagueKey, const std::string& name,
                  const std::string& position, int place, int& next) {
    auto& g = Game();
    GetTeam(clubKey, g.LeagueTeams[0]);
    const Ttym& club = g.LeagueTeams[0];
    const int slot = FindPlayerSlot(club, name);
    if (slot > 0 && next <= 25) {
        const Thrac& p = club.Players[slot];
        TNationalPoolEntry& e = g.NationalSquadPool[next++];
        e.Name = p.Name.str();
        e.FS = int(p.FS);
        e.TS = int(p.TS);
        e.Age = int(p.Age);
        e.ClubKey = clubKey;
        e.Position = position;
        e.LeagueKey = leagueKey;
        e.ClubName = club.ShortName.str();
        e.SquadSlot = place;
        // The club's own level stands unless the player's league is found in Leagues, whose
        // EconomyLevel then replaces it.
        int level = club.Level;
        for (int l = 1; l <= g.LeagueCount - 1; ++l)
            if (g.Leagues[l].Key.str() == leagueKey) {
                level = g.Leagues[l].EconomyLevel;
                break;
            }
        e.Level = level;
    }
    g.LeagueTeams[0] = g.BlankTeam;
}

// Nominates and stores the squad of the other nation in the current qualifier. An opponent without
// a league in the game gets no squad here, yet GameReady is set and the busy screen closed on
// every path.
void PrepareNextOpponent() {
    auto& g = Game();
    ShowBusyScreen();
    if (g.QualifierGroup >= 1 && g.QualifierGroup <= 10) {
        const TQualifierMatch& rec = g.QualifierGroups[g.QualifierGroup];
        const std::string own = g.CurrentLeague.CountryCode.str();
        const std::string opponent =
            rec.Teams[1].CountryCode.str() == own ? rec.Teams[2].CountryCode.str() : rec.Teams[1].CountryCode.str();
        if (!opponent.empty() && opponent != own && IsLeagueCountry(opponent)) {
            NominateNationalSquad(opponent, g.WorkTeam);
            StoreNationalSquad(g.WorkTeam);
            g.WorkTeam = g.BlankTeam;
        }
    }
    g.GameReady = true;
    CloseBusyScreen();
}

// An empty name with capacity 0 stands for a place without a stadium.
struct Venue {
    std::string name;
    int capacity = 0;
};

// The candidate stadiums of the host: its league's grounds (the national
// stadium and repeated names left out), or eight at half the national
// stadium's capacity for a host without a league.
std::vector<Venue> HostStadiums(const std::string& host) {
    auto& g = Game();
    // Places 1 to 24 are used and 0 stays empty, matching the 1-based club numbers.
    std::vector<Venue> s(25);
    auto fromClubs = [&](auto clubAt, int count) {
        for (int i = 1; i <= count && i <= 24; ++i) {
            const Ttym& club = clubAt(i);
            const std::string name = club.StadiumName.str();
            bool repeated = name == g.NationalStadium.Name.str();
            for (int k = 1; k < i && !repeated; ++k) repeated = s[std::size_t(k)].name == name;
            if (!repeated) s[std::size_t(i)] = {name, club.Capacity};
        }
    };
    // -1 stands for the league being played, whose clubs are read from LeagueTeams; clubs of
    // another league are fetched one by one with GetTeam.
    const int hostLeague = host == g.CurrentLeague.CountryCode.str() ? -1 : LeagueIndexByKey(host + "1");
    if (hostLeague == -1) {
        fromClubs([&](int i) -> const Ttym& { return g.LeagueTeams[i]; }, g.CurrentLeague.TeamCount);
    } else if (IsLeagueCountry(host) && hostLeague > 0) {
        const Tliga& league = g.Leagues[hostLeague];
        Ttym club;
        fromClubs(
            [&](int i) -> const Ttym& {
                // One buffer serves all the clubs, so the returned reference holds a club only
                // until the next call; fromClubs copies what it needs before that.
                GetTeam(league.Teams[i].Key.str(), club);
                return club;
            },
            league.TeamCount);
    } else {
        const int half = StrToInt(NationalStadiumInfo(host, "k")) / 2;
        for (int i = 1; i <= 8; ++i) s[std::size_t(i)] = {"Stadion", half};
    }
    // Sorts by falling capacity. Places left empty by skipped stadiums have capacity 0 and sink to
    // the end: 0, 12000, 30000 becomes 30000, 12000, 0.
    for (int pass = 0; pass < 24; ++pass)
        for (int i = 1; i < 24; ++i)
            if (s[std::size_t(i + 1)].capacity > s[std::size_t(i)].capacity) std::swap(s[std::size_t(i)], s[std::size_t(i + 1)]);
    return s;
}

}  // namespace

// Does nothing on the day of the qualifier itself, code "r", so the marks and the pool last
// through it and are cleared by the next run after it.
void ResetNomination() {
    auto& g = Game();
    if (!g.NominationDue || g.DayCode.str() == "r") return;
    NameNominationState();
    g.NominationDue = false;
    if (g.TournamentNominated)
        for (int l = 1; l <= g.LeagueCount - 1; ++l) {
            const std::string key = "repre-" + g.Leagues[l].CountryCode.str();
            if (g.Leagues[l].CountryCode.empty() || !g.TeamCache.contains(key)) continue;
            // The cached squad is journalled before its removal, while it still exists.
            JournalCachedTeam(key);
            RemoveTeamFromCache(key);
        }
    g.TournamentNominated = false;
    g.TournamentHostCode.clear();
    ClearNationalCandidates();
    // Entry 0 is the blank that the others are reset from.
    for (int e = 1; e <= 25; ++e) g.NationalSquadPool[e] = g.NationalSquadPool[0];
    for (int c = 1; c <= g.CurrentLeague.TeamCount; ++c)
        for (int j = 1; j <= kSquadSlots; ++j) g.LeagueTeams[c].Players[j].NationalSquadPlace = 0;
}

void CallUpNationalSquad() {
    auto& g = Game();
    if (g.TomorrowCode.str() != "r") return;
    NameNominationState();
    // A user in charge of the national team picks the squad on a screen, so the drawing, marking
    // and pooling below are skipped; the opponent is still prepared.
    if (IsNationalTeamSelected()) {
        OpenScreen("Tnompoolf");
        g.NominationDue = true;
        g.MatchBuffer[1] = g.BlankTeam;
        ClearNationalCandidates();
        PrepareNextOpponent();
        return;
    }
    ShowBusyScreen();
    g.NominationDue = true;
    const std::string country = g.CurrentLeague.CountryCode.str();
    ClearNationalCandidates();
    GatherNationalCandidates(country);

    Ttym& squad = g.MatchBuffer[1];
    squad = g.BlankTeam;
    squad.Key = "repr";
    squad.CountryCode = country;
    const std::vector<int> codes = ReadNationalSquadTemplate();
    for (int s = 1; s <= 25; ++s) {
        const int c = codes[std::size_t(s - 1)];
        const int e = DrawNationalCandidate(c);
        // No candidate was drawn for this position, so the place stays blank for now.
        if (e == 0) continue;
        TNationalCandidate& cand = g.NationalCandidates[c][e];
        Thrac& p = squad.Players[s];
        p.Name = cand.Name.str();
        p.Position = kPositionLetters[c];
        // Until the squad is handed out, Nationality carries the club key and HomeClub the league
        // key; the loop after CompleteMatchSquads reads them back to find the player's club.
        p.Nationality = cand.ClubKey.str();
        p.HomeClub = cand.LeagueKey.str();
        // Blanks the chosen candidate so that a later place with the same code doesn't meet him
        // again.
        cand = g.NationalCandidates[0][0];
    }
    CompleteMatchSquads();

    std::string calledUp;
    int nextPool = 1;
    for (int s = 1; s <= 25; ++s) {
        const Thrac p = g.MatchBuffer[1].Players[s];
        // Without a club key there is no club in which to look the player up.
        if (p.Name.empty() || p.Nationality.empty()) continue;
        if (p.HomeClub.str() == g.CurrentLeague.Key.str()) MarkCalledUp(p.Nationality.str(), p.Name.str(), s, calledUp);
        else PoolCalledUp(p.Nationality.str(), p.HomeClub.str(), p.Name.str(), p.Position.str(), s, nextPool);
    }
    g.MatchBuffer[1] = g.BlankTeam;
    ClearNationalCandidates();
    if (!calledUp.empty())
        QueueMessage(Fmt(calledUp.find(" a ") == std::string::npos ? "Váš hráč %s byl nominován do reprezentace."
                                                                   : "Vaši hráči %s byli nominováni do reprezentace.",
                         {calledUp}));
    PrepareNextOpponent();
}

// The reset must come first: CallUpNationalSquad sets NominationDue, so a reset run after it would
// wipe the new marks and pool.
void NationalCallUps() {
    ResetNomination();
    CallUpNationalSquad();
}

void TournamentPreparation() {
    auto& g = Game();
    const TournamentKind* t = RunningTournament();
    if (!t || g.TomorrowCode.str() != "k") return;
    NameNominationState();
    ShowBusyScreen();
    g.NationalDayCounter = 0;
    const std::string own = g.CurrentLeague.CountryCode.str();
    for (int grp = 1; grp <= t->groups; ++grp)
        for (int r = 1; r <= 4; ++r) {
            const std::string code = TournamentGroupRow(*t, grp, r).CountryCode.str();
            if (code.empty() || !IsLeagueCountry(code)) continue;
            // Counts the nations that get a squad, starting from the 0 set above.
            g.NationalDayCounter = g.NationalDayCounter + 1;
            Ttym squad;
            if (code == own && IsNationalTeamSelected()) {
                OpenScreen("Tnompoolf");
                squad = g.NationalTeam;
                squad.Key = code;
            } else {
                NominateNationalSquad(code, squad);
            }
            ShowBusyScreen();
            StoreNationalSquad(squad);
        }
    g.NominationDue = false;
    g.TournamentNominated = false;
    g.TournamentHostCode.clear();

    const std::string host = TournamentEdition(*t, TournamentEditionNumber(*t)).HostCode.str();
    const std::vector<Venue> s = HostStadiums(host);
    Venue final;
    // For the user's country the running game's stadium is used, with any seats added during play.
    if (host == own) final = {g.NationalStadium.Name.str(), g.NationalStadium.Capacity};
    else final = {NationalStadiumInfo(host, "n"), StrToInt(NationalStadiumInfo(host, "k"))};
    const bool world = t->code == "ms";
    const int others = world ? 7 : 3, matches = world ? 16 : 8;
    // Every match starts at the final's venue, and the loop below replaces matches 2 to 8 of a
    // World Cup stage, or 2 to 4 of a European one, by the host's largest other grounds. Match 1
    // and the later numbers keep it, so a stage with two teams, having one match, is played there.
    std::vector<Venue> venue(std::size_t(matches + 1), final);
    // A host short of stadiums leaves places empty: they take the final venue.
    for (int m = 2; m <= others + 1; ++m)
        if (!s[std::size_t(m - 1)].name.empty()) venue[std::size_t(m)] = s[std::size_t(m - 1)];
    for (int stage = 1; stage <= t->finalStage; ++stage)
        for (int m = 1; m <= g.TournamentTeams[stage] / 2 && m <= matches; ++m) {
            g.TournamentMatches[stage][m].StadiumName = venue[std::size_t(m)].name;
            g.TournamentMatches[stage][m].Capacity = venue[std::size_t(m)].capacity;
        }
    g.GameReady = true;
    CloseBusyScreen();
}

}  // namespace tlv
