/*
 * Holds the building blocks of a day for the current league's clubs: messages to the user, line-up
 * repairs, cards, recovery, injuries and stadium growth. Players sit in slots 1 to 30, where 1 to
 * 16 are the match squad and 17 to 30 the reserves, and slot 0 is the spare used in swaps.
 * CheckUserLineup ties the line-up functions together, running the team screen or the computer's
 * repair and then checking the result. The other steps work directly on the fields in LeagueTeams,
 * so the order in which a caller runs them matters.
 */
#include "dayengine/dayframe.h"

#include "platform/core/asker.h"
#include "platform/core/random.h"
#include "world/squadscreens.h"

namespace tlv {

namespace {
// A user who keeps leaving unavailable players in the squad is not asked
// for ever: after this many passes the computer fixes the line-up.
constexpr int kMaxLineupPasses = 50;
const char* kYouthEnded = "Dorostenec %s ukončil zkušební působení ve Vašem týmu. Musíte ho odstranit ze sestavy.";
}  // namespace

// Fills each "%s" from left to right. Once the arguments run out a "%s" becomes nothing, spare
// arguments are ignored, and inserted text is not searched again: "%s: %s" with just "A" gives "A:
// ".
std::string Fmt(const std::string& pattern, std::initializer_list<std::string> args) {
    std::string out;
    auto it = args.begin();
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] == 's') {
            if (it != args.end()) out += *it++;
            ++i;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

void TellUser(const std::string& text, const std::string& title) {
    // The title is used only when the message isn't queued and a dialog is shown instead.
    if (!QueueMessage(text)) ShowGameMessage(title, text, {"OK"});
}

const Thrac& BlankPlayer() { return Game().BlankTeam.Players[0]; }

// Slot 0 holds the first player during the swap and is blanked afterwards, so neither a nor b may
// be 0.
void SwapPlayers(Ttym& club, int a, int b) {
    club.Players[0] = club.Players[a];
    club.Players[a] = club.Players[b];
    club.Players[b] = club.Players[0];
    club.Players[0] = BlankPlayer();
}

// Finds m, the last filled slot before the first gap among the reserves, and passes it with s to
// MoveIntoHole. With slot 22 empty, m is 21; with no gap it is 30.
void RemoveFromSquad(Ttym& club, int s) {
    int m = 30;
    for (int i = 17; i <= 30; ++i)
        if (club.Players[i].Name.empty()) { m = i - 1; break; }
    if (m < s) m = s;  // nothing behind him: his own slot is emptied
    MoveIntoHole(club, s, m);
}

void OpenLineupToContinue() {
    // The destructor clears the flag even if the screen throws, so the continue button can't stay
    // on for a later opening.
    struct ContinueButton {
        ContinueButton() { SquadScreens().ContinueButton = true; }
        ~ContinueButton() { SquadScreens().ContinueButton = false; }
    };
    const ContinueButton continueButton;
    OpenScreen("Tsestf");
}

void ShowUserTeamScreen() {
    auto& g = Game();
    g.TeamScreenMode = "vastym";
    // The screen works on WorkTeam, so the club is copied in before and back after it; without the
    // second copy the user's changes would be lost.
    g.WorkTeam = g.LeagueTeams[g.UserTeamSlot];
    g.TeamScreenLeague = g.CurrentLeague.Key.str();
    OpenLineupToContinue();
    g.LeagueTeams[g.UserTeamSlot] = g.WorkTeam;
    g.WorkTeam = g.LeagueTeams[0];
    g.TeamScreenMode.clear();
}

void ApplyComputerLineupToUser() {
    auto& g = Game();
    Ttym& club = g.LeagueTeams[g.UserTeamSlot];
    // Youth players whose trial has ended leave the squad.
    for (int guard = 0; guard < 31; ++guard) {
        int found = 0;
        for (int j = 1; j <= 30; ++j)
            if (!club.Players[j].Name.empty() && club.Players[j].Value == 49) { found = j; break; }
        if (!found) break;
        RemoveFromSquad(club, found);
    }
    MakeWayForAvailable(club);
}

void MakeWayForAvailable(Ttym& club) {
    // Unavailable players of the match squad make way: a reserve of the same
    // position first, else any available reserve, but never a goalkeeper
    // into the field (with no fit outfield reserve the place stays as it is).
    for (int k = 1; k <= 16; ++k) {
        if (club.Players[k].MatchesUnavailable <= 0) continue;
        int pick = 0;
        for (int pass = 0; pass < 2 && !pick; ++pass)
            for (int j = 17; j <= 30; ++j) {
                const Thrac& r = club.Players[j];
                // A reserve must have exactly 0 here, whereas a squad player is replaced only
                // above 0.
                if (r.Name.empty() || r.MatchesUnavailable != 0 || KeeperInField(k, r)) continue;
                if (pass == 0 && r.Position != club.Players[k].Position) continue;
                pick = j;
                break;
            }
        // The replaced player lands in the reserve's slot, where his own unavailability keeps him
        // from being picked for a later place.
        if (pick) SwapPlayers(club, k, pick);
    }
}

// Repeats screen and check until no problem is left. Passes 0 to 49 show the screen and report
// what is wrong; pass 50, or the very first one when the screen can't be used, applies the
// computer's line-up and returns without messages.
void CheckUserLineup(const LineupCheck& check) {
    auto& g = Game();
    if (IsNationalTeamSelected()) return;  // no club of the league is the user's
    const bool userCanFix = check.showTeamScreen && ScreenRegistered("Tsestf");
    for (int pass = 0;; ++pass) {
        if (userCanFix && pass < kMaxLineupPasses) ShowUserTeamScreen();
        else ApplyComputerLineupToUser();
        const bool tell = userCanFix && pass < kMaxLineupPasses;
        bool problem = false;
        const Ttym& club = g.LeagueTeams[g.UserTeamSlot];
        for (int j = 1; j <= 16; ++j) {
            const Thrac& p = club.Players[j];
            if (p.MatchesUnavailable <= 0) continue;
            problem = true;
            if (tell) {
                std::string name = PlayerFirstName(p.Name.str()) + PlayerSurname(p.Name.str());
                // A negative Value marks a player lent to another club, who gets his own text in
                // place of the caller's.
                std::string text = p.Value < 0 ? "%s je na hostování v jiném týmu." : check.unavailableText;
                ShowGameMessage(check.title, Fmt(text, {name}), {"OK"});
            }
        }
        // Covers all 30 slots, as an ended trial matters among the reserves too, unlike
        // unavailability, which is checked in the match squad alone.
        if (check.youthCheck)
            for (int j = 1; j <= 30; ++j) {
                const Thrac& p = club.Players[j];
                if (p.Value != 49) continue;
                problem = true;
                if (tell)
                    ShowGameMessage(check.title, Fmt(kYouthEnded, {PlayerFirstName(p.Name.str()) + PlayerSurname(p.Name.str())}), {"OK"});
            }
        // The computer's fix is as good as it gets: a squad with too few fit
        // players plays as it is.
        if (!problem || !tell) return;
    }
}

// Turns the cards of one competition into a ban and leaves the other competitions' counters alone.
// Bans are set, not added up, and the red card comes second, so its 2 or 3 replaces the 2 for
// yellows. With a threshold of 3, the fourth yellow brings the ban.
void CardsToBans(Ttym& club, Competition c, int yellowThreshold) {
    for (int j = 1; j <= 30; ++j) {
        Thrac& p = club.Players[j];
        SByte& yellow = c == Competition::League ? p.LeagueYellowCards : c == Competition::Cup ? p.CupYellowCards : p.EuroYellowCards;
        SByte& red = c == Competition::League ? p.LeagueRedCard : c == Competition::Cup ? p.CupRedCard : p.EuroRedCard;
        SByte& ban = c == Competition::League ? p.LeagueBan : c == Competition::Cup ? p.CupBan : p.EuroBan;
        if (yellow > yellowThreshold) {
            ban = 2;
            yellow = 0;
        }
        if (red > 0) {
            ban = 2 + Random(2);
            red = 0;
        }
    }
}

// Looks at the first letter of today's handler and of tomorrow's code; an empty text counts as a
// blank and falls to the defaults. Used as OvernightRecovery's factor, 0.85 gives back 17 points,
// 1.15 gives 23, 0 none, and 6 or 10 a full recovery.
double RecoveryFactor(const std::string& handler, const std::string& tomorrow) {
    const char t = tomorrow.empty() ? ' ' : tomorrow[0];
    switch (handler.empty() ? ' ' : handler[0]) {
    case 'l':
        switch (t) {
        case 'c': case 'u': return 1.15;
        case 'k': case 'r': return 10;
        case 'n': return 0.85;
        case 'p': return 6.0;
        // The own-cup day tomorrow gets the factor of an ordinary next day, so
        // the players recover overnight before it.
        default: return 2.0;
        }
    case 'n':
        switch (t) {
        case 'c': case 'u': return 0;
        case 'k': case 'o': case 'r': return 10;
        case 'l': return 1.15;
        case 'p': return 6.0;
        default: return 2.0;
        }
    case 'c':
    case 'u':
        switch (t) {
        case 'c': return 2.0;
        // The one place where "c" and "u" differ as today's handler: before a "u" day, "u" gives
        // 2.0 and "c" gives 0.
        case 'u': return handler[0] == 'u' ? 2.0 : 0;
        case 'k': case 'o': case 'r': return 10;
        case 'l': return 0.85;
        case 'n': return 0;
        case 'p': return 6.0;
        default: return 2.0;
        }
    case 's':
    case 'p':
        return (t == 'k' || t == 'o' || t == 'r') ? 10 : 6;
    case 'o':
        return 10;
    case 'r':
        if (t == 'c' || t == 'n' || t == 'u') return 1;
        if (t == 'k' || t == 'o' || t == 'r') return 10;
        return 2;
    default:
        return 2.0;
    }
}

void ConditionCaps(Thrac& p) {
    // An empty slot has no condition: it stays the blank player a save reads back.
    if (p.empty()) return;
    double cap = 100.0 - 10.0 * p.Injury;
    if (p.Condition > cap) p.Condition = cap;
    // The floor comes after the cap and wins over it: Injury 3 limits condition to 70, but Injury
    // 9 would give 10 and ends at 20.
    if (p.Condition < 20.0) p.Condition = 20.0;
}

void OvernightRecovery(double factor, bool leagueDay) {
    auto& g = Game();
    for (int c = 1; c <= g.CurrentLeague.TeamCount; ++c)
        for (int j = 1; j <= 30; ++j) {
            Thrac& p = g.LeagueTeams[c].Players[j];
            if (p.Name.empty()) continue;
            // The injury limit is not applied here; ConditionCaps does that.
            p.Condition = std::min(100.0, p.Condition + 20.0 * factor);
            if (leagueDay && g.SimulationMode) p.Condition = 100.0;
        }
}

void PostMatchMessages(const std::string& dayCode) {
    auto& g = Game();
    Ttym& club = g.LeagueTeams[g.UserTeamSlot];
    for (int j = 1; j <= 30; ++j) {
        const Thrac& p = club.Players[j];
        // Players who took no part are passed over, so an older injury or ban of theirs isn't
        // announced again.
        if (p.PlayedInMatch != 1) continue;
        const std::string name = PlayerFullName(p.Name.str());
        if (p.Injury == 1)
            TellUser(Fmt("%s se v zápase zranil. Nebude moci nastoupit po dobu jednoho týdne.", {name}), "Zranění");
        else if (p.Injury > 1)
            TellUser(Fmt("%s se v zápase zranil. Nebude moci nastoupit po dobu %s týdnů.", {name, std::to_string(int(p.Injury))}),
                     "Zranění");
        // Stays 0 for any day code not handled below, and then no card message is sent.
        int ban = 0;
        std::string one, many;
        if (dayCode == "l") {
            ban = p.LeagueBan; one = "ligovém zápase"; many = "ligových zápasech";
        } else if (dayCode == "n") {
            ban = p.CupBan; one = "zápase národního poháru"; many = "zápasech národního poháru";
        } else if (dayCode == "c" || dayCode == "u") {
            ban = p.EuroBan; one = "zápase evropských poháru"; many = "zápasech evropských poháru";
        }
        if (ban == 1)
            TellUser(Fmt("%s nesmí pro karty nastoupit v %s %s.", {name, "1", one}), "Trest za karty");
        else if (ban > 1)
            TellUser(Fmt("%s nesmí pro karty nastoupit v %s %s.", {name, std::to_string(ban), many}), "Trest za karty");
    }
}

void HealInjuries() {
    auto& g = Game();
    for (int c = 1; c <= g.CurrentLeague.TeamCount; ++c)
        for (int j = 1; j <= 30; ++j) {
            Thrac& p = g.LeagueTeams[c].Players[j];
            if (p.Value < 0 && p.ContractYears > 0) continue;  // the owner's record of a lent player
            // The week is taken off before the cap is worked out, so going from Injury 3 to 2
            // already allows a condition of 80.
            if (p.Injury > 0) p.Injury -= 1;
            ConditionCaps(p);
        }
}

// Each call takes one instalment of 40000 from every club with money left in its StadiumFund and
// adds 500 places; a fund at or below 0 stops the work.
void BuildStadiums() {
    auto& g = Game();
    const int T = g.CurrentLeague.TeamCount;
    for (int c = 1; c <= T; ++c) {
        Ttym& club = g.LeagueTeams[c];
        if (club.StadiumFund <= 0) continue;
        club.StadiumFund -= 40000;
        club.Finance[7] -= LeagueMoneyScale(40000);
        // Clubs sharing a ground are recognised by equal name and equal capacity, so the old
        // capacity is kept for the comparison and the club itself grows last. If both sharers are
        // building, each one's turn raises both, and they stay level.
        const int before = club.Capacity;
        for (int d = 1; d <= T; ++d)
            if (d != c && g.LeagueTeams[d].StadiumName == club.StadiumName && g.LeagueTeams[d].Capacity == before)
                g.LeagueTeams[d].Capacity += 500;
        club.Capacity += 500;
        // The national stadium keeps a capacity of its own, which must follow when the ground is
        // also a club's.
        if (club.StadiumName == g.NationalStadium.Name) g.NationalStadium.Capacity = club.Capacity;
    }
}

// Rests tired players of every club for a week by giving them Injury 1 when condition is below 60;
// exactly 60.0 still passes. Players already injured are skipped, so a longer injury isn't
// shortened to one week.
void TirednessCheck() {
    auto& g = Game();
    for (int c = 1; c <= g.CurrentLeague.TeamCount; ++c)
        for (int j = 1; j <= 30; ++j) {
            Thrac& p = g.LeagueTeams[c].Players[j];
            if (p.Name.empty() || p.Injury > 0 || p.Condition >= 60.0) continue;
            p.Injury = 1;
            if (c == g.UserTeamSlot) {
                const std::string name = PlayerFullName(p.Name.str());
                if (!QueueMessage(Fmt("%s je unaven a nebude moci nastoupit po dobu jednoho týdne.", {name})))
                    ShowGameMessage(name, "Tento hráč je unaven a nebude moci nastoupit po dobu jednoho týdne.", {"OK"});
            }
        }
}

}  // namespace tlv
