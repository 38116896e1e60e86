/*
 * Pairs clubs for friendlies, stored by round in each club's Friendlies array. One function
 * settles the user's offer to a chosen club, the other draws opponents for the computer clubs;
 * both check the leagues' economy levels, the strength of top-level clubs from other leagues and
 * whether the round is free. When the opponent plays in the current league, its own entry is
 * written too, with the venue reversed. WorkTeam is the user's club in the first function but
 * scratch space in the second, which may leave it blank.
 */
#include "world/friendlyoffer.h"

#include "platform/core/asker.h"
#include "platform/core/random.h"
#include "world/chooser.h"
#include "world/gamestate.h"
#include "world/lookup.h"
#include "world/newgame.h"
#include "world/teamcache.h"

namespace tlv {

bool AnswerFriendlyOffer(int league, int itemIndex, const std::string& itemName) {
    auto& S = Game();
    if (league < 1 || league > S.LeagueCount || itemIndex < 0) return false;
    const Tliga& L = S.Leagues[league];
    const Tliga& P = S.CurrentLeague;
    const bool inPlayed = L.Key.str() == P.Key.str();
    const std::string key = TeamKeyInLeague(L.Key.str(), itemName);
    const int slot = S.FriendlySlot;
    int o = itemIndex + 1;
    // The list index is zero-based and skips the user's own club in his league. With the user in
    // slot 5, item 3 is slot 4, but item 4 is slot 6.
    if (inPlayed && !IsNationalTeamSelected() && S.UserTeamSlot <= itemIndex + 1) o = itemIndex + 2;

    int theirs = 0, mine = 0;
    // Strength matters only for a level 1 club of another league. SavedTeam serves as a temporary
    // buffer and is blanked afterwards, so its earlier content is lost.
    if (!inPlayed && L.EconomyLevel == 1) {
        GetTeam(key, S.SavedTeam);
        theirs = StrengthOfEleven(S.SavedTeam);
        S.SavedTeam = S.BlankTeam;
        mine = StrengthOfEleven(S.LeagueTeams[S.UserTeamSlot]);
    }
    // Leagues may differ by one level at most: from level 2, levels 1 to 3 qualify. A top club
    // from elsewhere may be up to 4 points stronger: against 60, 64 accepts and 65 refuses.
    if (L.EconomyLevel < P.EconomyLevel - 1 || L.EconomyLevel > P.EconomyLevel + 1 ||
        (L.EconomyLevel == 1 && !inPlayed && theirs - 4 > mine)) {
        ShowGameMessage("Vybrat", "Tým odmítl vaši nabídku.", {"OK"});
        return false;
    }
    bool busy = false;
    // A club from another league has no entry of its own here, so its engagements are found by
    // searching the current league's clubs for its key. The user's slot is skipped, so his earlier
    // entry against the same club does not block the offer.
    for (int c = 1; c <= P.TeamCount; ++c)
        if (c != S.UserTeamSlot && S.LeagueTeams[c].Friendlies[slot].OpponentKey.str() == key) busy = true;
    if (inPlayed && o >= 1 && o <= P.TeamCount && !S.LeagueTeams[o].Friendlies[slot].OpponentKey.empty()) busy = true;
    if (busy) {
        ShowGameMessage("Vybrat", "Tento tým již má pro toto kolo přátelských utkání soupeře.", {"OK"});
        return false;
    }
    const std::string answer = ShowGameMessage(
        "Vybrat", "Tým přijal nabídku na přátelské utkání. Kde chcete toto utkání odehrát?", {"Doma", "Venku", "Zrušit"});
    S.TeamPickerMode = answer;
    // Nothing has been booked yet, so cancelling only needs the mode put back.
    if (answer != "Doma" && answer != "Venku") {
        S.TeamPickerMode = "prat";
        return false;
    }
    // The user's side goes into WorkTeam, which must hold his club on entry; his record in
    // LeagueTeams is not updated here.
    TFriendlyMatch& mineF = S.WorkTeam.Friendlies[slot];
    mineF.OpponentKey = key;
    mineF.OpponentLeague = L.Key;
    if (inPlayed) {
        mineF.CountryCode = P.CountryCode;
    } else {
        Ttym t;
        GetTeam(key, t);
        mineF.CountryCode = t.CountryCode;
    }
    mineF.OpponentName = itemName;
    mineF.Venue = answer;
    // Keeps both sides of a league pairing in step; if one is missing, the opponent still looks
    // free for this round.
    if (inPlayed && o >= 1 && o <= P.TeamCount) {
        TFriendlyMatch& theirsF = S.LeagueTeams[o].Friendlies[slot];
        theirsF.OpponentKey = S.WorkTeam.Key;
        theirsF.OpponentLeague = P.Key;
        theirsF.OpponentName = S.WorkTeam.Name;
        theirsF.CountryCode = S.LeagueTeams[S.UserTeamSlot].CountryCode;
        theirsF.Venue = answer == "Doma" ? "Venku" : "Doma";
    }
    S.TeamPickerMode = "ok";
    Chooser().PickerMayClose = true;
    return true;
}

void ArrangeComputerFriendlies() {
    auto& S = Game();
    const Tliga& P = S.CurrentLeague;
    const int n = P.TeamCount;
    // Picks one computer club that skips the coin toss below and so tries to fill all five rounds.
    // With a single club in the league there is nobody to pick, and x stays 0.
    int x = 0;
    if (n > 1)
        for (int attempt = 0; attempt < 1000 && (x == 0 || x == S.UserTeamSlot); ++attempt) x = Random(n) + 1;
    for (int i = 1; i <= n; ++i) {
        if (i == S.UserTeamSlot) continue;
        for (int f = 1; f <= 5; ++f) {
            Ttym& club = S.LeagueTeams[i];
            // Set before the skips below, so rounds left without an opponent carry the flag too.
            club.Friendlies[f].NotPlayed = 1;
            if (i != x && Random(2) != 1) continue;
            // An earlier club in this loop may already have filled this round through its mirrored
            // entry.
            if (!club.Friendlies[f].OpponentKey.empty()) continue;
            // Any failed test redraws both league and club; if the attempts run out, the round
            // stays empty.
            for (int attempt = 0; attempt < kFriendlyCandidateAttempts; ++attempt) {
                const int l = Random(S.LeagueCount) + 1;
                const Tliga& L = S.Leagues[l];
                if (L.TeamCount < 1) continue;
                const int t = Random(L.TeamCount) + 1;
                const std::string key = L.Teams[t].Key;
                const bool inPlayed = L.Key.str() == P.Key.str();
                int theirs = 0, mine = 0;
                if (!inPlayed && L.EconomyLevel == 1) {
                    GetTeam(key, S.WorkTeam);
                    theirs = StrengthOfEleven(S.WorkTeam);
                    S.WorkTeam = S.BlankTeam;
                    mine = StrengthOfEleven(club);
                }
                if (L.EconomyLevel < P.EconomyLevel - 1 || L.EconomyLevel > P.EconomyLevel + 1) continue;
                // The margin is 5 here, against 4 for the user's offer: a club of strength 60 can
                // get an opponent of 65 but not 66.
                if (L.EconomyLevel <= 1 && !inPlayed && theirs - 5 > mine) continue;
                bool fail = false;
                // A club from elsewhere must not be booked by anyone in this league for the round.
                // Within the league, the user's club, the club itself and clubs already engaged
                // are ruled out, which keeps the user's rounds open.
                if (!inPlayed) {
                    for (int c = 1; c <= n && !fail; ++c)
                        if (S.LeagueTeams[c].Friendlies[f].OpponentKey.str() == key) fail = true;
                } else if (t == S.UserTeamSlot || t == i || !S.LeagueTeams[t].Friendlies[f].OpponentKey.empty()) {
                    fail = true;
                }
                // Prevents meeting the same opponent twice within the five rounds.
                for (int g = 1; g <= 5 && !fail; ++g)
                    if (club.Friendlies[g].OpponentKey.str() == key) fail = true;
                if (fail) continue;
                TFriendlyMatch& fm = club.Friendlies[f];
                if (inPlayed) {
                    fm.CountryCode = P.CountryCode;
                } else {
                    Ttym other;
                    GetTeam(key, other);
                    fm.CountryCode = other.CountryCode;
                }
                fm.OpponentKey = key;
                fm.OpponentLeague = L.Key;
                fm.OpponentName = L.Teams[t].Name;
                fm.Venue = Random(2) == 1 ? "Doma" : "Venku";
                // This entry makes the opponent skip the round when its own turn comes, and bars
                // other clubs from drawing it.
                if (inPlayed) {
                    TFriendlyMatch& mirror = S.LeagueTeams[t].Friendlies[f];
                    mirror.CountryCode = P.CountryCode;
                    mirror.OpponentKey = club.Key;
                    mirror.OpponentLeague = P.Key;
                    mirror.OpponentName = club.Name;
                    mirror.Venue = fm.Venue == "Doma" ? "Venku" : "Doma";
                }
                break;
            }
        }
    }
    // The user's club plays its first five friendly dates only by his own
    // arrangement. A national coach's slot holds no club: it keeps no
    // friendlies, as a save (which leaves that slot out) gives it back.
    if (IsNationalTeamSelected()) return;
    // The loop above passed over this slot, so its flags are set here.
    Ttym& user = S.LeagueTeams[S.UserTeamSlot];
    for (int f = 1; f <= 10; ++f) user.Friendlies[f].NotPlayed = f <= 5 ? 1 : 0;
}

}  // namespace tlv
