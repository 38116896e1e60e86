/*
 * Runs the ties of a cup day and the steps that close the day. PlayCupTie turns each side into a
 * club, in place in LeagueTeams for the current league or filled into MatchBuffer by the caller's
 * clubOf, plays the fixture through Game().CurrentMatch and copies the result back to the stored
 * record. GeneratedClub and CachedClubInto are sources such a clubOf can draw on. CloseCupDay has
 * to come after every step that reads PlayedInMatch, because it ends by wiping those marks. A club
 * name that cannot be found ends in a GameError.
 */
#include "dayengine/days/cupframe.h"

#include "dayengine/fixture.h"
#include "dayengine/squadcomplete.h"
#include "match/engine/engine.h"
#include "platform/core/asker.h"
#include "platform/core/errors.h"
#include "platform/core/random.h"
#include "platform/core/text.h"
#include "world/busy.h"

namespace tlv {

void ShowCupScreen(const std::string& code, int stage, bool fromDay) {
    auto& g = Game();
    g.CupScreenStage = stage;
    Day().CompetitionCode = code;
    if (fromDay) Day().ShownFromDay = true;
    // The day goes on from both showings: the back button reads Continue.
    Day().ContinueButton = true;
    // The destructor also runs when OpenScreen throws, so the Continue button and the cup's code
    // do not leak into a later screen.
    struct Reset {
        ~Reset() {
            Day().ContinueButton = false;
            Day().CompetitionCode.clear();
            Game().CupScreenStage = 0;
        }
    } reset;
    OpenScreen("Tpoharyf");
}

Ttym GeneratedClub(const std::string& list, const std::string& teamName, const std::string& countryCode, LevelLine level) {
    auto& g = Game();
    TSoubor f(list);
    bool found = false;
    // The search stops just behind the name line, so the reads below take the block's lines in
    // order.
    while (!f.Eof())
        if (f.ReadLine() == teamName) {
            found = true;
            break;
        }
    // The block must hold its level line (where it has one) and four skills.
    const int needed = level == LevelLine::None ? 4 : 5;
    if (!found || f.LineCount() - f.Position < needed)
        throw GameError("Tym neni v seznamu " + list + ": " + teamName);
    Ttym club = g.BlankTeam;
    club.Name = teamName;
    club.StadiumName = "Stadion";
    club.CountryCode = countryCode;
    club.Level = 1;
    // The level line is consumed even for Skip; otherwise the goalkeeper's skill would be read
    // from it.
    if (level != LevelLine::None) {
        const int l = f.ReadInt();
        if (level == LevelLine::Use) club.Level = l;
    }
    // Separate declarators are evaluated left to right, which fixes the order of the four reads;
    // arguments of a single call would not guarantee it.
    const int gk = f.ReadInt(), df = f.ReadInt(), mf = f.ReadInt(), fw = f.ReadInt();
    auto put = [&](int slot, const std::string& name, const char* pos, int skill) {
        Thrac& p = club.Players[slot];
        p.Name = name;
        p.Position = pos;
        p.FS = skill;
        p.TS = skill;
    };
    put(1, ",Brankář", "B", gk);
    for (int i = 1; i <= 4; ++i) put(1 + i, "," + std::to_string(i) + ". obránce", "O", df);
    for (int i = 1; i <= 4; ++i) put(5 + i, "," + std::to_string(i) + ". záložník", "Z", mf);
    for (int i = 1; i <= 2; ++i) put(9 + i, "," + std::to_string(i) + ". útočník", "U", fw);
    // The reserves of slots 12..16 are three points weaker than the first eleven: with gk 70 the
    // second goalkeeper gets 67.
    put(12, ",2. brankář", "B", gk - 3);
    put(13, ",5. obránce", "O", df - 3);
    put(14, ",5. záložník", "Z", mf - 3);
    put(15, ",6. záložník", "Z", mf - 3);
    put(16, ",3. útočník", "U", fw - 3);
    for (int slot = 1; slot <= 16; ++slot) {
        club.Players[slot].Nationality = club.CountryCode.str();
        club.Players[slot].Age = 22 + Random(13);
    }
    int sum = 0;
    for (int slot = 1; slot <= 11; ++slot) sum += club.Players[slot].FS + club.Players[slot].TS;
    // Eleven players with two skills each give 22 values, so this is the whole-number average of
    // the line-up without reserves. Skills 70, 66, 68 and 72 sum to 1500, and 1500 / 22 gives 68.
    club.Capacity = TeamValueFromSkill(sum / 22);
    return club;
}

bool OfCurrentLeague(const TMatchTeam& side) { return side.LeagueKey.str() == Game().CurrentLeague.Key.str(); }

bool IsUserSide(const TMatchTeam& side) {
    auto& g = Game();
    return OfCurrentLeague(side) && side.TeamName.str() == g.UserTeam().Name.str();
}

int LeagueSlotOf(const std::string& teamName) {
    const int slot = LeagueTeamIndexAnyName(teamName);
    if (slot < 1 || slot > Game().CurrentLeague.TeamCount)
        throw GameError("Tym neni v lize " + Game().CurrentLeague.Key.str() + ": " + teamName);
    return slot;
}

void CachedClubInto(const std::string& leagueKey, const std::string& teamName, Ttym& club) {
    const std::string key = TeamKeyInLeague(leagueKey, teamName);
    if (key.empty()) throw GameError("Tym neni v lize " + leagueKey + ": " + teamName);
    // The cache keeps no fitness of its clubs (a saved game does not carry
    // it): the match draws it, so a loaded game plays the tie the same.
    GetTeam(key, club);
    for (int j = 1; j <= 30; ++j) club.Players[j].Condition = 0.0;
}

void ClearMatch() {
    auto& g = Game();
    g.CurrentMatch = g.BlankMatch;
    g.MatchBuffer[1] = g.BlankTeam;
    g.MatchBuffer[2] = g.BlankTeam;
}

void CheckUserSides(const TMatchRecord& record, const LineupCheck& check) {
    for (int s = 1; s <= 2; ++s)
        if (IsUserSide(record.Teams[s])) CheckUserLineup(check);
}

void PlayCupTie(TMatchRecord& stored, const std::function<void(TMatchTeam&, Ttym&)>& clubOf, std::optional<CupBans> bans) {
    auto& g = Game();
    g.CurrentMatch = g.BlankMatch;
    RArray<Ttym*, 0, 2> club{};
    for (int s = 1; s <= 2; ++s) {
        // A league club plays in place, so what the match changes in it stays in the league
        // without a copy back.
        if (OfCurrentLeague(stored.Teams[s])) {
            club[s] = &g.LeagueTeams[LeagueSlotOf(stored.Teams[s].TeamName.str())];
        } else {
            clubOf(stored.Teams[s], g.MatchBuffer[s]);
            club[s] = &g.MatchBuffer[s];
        }
    }
    const PlayOnClubs sides(*club[1], *club[2]);
    CompleteMatchSquads();
    // Copied only after both sides have their clubs, because clubOf may rewrite a side of
    // `stored`, such as its league key.
    g.CurrentMatch = stored;
    PlayFixture();
    RepaintBusyScreen();  // the busy screen stays drawn while the ties run
    stored = g.CurrentMatch;
    // Bans go only to league clubs, since a MatchBuffer club is overwritten by the next tie.
    // CurrentMatch must still hold the sides here, so it is blanked last.
    if (bans)
        for (int s = 1; s <= 2; ++s)
            if (OfCurrentLeague(g.CurrentMatch.Teams[s])) CardsToBans(MatchClub(s), bans->competition, bans->yellowThreshold);
    g.CurrentMatch = g.BlankMatch;
}

void ClearMatchMarks() {
    auto& g = Game();
    for (int c = 1; c <= g.CurrentLeague.TeamCount; ++c)
        for (int j = 1; j <= 30; ++j) {
            Thrac& p = g.LeagueTeams[c].Players[j];
            p.PlayedInMatch = 0;
            p.MinutesText.clear();
        }
}

void CloseCupDay(const std::string& handler, bool messagesAndTiredness) {
    auto& g = Game();
    const double f = RecoveryFactor(handler, g.TomorrowCode.str());
    for (int c = 1; c <= g.CurrentLeague.TeamCount; ++c)
        for (int j = 1; j <= 30; ++j) {
            Thrac& p = g.LeagueTeams[c].Players[j];
            if (p.Name.empty()) continue;
            // A factor of 1.5 adds 30: condition 60 becomes 90, and 85 stops at 100. The injury
            // caps follow, so they have the last word.
            p.Condition = std::min(100.0, p.Condition + 20.0 * f);
            ConditionCaps(p);
        }
    if (messagesAndTiredness) {
        PostMatchMessages(g.DayCode.str());
        TirednessCheck();
    }
    ClearMatchMarks();
}

// The mark goes into the stored name itself, so an exact comparison such as the one in IsUserSide
// no longer matches this side.
void MarkWinner(TMatchTeam& side) { side.TeamName = side.TeamName.str() + " (P)"; }

void PayClub(Ttym& club, int entry, int amount) {
    club.Money += amount;
    club.Finance[entry] += amount;
}

}  // namespace tlv
