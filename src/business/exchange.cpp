// The exchange negotiation: the partner club decides, both players decide and
// get contracts (the purchase's consent step on entry 0), then the money is
// checked, the user confirms and the two records change places.
#include <cmath>

#include "business/dealtalk.h"
#include "business/negotiations.h"
#include "business/pricing.h"
#include "business/state.h"
#include "dayengine/dayframe.h"
#include "platform/core/asker.h"
#include "world/deals.h"
#include "world/gamestate.h"
#include "world/lookup.h"
#include "world/names_format.h"
#include "world/rules.h"
#include "world/squadfill.h"
#include "world/teamcache.h"

namespace tlv {

namespace {

const char* kTitle = "Výměna hráčů";
const char* kNoDeal = "Výměna se neuskuteční.";

std::string Th(int v) { return FormatThousands(std::to_string(v)); }
std::string Name(const std::string& stored) { return PlayerFullName(stored); }
void Say(const std::string& text) { DealMessage(kTitle, text); }

// One exchange as the steps see it: i is the club holding the entry, j its place in Exchanges, p
// the partner's slot. For a partner outside the league p stays 0, so partner() is the work slot
// and holds that club only once a step has loaded it there.
struct Swap {
    int i, j, p;
    bool partnerInLeague;
    bool userOwner, userPartner;
    TExchangeNegotiation& e() const { return Game().LeagueTeams[i].Exchanges[j]; }
    Ttym& owner() const { return Game().LeagueTeams[i]; }
    Ttym& partner() const { return Game().LeagueTeams[p]; }
    bool involved() const { return userOwner || userPartner; }
};

// Closes the entry on refusal and on success alike, and blanks slot 0. The entry leaves the list,
// so a reference to it must not be used after this call; the steps return straight away.
void End(const Swap& x, bool tell) {
    if (tell && x.involved()) Say(kNoDeal);
    RemoveDealEntry(x.owner().Exchanges, x.j);
    Game().LeagueTeams[0] = Game().BlankTeam;
}

// The partner copy of another league at level L (step 1 and 3 re-pricing).
void Reprice(Ttym& t, int L) {
    for (int s = 1; s <= 30; ++s) {
        Thrac& q = t.Players[s];
        // The shift a player carries is added on top of the level's price: a count of 2 with a
        // step of 5000 adds 10000.
        if (!q.Name.empty()) q.Value = PlayerPrice(q.FS, q.TS, L) + q.LevelShiftCount * q.LevelShiftStep;
    }
}

// The computer partner's decision in status 1. It works on a copy in slot 0, for a league partner
// too, so blanking slot 0 on the way out never touches the live record. Either the status rises to
// 2 or the entry is removed; this step does not wait.
void StepOneComputer(const Swap& x) {
    auto& g = Game();
    TExchangeNegotiation& e = x.e();
    Ttym& copy = g.LeagueTeams[0];
    int L = g.CurrentLeague.EconomyLevel;
    if (x.partnerInLeague) copy = g.LeagueTeams[x.p];
    else {
        if (!TryGetTeam(e.Club.str(), copy)) return End(x, true);
        L = LeagueLevel(e.League.str(), copy.Level);
        Reprice(copy, L);
    }
    const int k = SlotOf(x.owner(), e.OwnPlayer.str());
    const int m = SlotOf(copy, e.TheirPlayer.str());
    if (k < 1 || m < 1) return End(x, true);
    const Thrac& X = x.owner().Players[k];
    const Thrac& Y = copy.Players[m];
    const int s = ClubStrength(copy);
    // The offered player must be 31 or younger and at most 2 below the club's strength on average.
    // With FS 60 and TS 55 he stands at 57.5: enough for strength 59 (57 needed), too little for
    // 60 (58 needed).
    const bool interested = X.Age <= 31 && (int(X.FS) + int(X.TS)) / 2.0 >= s - 2;
    double f = AskingPriceFactor(copy, m);
    const int own = g.CurrentLeague.EconomyLevel;
    // When the user's league has the lower level number, the asking factor may rise so that the
    // price reaches 65 % of what the wanted player costs at that level. With Value 1000000, factor
    // 1.2 and a price of 2000000 there, 1300000 beats 1200000 and the factor becomes 1.3. A zero
    // Value is left out because it is the divisor.
    if (own < L && Y.Value != 0) {
        const double q = PlayerPrice(Y.FS, Y.TS, own) * 0.65;
        if (RoundToInt(q) > RoundToInt(double(Y.Value) * f)) f = q / double(Y.Value);
    }
    const std::string copyName = copy.Name.str(), copyShort = copy.ShortName.str();
    // Player plus cash on one side is weighed against the marked-up player plus cash on the other:
    // 800000 + 500000 covers 1000000 * 1.2 + 0. Equality is enough. The offered player counts at
    // his plain Value, without a factor.
    if (interested && double(X.Value) + e.OwnerCash >= double(Y.Value) * f + e.PartnerCash) {
        e.Status = 2;
        if (x.userOwner) {
            Say(Fmt("Tým %s přijal Vaši nabídku %s + %s€ za hráče jménem %s.",
                    {copyName, PlayerSummary(X), Th(e.OwnerCash), PlayerSummary(Y)}));
            Say(Fmt("%s se rozhodne, zda chce přestoupit do Vašeho týmu.", {Name(e.TheirPlayer.str())}));
            Say(Fmt("%s se rozhodne, zda chce přestoupit do týmu %s.", {Name(e.OwnPlayer.str()), copyName}));
        }
        g.LeagueTeams[0] = g.BlankTeam;
        return;
    }
    if (x.userOwner) {
        if (interested) {
            // The minimum named to the user starts from the wanted player's marked-up price alone;
            // the offered player's value is not taken off it.
            const int minimum = MinimumAbove(RoundToInt(double(Y.Value) * f), Y.Value);
            Say(Fmt("Tým %s odmítl Vaši nabídku %s + %s€ za hráče jménem %s.",
                    {copyName, Name(e.OwnPlayer.str()), Th(e.OwnerCash), Name(e.TheirPlayer.str())}) +
                ReasonSentence(Business().AskingReason, copyShort, minimum));
        } else {
            Say(Fmt("Tým %s nemá zájem o Vašeho hráče jménem %s.", {copyName, Name(e.OwnPlayer.str())}));
        }
    }
    End(x, true);
}

// The same decision when the partner is the user's club. It reads the live league record, so slot
// 0 is not needed, and the user's answer replaces the price comparison.
void StepOneUser(const Swap& x) {
    auto& g = Game();
    TExchangeNegotiation& e = x.e();
    const int k = SlotOf(x.owner(), e.OwnPlayer.str());
    const int m = SlotOf(x.partner(), e.TheirPlayer.str());
    if (k < 1 || m < 1) return End(x, true);
    // The default stands in simulation mode, where nobody is asked: the offer is declined and the
    // entry removed.
    std::string answer = "Ne";
    if (!g.SimulationMode)
        answer = ShowGameMessage(kTitle,
                                 Fmt("Tým %s nabízí svého hráče jménem %s + %s€ za Vašeho hráče jménem %s + %s€. Chcete hráče vyměnit?",
                                     {x.owner().Name.str(), PlayerSummary(x.owner().Players[k]), Th(e.OwnerCash),
                                      PlayerSummary(x.partner().Players[m]), Th(e.PartnerCash)}),
                                 WaitButtons(e.WaitUsed));
    // Waiting leaves the status at 1, so the next call puts the question again, with the flag
    // handed to WaitButtons. Another answer clears the flag, which lets the final question in step
    // three start afresh.
    e.WaitUsed = answer == "Počkat" ? 1 : 0;
    if (answer == "Ano") {
        e.Status = 2;
        Say(Fmt("%s se rozhodne, zda chce přestoupit do týmu %s.", {Name(e.TheirPlayer.str()), x.owner().Name.str()}));
        Say(Fmt("%s se rozhodne, zda chce přestoupit do Vašeho týmu.", {Name(e.OwnPlayer.str())}));
    } else if (answer != "Počkat") {
        End(x, true);
    }
}

// One player's consent and contract on the buying club's entry 0; the
// entry's status afterwards (0 refused, 3 contract offered).
TTransferNegotiation ConsentStep(int buyer, const std::string& club, const std::string& league, const std::string& player,
                                 int amount) {
    auto& g = Game();
    TTransferNegotiation& P0 = g.LeagueTeams[buyer].Purchases[0];
    // Entry 0 is borrowed for the length of the call, so it is reset first and nothing of an
    // earlier consent leaks in. Status 2 below enters the purchase at the player's own decision,
    // since the clubs have already agreed.
    P0 = TTransferNegotiation{};
    P0.Club = club;
    P0.League = league;
    P0.Player = player;
    P0.Amount = amount;
    P0.Status = 2;
    AdvancePurchaseNegotiation(buyer, 0);
    // Returned by value, because the callers clear entry 0 while they still need the contract
    // terms.
    const TTransferNegotiation out = g.LeagueTeams[buyer].Purchases[0];
    return out;
}

// Asks the two players in turn, each as if the other club were buying him. An outside partner must
// be in slot 0 first, since his consent entry lives in that record. Status 3 is reached only when
// both have a contract offer.
void StepTwo(const Swap& x) {
    auto& g = Game();
    TExchangeNegotiation& e = x.e();
    if (!x.partnerInLeague && !TryGetTeam(e.Club.str(), g.LeagueTeams[0])) return End(x, true);
    const std::string cur = g.CurrentLeague.Key.str();
    const TTransferNegotiation a =
        ConsentStep(x.p, x.owner().Key.str(), cur, e.OwnPlayer.str(), e.OwnerCash);
    if (a.Status == 0) return End(x, true);
    // Neither refused nor settled: the exchange stays in status 2 and the whole step is repeated
    // on the next call.
    if (a.Status != 3) {
        g.LeagueTeams[x.p].Purchases[0] = TTransferNegotiation{};
        g.LeagueTeams[0] = g.BlankTeam;
        return;
    }
    e.OwnPlayerYears = a.ContractYears;
    e.OwnPlayerSalary = a.Salary;
    g.LeagueTeams[x.p].Purchases[0] = TTransferNegotiation{};
    // The second player is asked only after the first has his offer. If this one is still
    // undecided, the status stays at 2 and the next call asks the first player again, overwriting
    // the terms stored above.
    const TTransferNegotiation b = ConsentStep(x.i, e.Club.str(), e.League.str(), e.TheirPlayer.str(), e.PartnerCash);
    if (b.Status == 0) return End(x, true);
    if (b.Status == 3) {
        e.TheirPlayerYears = b.ContractYears;
        e.TheirPlayerSalary = b.Salary;
        e.Status = 3;
    }
    g.LeagueTeams[x.i].Purchases[0] = TTransferNegotiation{};
    g.LeagueTeams[0] = g.BlankTeam;
}

// Hi is taken from the array's own bound, so the loop fits any table size. Index 0 is not used for
// rows, and a row is dropped silently when the table is full.
template <int Hi>
void FirstFreeRow(RArray<TCareerExchangeRow, 0, Hi>& rows, const TCareerExchangeRow& row) {
    for (int k = 1; k <= Hi; ++k)
        if (rows[k].Player.empty()) {
            rows[k] = row;
            return;
        }
}

// Carries out an exchange that StepThree has already cleared for names, consent and money; nothing
// is checked again here. The slots k and m must be fresh, and what is written to a player has to
// come before the swap.
void Complete(const Swap& x, int k, int m, int L) {
    auto& g = Game();
    TExchangeNegotiation& e = x.e();
    Ttym& O = x.owner();
    Ttym& P = x.partner();
    if (x.involved())
        DealMessage("Transakce", Fmt("Hráč %s(%s) + %s€ byl vyměněn za hráče jménem %s(%s).",
                                     {Name(e.OwnPlayer.str()), O.Name.str(), Th(e.OwnerCash), Name(e.TheirPlayer.str()),
                                      P.Name.str()}));
    const int season = g.Career.Season;
    const std::string outName = ShortPlayerName(e.OwnPlayer.str()), inName = ShortPlayerName(e.TheirPlayer.str());
    if (season >= 1 && season <= kMaxSeasons) {
        auto& rows = g.Career.Seasons[season].Exchanges;
        // The amount is the net cost to the user's club: with 500000 from the owner and 200000
        // from the partner, an owning user sees 300000 and a partnering user -300000.
        if (x.userOwner) FirstFreeRow(rows, {outName, inName, P.ShortName.str(), e.OwnerCash - e.PartnerCash});
        else if (x.userPartner) FirstFreeRow(rows, {inName, outName, O.ShortName.str(), e.PartnerCash - e.OwnerCash});
    }
    TTransferNewsEntry news;
    news.Kind = "v";
    news.Player = outName;
    news.OtherPlayer = inName;
    news.FromClub = O.ShortName.str();
    news.ToClub = P.ShortName.str();
    news.Amount = e.OwnerCash - e.PartnerCash;
    PushTransferNews(news);
    {
        TransferLogRow row;
        row.day = g.SeasonDay;
        row.kind = "v";
        row.player = e.OwnPlayer.str();
        row.otherPlayer = e.TheirPlayer.str();
        row.payer = O.Key.str();
        row.payee = P.Key.str();
        row.payerInLeague = true;
        row.payeeInLeague = x.partnerInLeague;
        // The owner is logged as payer even when the net sum runs the other way; the fee is then
        // negative. LedgerFaults takes it off the payer and adds it to the payee with its sign, so
        // the books still balance.
        row.fee = int64_t(e.OwnerCash) - e.PartnerCash;
        TransferLog().push_back(row);
    }

    // Both cash fields are booked in full on both clubs, income in Finance[3] and spending in
    // Finance[2], rather than as one net sum.
    P.Money += e.OwnerCash;
    P.Finance[3] += e.OwnerCash;
    P.Money -= e.PartnerCash;
    P.Finance[2] -= e.PartnerCash;
    O.Money += e.PartnerCash;
    O.Finance[3] += e.PartnerCash;
    O.Money -= e.OwnerCash;
    O.Finance[2] -= e.OwnerCash;

    // The new contracts are written while the players stand in their old slots, so they travel
    // with the records.
    O.Players[k].ContractYears = e.OwnPlayerYears;
    O.Players[k].Wage = e.OwnPlayerSalary;
    P.Players[m].ContractYears = e.TheirPlayerYears;
    P.Players[m].Wage = e.TheirPlayerSalary;
    // This player enters the league from outside and needs his season data set up, priced at the
    // level he comes from. After the swap P.Players[m] would be the other man.
    if (!x.partnerInLeague) {
        Thrac& y = P.Players[m];
        PlanSkillChanges(y, SeasonRounds());
        y.PriceLevel = L;
        OpenSeasonRow(y, season, P.ShortName.str());
    }
    // Whole records change places, so both squads keep their size and no slot falls empty.
    std::swap(O.Players[k], P.Players[m]);
    // An outside partner exists here just as the copy in slot 0, which End blanks next; without
    // the cache update his side of the exchange would be lost.
    if (!x.partnerInLeague) {
        ImproveLineup(P);
        JournalCachedTeam(P.Key.str());
        UpdateCachedTeam(P);
    }
}

void StepThree(const Swap& x) {
    auto& g = Game();
    TExchangeNegotiation& e = x.e();
    int L = g.CurrentLeague.EconomyLevel;
    if (!x.partnerInLeague) {
        Ttym& copy = g.LeagueTeams[0];
        if (!TryGetTeam(e.Club.str(), copy)) return End(x, true);
        // A fixed balance for the outside club, so the funds check below measures against this sum
        // and not against the club's stored money.
        copy.Money = 100000000;
        L = LeagueLevel(e.League.str(), copy.Level);
        for (int s = 1; s <= 30; ++s)
            if (!copy.Players[s].Name.empty()) copy.Players[s].Value = PlayerPrice(copy.Players[s].FS, copy.Players[s].TS, L);
    }
    Ttym& O = x.owner();
    Ttym& P = x.partner();
    // The slots are looked up again because the squads may have changed since the earlier steps,
    // and the swap relies on them.
    const int k = SlotOf(O, e.OwnPlayer.str());
    const int m = SlotOf(P, e.TheirPlayer.str());
    if (k < 1 || m < 1) return End(x, true);
    bool refused = false;
    // Zero years means no contract was agreed, even though step two let the entry through. Both
    // players are checked before leaving, so the user hears of each refusal.
    if (e.OwnPlayerYears == 0) {
        refused = true;
        if (x.involved()) Say(Fmt("%s z týmu %s nesouhlasí s nabídnutou smlouvou.", {Name(e.OwnPlayer.str()), O.Name.str()}));
    }
    if (e.TheirPlayerYears == 0) {
        refused = true;
        if (x.involved()) Say(Fmt("%s z týmu %s nesouhlasí s nabídnutou smlouvou.", {Name(e.TheirPlayer.str()), P.Name.str()}));
    }
    if (!refused) {
        // Each arriving player takes the other's slot: a club that already
        // holds a namesake of him elsewhere would be left with two players no
        // lookup by name could tell apart, and a later deal for one of them
        // would move the other.
        const bool ownerHolds = HoldsNamesake(O, e.TheirPlayer.str(), k);
        // The slot passed is the one being vacated, so a namesake who is himself leaving does not
        // block the exchange.
        const bool partnerHolds = HoldsNamesake(P, e.OwnPlayer.str(), m);
        if (ownerHolds || partnerHolds) refused = true;
        if (ownerHolds && x.involved()) Say(NamesakeSentence(O, x.userOwner, e.TheirPlayer.str()));
        if (partnerHolds && x.involved()) Say(NamesakeSentence(P, x.userPartner, e.OwnPlayer.str()));
    }
    bool waiting = false;
    if (!refused) {
        // A deal between two computer clubs keeps this default and goes ahead unasked.
        std::string answer = "Ano";
        if (x.involved()) {
            const Ttym& user = g.LeagueTeams[g.UserTeamSlot];
            Say(Fmt("%s z týmu %s souhlasí s nabídnutou smlouvou.", {PlayerSummary(O.Players[k]), O.Name.str()}));
            Say(Fmt("%s z týmu %s souhlasí s nabídnutou smlouvou.", {PlayerSummary(P.Players[m]), P.Name.str()}));
            const std::string text =
                x.userOwner ? Fmt("Vaše konto: %s€, doplatíte: %s€. Chcete uskutečnit výměnu?",
                                  {FormatMoney64(user.Money), Th(e.OwnerCash)})
                            : Fmt("Vaše konto: %s€, obdržíte: %s€. Chcete uskutečnit výměnu?",
                                  {FormatMoney64(user.Money), Th(e.OwnerCash - e.PartnerCash)});
            answer = DealQuestion(kTitle, text, WaitButtons(e.WaitUsed));
        }
        e.WaitUsed = answer == "Počkat" ? 1 : 0;
        if (answer == "Počkat") waiting = true;
        else if (answer != "Ano") refused = true;
    }
    if (!refused && !waiting) {
        // Each club must hold all it pays: a negative cash field is money the
        // other side pays, and is checked on that side.
        const int64_t ownerPays = int64_t(e.OwnerCash > 0 ? e.OwnerCash : 0) + (e.PartnerCash < 0 ? -int64_t(e.PartnerCash) : 0);
        // With OwnerCash 500000 and PartnerCash -200000 the owner must hold 700000 and the partner
        // nothing. Two positive fields are not netted. Widening before the negation keeps the
        // smallest int from overflowing.
        const int64_t partnerPays = int64_t(e.PartnerCash > 0 ? e.PartnerCash : 0) + (e.OwnerCash < 0 ? -int64_t(e.OwnerCash) : 0);
        // A club that pays nothing is not tested, so one already in debt can still take part.
        if (ownerPays > 0 && O.Money < ownerPays) {
            refused = true;
            if (x.userOwner) Say("Váš tým nemá dostatek peněz na dokončení transakce.");
            else if (x.userPartner) Say(Fmt("Tým %s nemá dostatek peněz na dokončení transakce.", {O.Name.str()}));
        }
        if (partnerPays > 0 && P.Money < partnerPays) {
            refused = true;
            if (x.userPartner) Say("Váš tým nemá dostatek peněz na dokončení transakce.");
            else if (x.userOwner) Say(Fmt("Tým %s nemá dostatek peněz na dokončení transakce.", {P.Name.str()}));
        }
    }
    // Waiting keeps the entry in status 3, so End is passed by and slot 0 has to be blanked here.
    if (waiting) {
        g.LeagueTeams[0] = g.BlankTeam;
        return;
    }
    if (refused) return End(x, true);
    Complete(x, k, m, L);
    End(x, false);
}

}  // namespace

// Takes the exchange one step further per call: a status raised by one step is acted on at the
// next call. Any status outside 1 to 3 is left alone.
void AdvanceExchangeNegotiation(int i, int j) {
    auto& g = Game();
    const TExchangeNegotiation& e = g.LeagueTeams[i].Exchanges[j];
    const int status = e.Status;
    if (status < 1 || status > 3) return;
    const std::string user = UserClubKey();
    Swap x{i, j, 0, e.League.str() == g.CurrentLeague.Key.str(), false, false};
    if (x.partnerInLeague) {
        x.p = LeagueTeamIndex(e.Club.str());
        if (x.p < 1) {
            // The partner is no longer in the league.
            x.userOwner = i == g.UserTeamSlot && !user.empty();
            return End(x, true);
        }
    }
    x.userOwner = i == g.UserTeamSlot && !user.empty();
    // The test for p >= 1 keeps an outside partner, whose p is 0, from being taken for the user's
    // club.
    x.userPartner = x.p >= 1 && x.p == g.UserTeamSlot && !user.empty();
    if (status == 1) {
        if (x.userPartner) StepOneUser(x);
        else StepOneComputer(x);
    } else if (status == 2) {
        StepTwo(x);
    } else {
        StepThree(x);
    }
}

}  // namespace tlv
