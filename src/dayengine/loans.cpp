/*
 * Ends player loans in two steps: a countdown over the league clubs' squads, then repeated passes
 * over each club that send back players whose count is zero. A loan is held either as a lender's
 * name with LoanMatchesLeft, or as a negative Value naming the owner's slot in LeagueTeams, with
 * ContractYears as the counter. The first kind returns through the team cache, the second straight
 * into the owner's squad. The countdown comes first because the passes act on zero.
 */
#include "dayengine/loans.h"

#include "dayengine/dayframe.h"
#include "platform/core/asker.h"
#include "world/squadfill.h"

namespace tlv {

namespace {

void LoanMessage(const std::string& text) { TellUser(text, "Hostování"); }

}  // namespace

void EndExpiredLoans() {
    auto& g = Game();
    const int T = g.CurrentLeague.TeamCount;
    // 1. Count down.
    for (int c = 1; c <= T; ++c)
        for (int j = 1; j <= 30; ++j) {
            Thrac& p = g.LeagueTeams[c].Players[j];
            if (p.Value < 0) {
                // Counts upward: -1 becomes 0, and the second step returns the player in this same
                // call.
                if (p.ContractYears < 0) p.ContractYears += 1;
                else p.Injury -= 1;
            } else if (p.LoanMatchesLeft > 0) {
                p.LoanMatchesLeft -= 1;
            }
        }
    // 2. Returns, club by club, until a pass sends nobody back.
    for (int c = 1; c <= T; ++c) {
        // A slot refilled after a return is not looked at again in that pass, so another pass
        // follows, up to 31.
        for (int guard = 0; guard < 31; ++guard) {
            bool sent = false;
            for (int j = 1; j <= 30; ++j) {
                Ttym& club = g.LeagueTeams[c];
                Thrac& p = club.Players[j];
                if (p.Name.empty()) continue;
                if (!p.LoanFromClubName.empty() && p.LoanMatchesLeft == 0) {
                    if (c == g.UserTeamSlot)
                        LoanMessage(Fmt("Hráč %s ukončil hostování ve Vašem klubu a vrátil se do týmu %s.",
                                        {PlayerFullName(p.Name.str()), p.LoanFromClubName.str()}));
                    Ttym& lender = g.LeagueTeams[0];
                    // LeagueTeams[0] is borrowed as the lender's work buffer, so its content is
                    // kept and put back afterwards.
                    const Ttym keep = lender;
                    GetTeam(p.LoanFromClub, lender);
                    for (int i = 1; i <= 30; ++i)
                        if (lender.Players[i].Name == p.Name) lender.Players[i] = p;
                    JournalCachedTeam(lender.Key);
                    UpdateCachedTeam(lender);
                    lender = keep;
                    // Copied out first, because p refers to the slot blanked next.
                    const std::string pos = p.Position;
                    club.Players[j] = BlankPlayer();
                    FillSquadHole(club, j, pos);
                    sent = true;
                } else if (p.Value < 0 && p.ContractYears == 0) {
                    // A Value of -7 gives owner slot 7.
                    const int o = -p.Value;
                    if (o < 1 || o > T) {
                        ShowGameMessage("Chyba", "Chyba v hostovani.", {"OK"});
                        continue;
                    }
                    Ttym& owner = g.LeagueTeams[o];
                    const int s = FindPlayerSlot(owner, p.Name.str());
                    if (s == 0) {
                        ShowGameMessage("Chyba", "Chyba v hostovani.", {"OK"});
                        continue;
                    }
                    if (c == g.UserTeamSlot)
                        LoanMessage(Fmt("Hráč %s ukončil hostování ve Vašem klubu a vrátil se do týmu %s.",
                                        {PlayerFullName(p.Name.str()), owner.Name.str()}));
                    if (o == g.UserTeamSlot)
                        LoanMessage(Fmt("Hráč %s ukončil hostování v klubu %s a vrátil se do Vašeho týmu.",
                                        {PlayerFullName(p.Name.str()), club.Name.str()}));
                    const std::string pos = p.Position;
                    // The price overwrites the loan mark, which is why o was taken from Value
                    // earlier.
                    p.Value = PlayerPrice(p.FS, p.TS, p.PriceLevel, 1) + p.LevelShiftCount * p.LevelShiftStep;
                    p.ContractYears = owner.Players[s].ContractYears;
                    // The two records' wages are added, so 300 here and 700 there give 1000; this
                    // must precede the overwrite of the owner's record.
                    p.Wage += owner.Players[s].Wage;
                    owner.Players[s] = p;
                    club.Players[j] = BlankPlayer();
                    FillSquadHole(club, j, pos);
                    sent = true;
                }
            }
            if (!sent) break;
        }
    }
}

}  // namespace tlv
