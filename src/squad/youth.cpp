/*
 * Handles the youth button of the team screen: it calls up a new youth player into the user's
 * squad, dismisses one, or in other modes opens another screen instead. YouthAction decides
 * between these. A call-up talks to its dialog through one shared YouthDialog object, filled with
 * the limit before the screen opens, then read and reset once it closes. The result tells the
 * caller what changed.
 */
#include "squad/youth.h"

#include <algorithm>

#include "platform/core/asker.h"
#include "platform/core/random.h"
#include "squad/actions.h"
#include "world/youthname.h"
#include "world/gamestate.h"
#include "world/names_format.h"

namespace tlv {

namespace {

constexpr const char* kTitle = "Dorost";

YouthResult CallUp() {
    auto& g = Game();
    YouthResult r;
    Ttym& club = g.WorkTeam;
    // Slot 30 being empty is what guarantees that the search for a free slot below finds one.
    if (!club.Players[30].Name.empty()) {
        ShowGameMessage(kTitle, "Nemáte volné místo na dalšího hráče.", {"OK"});
        return r;
    }
    if (g.TomorrowCode == "k") {
        ShowGameMessage(kTitle, "Všechny zápasy ligy už byly odehrány.", {"OK"});
        return r;
    }
    YouthDialogProtocol& d = YouthDialog();
    d.delkaMax = MaxTrialLength();
    d.pozice.clear();
    // The answers are cleared before opening, so a dialog left without a choice yields length 0
    // and ends the call-up with the squad untouched.
    d.delka = 0;
    OpenScreen("Tdorostf");
    // The dialog's spin edit cannot leave its range.
    const int length = std::min(d.delka, d.delkaMax);
    const std::string position = PositionLetterExact(d.pozice);
    // d is a reference to the shared object, so both answers must be copied out before this reset.
    d = YouthDialogProtocol{};
    if (length <= 0) return r;
    int k = 0;
    for (int s = 1; s <= 30 && k == 0; ++s)
        if (club.Players[s].Name.empty()) k = s;
    Thrac& p = club.Players[k];
    p.Name = MakeYouthPlayerName();
    p.Position = position;
    // Value holds the trial length here, not a price. YouthAction recognises a youth player by a
    // Value of 0 to 50.
    p.Value = length;
    p.Age = 17 + Random(2);
    p.Nationality = club.CountryCode.str();
    p.Condition = 100.0;
    const int a = ElevenAverage(club);
    // Ratings follow the team's strength: an average of 60 gives a base of 51 before the random
    // part. Results of 15 or less are drawn again from a base of 15.
    p.FS = a - 9 + Random(5);
    p.TS = a - 9 + Random(5);
    if (p.FS <= 15) p.FS = 15 + Random(2);
    if (p.TS <= 15) p.TS = 15 + Random(2);
    p.Form = 7 + Random(7);
    OpenSeasonRow(p, g.Career.Season, club.ShortName.str());
    ShowGameMessage(kTitle, "K týmu se připojil " + PlayerFirstName(p.Name.str()) + PlayerSurname(p.Name.str()) + ".",
                    {"OK"});
    r.calledUp = k;
    return r;
}

YouthResult Dismiss(int slot) {
    Ttym& club = Game().WorkTeam;
    YouthResult r;
    // Only the last player may go, because an emptied slot in the middle would cut off squad scans
    // that stop at the first empty name. Testing for 30 first avoids reading slot 31.
    if (slot != 30 && !club.Players[slot + 1].Name.empty()) {
        ShowGameMessage(kTitle, "Dorostenec musí být na posledním místě v sestavě.", {"OK"});
        return r;
    }
    r.clearSwapMark = true;
    club.Players[slot] = Game().BlankTeam.Players[0];
    r.dismissed = slot;
    return r;
}

}  // namespace

YouthDialogProtocol& YouthDialog() {
    static YouthDialogProtocol d;
    return d;
}

bool ConfirmYouthDialog(const std::string& position, int length) {
    if (position.empty() || length == 0) {
        ShowGameMessage(kTitle, "Musíte vyplnit jak post hráče, tak délku zkoušky.", {"OK"});
        return false;
    }
    return true;
}

// Counts the rounds left including the current one: 30 rounds in round 28 give 3. It never falls
// below 1.
int MaxTrialLength() {
    const auto& g = Game();
    const int left = g.CurrentLeague.rounds() - g.LeagueRound + 1;
    return left < 1 ? 1 : left;
}

YouthResult YouthAction(int slot) {
    auto& g = Game();
    if (g.TeamScreenMode != "vastym") {
        OpenScreen("Tpratelf");
        YouthResult r;
        r.friendlies = true;
        return r;
    }
    if (slot < 1 || slot > 30) slot = 1;
    const Thrac& p = g.WorkTeam.Players[slot];
    // Stays empty when the marked player is not a youth, which leads straight to a call-up without
    // asking.
    std::string choice;
    if (p.Value >= 0 && p.Value <= 50)
        choice = ShowGameMessage(kTitle,
                                 "Chcete povolat nového dorostence nebo ukončit působení dorostence, který je označen?",
                                 {"Povolat", "Ukončit"});
    Randomize();
    return choice == "Ukončit" ? Dismiss(slot) : CallUp();
}

}  // namespace tlv
