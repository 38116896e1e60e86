/*
 * Arranges player loans between the user's club and another, in both directions. LoanAction
 * compares the club in WorkTeam with the user's: the same club leads to LendOut, another one to
 * Borrow. Each collects refusals in a CheckChain, settles terms through the shared LoanDialogs
 * record and message boxes, and changes money and players only after the last agreement, so a
 * cancelled loan leaves both squads as they were. A loan exists as two player records, the
 * original at the lender and a copy at the borrower, and within one league negative Value and
 * ContractYears mark them.
 */
#include "squad/loans.h"

#include "business/state.h"
#include "platform/core/asker.h"
#include "platform/core/crash.h"
#include "platform/core/random.h"
#include "platform/core/text.h"
#include "squad/actions.h"
#include "world/gamestate.h"
#include "world/lookup.h"
#include "world/names_format.h"
#include "world/rules.h"

namespace tlv {

namespace {

constexpr const char* kTitle = "Hostovat";

void Say(const std::string& text) { ShowGameMessage(kTitle, text, {"OK"}); }

// The lower bound matters: a negative Value marks a loan and must not pass for a youth player.
bool Youth(const Thrac& p) { return p.Value >= 0 && p.Value <= 50; }
// The lender's original keeps its positive ContractYears, while the borrower's copy gets a
// negative one; that sign tells the two ends of a loan apart.
bool LentOut(const Thrac& p) { return p.Value < 0 && p.ContractYears > 0; }
// Dividing by 2.0 keeps the half: 7 and 8 give 7.5.
double Average(const Thrac& p) { return (int(p.FS) + int(p.TS)) / 2.0; }
int Rounds() { return Game().CurrentLeague.rounds(); }
// The current round counts as still to be played, so round 1 gives 0.
int RoundsPlayed() { return Game().LeagueRound - 1; }

// Returns 0 for a full squad, which callers must test before using it as a slot.
int FirstEmptySlot(const Ttym& club) {
    for (int s = 1; s <= 30; ++s)
        if (club.Players[s].Name.empty()) return s;
    return 0;
}

// An interested club with its terms: club is an index into LeagueTeams, share the percentage of
// the wage it pays, length the number of matches.
struct Candidate {
    int club = 0;
    int share = 0;
    int length = 0;
};

// ---- lending out ----

LoanResult LendOut(int slot) {
    auto& g = Game();
    LoanResult result;
    // own and p refer into WorkTeam, so the changes to the player at the end land there.
    Ttym& own = g.WorkTeam;
    Thrac& p = own.Players[slot];
    const std::string name = p.Name.str();
    const double a = Average(p);
    CheckChain c{kTitle};
    int lent = 0;
    for (int s = 1; s <= 30; ++s)
        if (LentOut(own.Players[s])) ++lent;
    if (lent >= 5) c.fail("Nemůžete poslat na hostování více jak pět hráčů.");
    if (CoverShort(SubstituteCover(own, false), p.Position.str()))
        c.fail("Váš tým si nemůže dovolit poslat tohoto hráče na hostování, nemá dostatek náhradníků na tomto postu.");
    if (Youth(p)) c.fail("Nemůžete poslat na hostování dorostence.");
    if (p.Value < 0) c.fail("Tento hráč na hostování je.");
    if (p.LoanMatchesLeft > 0) c.fail("Tento hráč na hostování je.");
    for (int k = 1; k <= 10; ++k)
        if (EntryNames(own.SaleList[k].Player, name))
            c.fail(own.SaleList[k].League.str().find('*') != std::string::npos
                       ? "O prodeji tohoto hráče jednáte s některým týmem."
                       : "Tento hráč je umístěn na trhu, není možné jej poslat na hostování.");
    c.failTimes(PurchasesNaming(g.UserTeam().Key.str(), name, 0), "O prodeji tohoto hráče jednáte s některým týmem.");
    c.failTimes(ExchangesNaming(name), "Tento hráč je součástí výměnné transakce s jiným týmem.");
    // Lending stores the loan length in Injury, so without the c.ok test a player already lent out
    // would be reported as injured as well.
    if (c.ok && p.Injury > 0)
        c.fail("Tento hráč je v současné době zraněn, žádný tým nyní nebude mít zájem o jeho hostování.");
    SetCrashLocation("S_HOST1");
    if (!c.ok) return result;

    // The clubs that want him: rich enough, room in the squad, few borrowed
    // players, and he is better than their substitutes but not far above
    // their eleven.
    std::vector<Candidate> candidates;
    for (int cl = 1; cl <= g.CurrentLeague.TeamCount && candidates.size() < 24; ++cl) {
        if (cl == g.UserTeamSlot) continue;
        const Ttym& t = g.LeagueTeams[cl];
        int size = 0, borrowed = 0, benchSum = 0, benchCount = 0, elevenSum = 0;
        for (int k = 1; k <= 30 && !t.Players[k].Name.empty(); ++k) {
            const Thrac& q = t.Players[k];
            size = k;
            if (q.Value < 0 && q.ContractYears < 0) ++borrowed;
            // Slots 12 to 16 are the bench; just the substitutes in his own position are compared
            // with him.
            if (k >= 12 && k <= 16 && q.Position.str() == p.Position.str()) {
                benchSum += int(q.FS) + int(q.TS);
                ++benchCount;
            }
            if (k <= 11) elevenSum += int(q.FS) + int(q.TS);
        }
        // Avoids a division by zero. With no such substitute the sum is 0, so the bar is 0 and a
        // player with any strength clears it.
        if (benchCount == 0) benchCount = 1;
        // Each player adds two values, hence 2 * benchCount and 22 for the eleven. With bench sums
        // 12 and 13 he must beat 6.25; with an eleven sum of 154 he may reach 7 + 2 = 9. A size of
        // at most 26 leaves room for the copy.
        if (double(t.Money) >= p.Value / 3.0 && borrowed <= 2 && size <= 26 && a > benchSum / (2.0 * benchCount) &&
            a <= elevenSum / 22.0 + 2)
            candidates.push_back({cl, 0, 0});
    }
    SetCrashLocation("S_HOST2");
    if (candidates.empty()) {
        Say("Žádný tým nemá zájem o hostování tohoto hráče.");
        return result;
    }
    SetCrashLocation("S_HOST2a");
    // Twice the distance between the eleven's average and the player's, which stays a whole
    // number. An average of 8 against a player of 6 and 6 gives 4, for a base share of 90.
    const int d = 2 * ElevenAverage(own) - (int(p.FS) + int(p.TS));
    SetCrashLocation("S_H" + std::to_string(d));
    SetCrashLocation("S_H2d");
    const int base = LendingBaseShare(d);
    SetCrashLocation("S_HOST3");
    const int R = Rounds(), r0 = RoundsPlayed();
    LoanDialogProtocol& dlg = LoanDialogs();
    dlg.clear();
    for (Candidate& cand : candidates) {
        const Ttym& t = g.LeagueTeams[cand.club];
        const int e = ElevenAverage(t);
        // A club weaker than the player by more than 1 pays 10 points more, a stronger one 10
        // less. With base 90 and a player of 6, an eleven of 4 gives 100 and one of 8 gives 80.
        // The result is held to 50..100, so a base of 40 ends at 50 or more.
        int s = base;
        if (e + 1 < a) s = base + 10;
        else if (e - 1 > a) s = base - 10;
        cand.share = s < 50 ? 50 : s > 100 ? 100 : s;
        int sum = 0, count = 0;
        for (int k = 1; k <= 11 && !t.Players[k].Name.empty(); ++k)
            if (t.Players[k].Position.str() == p.Position.str()) {
                sum += int(t.Players[k].FS) + int(t.Players[k].TS);
                ++count;
            }
        // If nobody in the eleven plays his position the average is 0, and a player above 1 counts
        // as a clear improvement.
        const double avg = count > 0 ? sum / (2.0 * count) : 0.0;
        // 1 means clearly better than the starters in his position, 2 about their level, 3 worse.
        const int role = a < avg ? 3 : a > avg + 1 ? 1 : 2;
        // Matches left until half, three quarters and the end of the season. With R 30 and 4
        // rounds played they are 11, 18 and 26, for roles 1, 2 and 3. After 6 rounds half is 9,
        // below the minimum of 10, so role 1 moves on to three quarters, 16.
        const int half = R / 2 - r0, threeq = (3 * R) / 4 - r0, full = R - r0;
        cand.length = half >= 10 && role == 1 ? half : threeq >= 10 && (role == 1 || role == 2) ? threeq : full;
        // Rows are added in candidate order, which lets the chosen row number find its candidate
        // again.
        dlg.nabidka.push_back({t.Name.str(), std::to_string(cand.share) + "%", std::to_string(cand.length) + " záp."});
    }
    SetCrashLocation("S_HOST4");
    // Tag 1 and row 0 stand for no choice; the offer counts as confirmed only if the screen has
    // set Tag to 0 and a valid row.
    dlg.Tag = 1;
    dlg.Row = 0;
    OpenScreen("Thostnabf");
    const int row = dlg.Row;
    const bool confirmed = dlg.Tag == 0 && row >= 1 && row <= int(candidates.size());
    // Row and Tag were read above because clearing the record discards them.
    dlg.clear();
    if (!confirmed) return result;
    const Candidate cand = candidates[std::size_t(row - 1)];
    Ttym& to = g.LeagueTeams[cand.club];
    const int L = cand.length, S = cand.share;
    Say("Nyní zadáte, kolik žádáte za hostování tohoto hráče po dobu " + std::to_string(L) + " zápasů.");
    // A negative amount means the user backed out; 0 is a valid price.
    const long long asked = AskGameAmount(0);
    if (asked < 0) {
        Say("Hostování se neuskuteční.");
        return result;
    }
    // The limit is a third of the value, scaled by the part of the season covered: 900000 for 15
    // of 30 matches allows 150000, and exactly that sum is still accepted.
    if (double(asked) > (p.Value / 3.0) * L / R) {
        Say("Tým nesouhlasí s navrhovanou sumou.");
        Say("Hostování se neuskuteční.");
        return result;
    }
    const int b = FirstEmptySlot(to);
    if (b == 0) return result;
    to.Money -= asked;
    own.Money += asked;
    // WorkTeam and the user's team are separate records of the same club, so the income is booked
    // in both.
    g.UserTeam().Money += asked;
    const int W = p.Wage;
    // S is a multiple of ten, so S / 10 loses nothing. For 70 percent of 1234 this gives 7 * 1234
    // / 10 = 863, and the lender keeps the remaining 371.
    const int borrowerPays = (S / 10) * W / 10;
    // The copy must be taken before p is altered below, as it needs the real nationality and the
    // contract-free state of the original.
    to.Players[b] = p;
    Say("Tým souhlasí s navrhovanou sumou.");
    Say("Váš tým posílá hráče na hostování do klubu " + to.Name.str() + " po dobu " + std::to_string(L) +
        " zápasů. Měsíčně Vám bude tým splácet " + FormatThousands(std::to_string(int64_t(W) * S / 100)) +
        "€ z platu hráče, k tomu Vám jednorázově zaplatí " + FormatThousands(std::to_string(asked)) + "€.");
    Thrac& copy = to.Players[b];
    // Each record's negative Value names the other club: the copy points to the lender, the
    // original to the borrower.
    copy.Value = -LeagueTeamIndex(own.Key.str());
    copy.ContractYears = -L;
    copy.Wage = borrowerPays;
    p.Nationality = "  ?";
    p.Value = -cand.club;
    p.ScorerRank = 0;
    p.MarkRank = 0;
    // Both fields get the loan length, so the original is marked as unavailable at his own club
    // for those matches.
    p.Injury = L;
    p.MatchesUnavailable = L;
    p.Wage = W - borrowerPays;
    result.done = true;
    result.partner = cand.club;
    return result;
}

// ---- borrowing ----

LoanResult Borrow(int slot) {
    auto& g = Game();
    LoanResult result;
    Ttym& lender = g.WorkTeam;
    Thrac& p = lender.Players[slot];
    Ttym& user = g.UserTeam();
    const std::string name = p.Name.str(), key = lender.Key.str();
    const bool otherLeague = g.TeamScreenMode == "jinytymv";
    const double a = Average(p);
    CheckChain c{kTitle};
    int borrowedAny = 0, borrowedAbroad = 0;
    for (int s = 1; s <= 30; ++s) {
        const Thrac& q = user.Players[s];
        // The total covers both kinds of loan: LoanMatchesLeft marks players from another league,
        // a negative Value with no positive contract those from the same one.
        if (q.LoanMatchesLeft > 0 || (q.Value < 0 && q.ContractYears <= 0)) ++borrowedAny;
        if (q.LoanMatchesLeft > 0) ++borrowedAbroad;
    }
    if (borrowedAny >= 5) c.fail("Nemůžete vzít na hostování více jak pět hráčů.");
    else if (otherLeague && borrowedAbroad >= 3) c.fail("Nemůžete vzít na hostování více jak tři hráče z jiné ligy.");
    // Slot 30 is the last, so a name there means that a squad filled from the front is full.
    if (!user.Players[30].Name.empty()) c.fail("Nemáte v sestavě dost místa.");
    if (CoverShort(SubstituteCover(lender, false), p.Position.str()))
        c.fail("Tým si nemůže dovolit poslat tohoto hráče na hostování, nemá dostatek náhradníků na tomto postu.");
    if (Youth(p)) c.fail("Nemůžete vzít na hostování dorostence.");
    if (p.Value < 0) c.fail("Tento hráč na hostování je.");
    if (p.LoanMatchesLeft > 0) c.fail("Tento hráč na hostování je.");
    c.failTimes(OwnPurchasesNaming(user, key, name), "Tohoto hráče již kupujete.");
    c.failTimes(PurchasesNaming(key, name, g.UserTeamSlot), "O prodeji tohoto hráče již tým jedná s jiným týmem.");
    for (int k = 1; k <= 10; ++k)
        if (EntryNames(lender.SaleList[k].Player, name))
            c.fail(lender.SaleList[k].League.str().find('*') != std::string::npos
                       ? "O prodeji tohoto hráče již tým jedná s jiným týmem."
                       : "Tento hráč je k dispozici na trhu, tým nemá zájem ho poslat na hostování.");
    c.failTimes(ForeignOffersNaming(name), "Tento hráč je k dispozici na světovém trhu.");
    c.failTimes(ExchangesNaming(name), "Tento hráč je již součástí výměnné transakce s některým týmem.");
    if (!c.ok) return result;

    // The lending club's answer.
    const int u = ElevenAverage(user), e = ElevenAverage(lender);
    // The user's eleven may be at most 3 weaker than the player: for a player of 9 an average of 6
    // will do, 5 will not.
    if (u < a - 3) {
        Say("Tým nemá zájem poslat tohoto hráče na hostování do Vašeho klubu.");
        return result;
    }
    int lentOut = 0;
    for (int s = 1; s <= 30; ++s)
        if (LentOut(lender.Players[s])) ++lentOut;
    bool agree;
    // Starters are not released, nor is anyone once two players are out. With an eleven average of
    // 8, a player in slot 17 or later may go at 7 or below, a substitute in slots 12 to 16 at 6 or
    // below.
    if (lentOut >= 2) agree = false;
    else if (slot >= 17 && a <= e - 1) agree = true;
    else if (slot <= 11) agree = false;
    else agree = a <= e - 2;
    if (!agree) {
        Say("Tým nemá zájem poslat tohoto hráče na hostování.");
        return result;
    }
    Say("Tým souhlasí s uvolněním tohoto hráče na hostování do Vašeho týmu, nyní musíte upřesnit detaily.");

    // The terms.
    const int R = Rounds(), left = R - RoundsPlayed();
    const int leagueIndex = LeagueIndexByKey(g.TeamScreenLeague.str());
    const bool lastLeague = leagueIndex == g.LeagueCount;
    // The lender's own level is used for the last league or an unknown one; the other leagues
    // supply their economy level, which then drives the wage.
    const int level = lastLeague || leagueIndex < 1 ? int(lender.Level) : int(g.Leagues[leagueIndex].EconomyLevel);
    LoanDialogProtocol& dlg = LoanDialogs();
    dlg.clear();
    const std::vector<int> lengths = BorrowingLengths(left);
    for (int l : lengths) dlg.CBdelka.push_back(std::to_string(l));
    dlg.platNyni = std::to_string(p.Wage > 0 ? p.Wage : PlayerWage(p.FS, p.TS, level, 0)) + "€";
    // -1 stands for nothing chosen, so closing the screen without an answer ends in the refusal
    // below.
    dlg.CBplat = -1;
    dlg.CBdelkaIndex = -1;
    OpenScreen("Thostf");
    const int k = dlg.CBplat, li = dlg.CBdelkaIndex;
    dlg.clear();
    if (k < 0 || k > 10 || li < 0 || li >= int(lengths.size())) {
        Say("Hostování se neuskuteční.");
        return result;
    }
    // The agreement above needs a player at least 1 below the eleven's average, so d is 2 or more
    // here.
    const int d = 2 * e - (int(p.FS) + int(p.TS));
    // k counts tenths of the wage, from 0 to 10. With d equal to 4 the club wants 90 percent, so k
    // must be at least 9.
    if (10 * k < BorrowingMinimumShare(d)) {
        Say("Tým nesouhlasí s Vaší nabídkou. Hostování se neuskuteční.");
        return result;
    }
    const int L = lengths[std::size_t(li)];
    const int F = BorrowingFee(p.Value, L, R);
    if (ShowGameMessage(kTitle,
                        "Tým souhlasí s Vaším návrhem. Za hostování svého hráče po uvedenou dobu požaduje " +
                            FormatThousands(std::to_string(F)) + "€. Chcete uskutečnit hostování?",
                        {"Ano", "Ne"}) != "Ano") {
        Say("Hostování se neuskuteční.");
        return result;
    }
    if (F > user.Money) {
        Say("Nemáte dost peněz, hostování se neuskuteční.");
        return result;
    }

    // Carrying out.
    const int b = FirstEmptySlot(user);
    if (b == 0) return result;
    user.Money -= F;
    lender.Money += F;
    // Copied before p receives its loan marks, so that the copy starts from the original's data.
    user.Players[b] = p;
    Thrac& copy = user.Players[b];
    // A loan from another league keeps Value as it is and is tracked by LoanMatchesLeft on both
    // records, since the negative club index works only within one league.
    if (otherLeague) {
        copy.LoanFromClubName = lender.ShortName.str();
        copy.LoanFromLeague = leagueIndex;
        copy.LoanFromClub = lender.Key.str();
        copy.LoanMatchesLeft = L;
        copy.Condition = 100.0;
        copy.PriceLevel = level;
        copy.Form = 5 + Random(11);
        OpenSeasonRow(copy, g.Career.Season, lender.ShortName.str());
        PlanSkillChanges(copy, R);
        copy.ContractYears = L;
        // Needs PriceLevel, which was set just above; the wage is worked out anew for that level
        // and then cut to the agreed tenths.
        copy.Wage = PlayerWage(copy.FS, copy.TS, copy.PriceLevel, 0) * k / 10;
        p.LoanedToClub = user.ShortName.str();
        p.LoanMatchesLeft = L;
    } else {
        const int W = p.Wage;
        copy.Value = -LeagueTeamIndex(key);
        copy.ContractYears = -L;
        copy.Wage = k * W / 10;
        p.Nationality = "  ?";
        p.Value = -int(g.UserTeamSlot);
        p.ScorerRank = 0;
        p.MarkRank = 0;
        p.Injury = L;
        p.MatchesUnavailable = L;
        // Taking the remainder makes both parts add up to W despite the rounding: for 1205 and k 9
        // the user pays 1084 and the lender 121.
        p.Wage = W - k * W / 10;
    }
    Say("Tým posílá hráče do Vašeho týmu na hostování po dobu " + std::to_string(L) +
        " zápasů. Měsíčně budete z platu hráče splácet " + FormatThousands(std::to_string(copy.Wage)) +
        "€, navíc týmu jednorázově zaplatíte " + FormatThousands(std::to_string(F)) + "€.");
    result.done = true;
    result.userSlot = b;
    return result;
}

}  // namespace

// The stronger the player against his eleven, the smaller d and the higher the share. Values below
// -50 fall through to 40 like those above 10.
int LendingBaseShare(int d) {
    if (d >= -50 && d <= 2) return 100;
    if (d >= 3 && d <= 4) return 90;
    if (d >= 5 && d <= 6) return 80;
    if (d == 7) return 70;
    if (d == 8) return 60;
    if (d >= 9 && d <= 10) return 50;
    return 40;
}

// Nearly the same scale as for lending, but 3 still counts as 100 and negative values fall through
// to 40.
int BorrowingMinimumShare(int d) {
    if (d >= 0 && d <= 3) return 100;
    if (d >= 4 && d <= 5) return 90;
    if (d == 6) return 80;
    if (d == 7) return 70;
    if (d == 8) return 60;
    if (d >= 9 && d <= 10) return 50;
    return 40;
}

std::vector<int> BorrowingLengths(int roundsLeft) {
    std::vector<int> out;
    // The strict comparison avoids a duplicate of the last entry: 23 rounds left give 10, 15, 20,
    // 23, and 20 give 10, 15, 20. With 10 or fewer left, the rest of the season is the sole
    // choice.
    for (int l = 10; l < roundsLeft; l += 5) out.push_back(l);
    out.push_back(roundsLeft);
    return out;
}

int BorrowingFee(int value, int length, int rounds) {
    // Guards the division below. The cast to double there matters too, since 10 / 30 in whole
    // numbers would make every part-season fee 0.
    if (rounds <= 0) return 0;
    return RoundTo3Digits(RoundToInt(double(length) / rounds * (value / 3.0)));
}

LoanResult LoanAction(int slot) {
    auto& g = Game();
    // An invalid or empty slot yields a default result without any message.
    if (slot < 1 || slot > 30 || g.WorkTeam.Players[slot].Name.empty()) return {};
    if (g.WorkTeam.Key.str() != g.UserTeam().Key.str()) return Borrow(slot);
    const LoanResult r = LendOut(slot);
    // The lending's stage codes name its steps only while they run.
    SetCrashLocation("NORM");
    return r;
}

}  // namespace tlv
