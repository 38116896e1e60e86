/*
 * Carries out what the user can do with one player of the squad in g.WorkTeam: propose an
 * exchange, list him, bid for him, offer him a contract or release him. An action first collects
 * its objections in a CheckChain, which shows each as a message, and stops if there was one.
 * Listing, bidding, contracts and releases then ask for confirmation before they change the game
 * state, while an exchange goes on to its own screen. Deals refer to a player by name, so the
 * counting helpers search the deal lists for that name.
 */
#include "squad/actions.h"

#include <vector>

#include "business/dialogs.h"
#include "business/state.h"
#include "platform/core/asker.h"
#include "platform/core/random.h"
#include "world/deals.h"
#include "world/lookup.h"
#include "world/names_format.h"
#include "world/rules.h"

namespace tlv {

namespace {

// The messages below treat a sale entry with an asterisk in League as one already being negotiated
// with a club, and one without it as a player still open on the market.
bool Starred(const TTransferNegotiation& e) { return e.League.str().find('*') != std::string::npos; }

// Both ends count: 0 and 50 are youth, 51 is not. A negative value is left out, because the checks
// report it separately as a loan.
bool Youth(const Thrac& p) { return p.Value >= 0 && p.Value <= 50; }

// Turns a position code into an index for the cover arrays. Any other text, the empty one
// included, gives -1, so callers have to test the result before indexing.
int PositionIndex(const std::string& pos) {
    if (pos == "B") return 0;
    if (pos == "O") return 1;
    if (pos == "Z") return 2;
    if (pos == "U") return 3;
    return -1;
}

// The squad after a player left slot r: the slot gets the blank record.
void BlankSlot(Ttym& club, int r) { club.Players[r] = Game().BlankTeam.Players[0]; }

}  // namespace

// Shows the message at once but does not stop the chain, so the user sees the further objections
// too. Once cleared, ok is not set again here, and the caller tests it after the last check.
void CheckChain::fail(const std::string& text) {
    ShowGameMessage(title, text, {"OK"});
    ok = false;
}

// Takes a count straight from the helpers below: 0 shows nothing, and a player named in two deals
// brings the same message twice.
void CheckChain::failTimes(int n, const std::string& text) {
    for (int i = 0; i < n; ++i) fail(text);
}

// An entry names the player when its name is his; an empty name (an empty
// slot) is named by no entry, not by every empty one.
bool EntryNames(const FixedText<64>& entry, const std::string& name) { return !name.empty() && entry.str() == name; }

// Compares the selling club's key as well as the name, so a namesake at another club is not
// counted.
int OwnPurchasesNaming(const Ttym& club, const std::string& clubKey, const std::string& name) {
    int n = 0;
    for (int k = 1; k <= 10; ++k)
        if (EntryNames(club.Purchases[k].Player, name) && club.Purchases[k].Club.str() == clubKey) ++n;
    return n;
}

// Counts by position how many substitutes a club can rely on. Slots 12 to 30 add one for a player
// who is not on loan and worth more than 50; slots 1 to 11 subtract one for a starter who himself
// needs cover. Three such substitutes at "O" and one "O" starter worth 40 give 3 - 1 = 2. The
// result can be negative.
std::array<int, 4> SubstituteCover(const Ttym& club, bool borrowedStartersCount) {
    std::array<int, 4> cover{};
    for (int s = 12; s <= 30; ++s) {
        const Thrac& p = club.Players[s];
        const int i = PositionIndex(p.Position.str());
        if (i >= 0 && p.LoanMatchesLeft <= 0 && p.Value > 50) ++cover[std::size_t(i)];
    }
    for (int s = 1; s <= 11; ++s) {
        const Thrac& p = club.Players[s];
        const int i = PositionIndex(p.Position.str());
        // With the flag set, a starter subtracts if his value is at most 50 or his LoanMatchesLeft
        // is not 0. With it clear, he subtracts only if his value is at most 50 and he has no loan
        // matches left.
        const bool borrowed = borrowedStartersCount ? p.LoanMatchesLeft != 0 : false;
        const bool counted = borrowedStartersCount ? true : p.LoanMatchesLeft <= 0;
        if (i >= 0 && ((counted && p.Value <= 50) || borrowed)) --cover[std::size_t(i)];
    }
    return cover;
}

// Position "B" needs a cover of 2 and the other three need 3, so a cover of 2 at "O" is short. An
// unknown position is never short.
bool CoverShort(const std::array<int, 4>& cover, const std::string& position) {
    const int i = PositionIndex(position);
    if (i < 0) return false;
    return cover[std::size_t(i)] < (i == 0 ? 2 : 3);
}

// Leaves out the club in slot skip; as clubs are numbered from 1, a skip of 0 leaves out none.
int PurchasesNaming(const std::string& clubKey, const std::string& name, int skip) {
    const auto& g = Game();
    int n = 0;
    for (int c = 1; c <= g.CurrentLeague.TeamCount; ++c)
        if (c != skip) n += OwnPurchasesNaming(g.LeagueTeams[c], clubKey, name);
    return n;
}

// Goes by the name alone, without a club key. An entry counts once even if both of its sides carry
// the name.
int ExchangesNaming(const std::string& name) {
    const auto& g = Game();
    int n = 0;
    for (int c = 1; c <= g.CurrentLeague.TeamCount; ++c)
        for (int k = 1; k <= 5; ++k) {
            const auto& e = g.LeagueTeams[c].Exchanges[k];
            if (EntryNames(e.OwnPlayer, name) || EntryNames(e.TheirPlayer, name)) ++n;
        }
    return n;
}

// Looks through the 25 places of the foreign market, again by name alone.
int ForeignOffersNaming(const std::string& name) {
    const auto& g = Game();
    int n = 0;
    for (int k = 1; k <= 25; ++k)
        if (EntryNames(g.ForeignMarket[k].PlayerName, name)) ++n;
    return n;
}

// ---------------------------------------------------------------------------
// Exchange proposal

bool ProposeExchangeFor(int slot) {
    auto& g = Game();
    if (slot < 1 || slot > 30) return false;
    const Thrac& p = g.WorkTeam.Players[slot];
    // An empty slot ends the request silently, before the checks could show a message about it.
    if (p.Name.empty()) return false;
    const std::string name = p.Name.str(), key = g.WorkTeam.Key.str();
    const Ttym& user = g.UserTeam();
    CheckChain c{"Vyměnit hráče"};
    // A fifth exchange in use is taken to mean that all five places are.
    if (user.Exchanges[5].Status > 0) c.fail("Můžete najednou vyměňovat jen pět hráčů.");
    if (Youth(p)) c.fail("Nemůžete získat dorostence z jiného týmu.");
    if (p.Value < 0) c.fail("Tento hráč je na hostování.");
    if (p.LoanMatchesLeft > 0) c.fail("Tento hráč je na hostování.");
    c.failTimes(OwnPurchasesNaming(user, key, name), "Tohoto hráče již kupujete.");
    // The user's club is skipped, because his own purchase has just been reported with a different
    // message.
    c.failTimes(PurchasesNaming(key, name, g.UserTeamSlot), "O prodeji tohoto hráče již tým jedná s jiným týmem.");
    for (int k = 1; k <= 10; ++k)
        if (EntryNames(g.WorkTeam.SaleList[k].Player, name))
            c.fail(Starred(g.WorkTeam.SaleList[k]) ? "O prodeji tohoto hráče již tým jedná s jiným týmem."
                                                   : "Tento hráč je nyní na trhu, lze ho získat jen tam.");
    c.failTimes(ExchangesNaming(name), "Tento hráč je již součástí výměnné transakce s některým týmem.");
    c.failTimes(ForeignOffersNaming(name),
                "Tento hráč je k dispozici na světovém trhu a lze ho nyní získat pouze tam.");
    if (!c.ok) return false;
    // The exchange screen is opened without arguments, so the wanted slot is stored first. The
    // true returned below means that the screen was opened, not that an exchange was agreed.
    Business().ExchangeWantedSlot = slot;
    OpenScreen("Tvymenf");
    return true;
}

// ---------------------------------------------------------------------------
// Listing and offer

namespace {

bool ListPlayer(int slot) {
    auto& g = Game();
    Ttym& club = g.WorkTeam;
    const Thrac& p = club.Players[slot];
    const std::string name = p.Name.str();
    CheckChain c{"Prodat hráče"};
    if (club.SaleList[10].Status > 0) c.fail("Můžete mít na trhu jen deset hráčů.");
    if (Youth(p)) c.fail("Nemůžete prodat dorostence.");
    if (p.Value < 0) c.fail("Tento hráč je na hostování.");
    if (p.LoanMatchesLeft > 0) c.fail("Tento hráč je na hostování.");
    for (int k = 1; k <= 10; ++k)
        if (EntryNames(club.SaleList[k].Player, name))
            c.fail(Starred(club.SaleList[k]) ? "O prodeji tohoto hráče již jednáte s některým týmem."
                                             : "Tento hráč již na trhu je.");
    // Here skip is 0, so purchases by all clubs of the league count.
    c.failTimes(PurchasesNaming(club.Key.str(), name, 0), "O prodeji tohoto hráče již jednáte s některým týmem.");
    c.failTimes(ExchangesNaming(name), "Tento hráč je již součástí výměnné transakce s některým týmem.");
    if (!c.ok) return false;
    // A negative amount ends the listing without a change; so does an answer other than "Ano" to
    // the question after it.
    const long long amount = AskGameAmount(p.Value);
    if (amount < 0) return false;
    if (ShowGameMessage(c.title, "Opravdu chcete prodat tohoto hrace?", {"Ano", "Ne"}) != "Ano") return false;
    const int k = FirstFreeDeal(club.SaleList);
    if (k == 0) return false;
    club.SaleList[k].Player = name;
    club.SaleList[k].Amount = int32_t(amount);
    // A positive Status marks the place as used; the limit check at the top reads it in place 10.
    club.SaleList[k].Status = 1;
    ShowGameMessage(c.title, "Hráč byl umístěn na trh.", {"OK"});
    return true;
}

bool BidForPlayer(int slot) {
    auto& g = Game();
    const Ttym& seller = g.WorkTeam;
    const Thrac& p = seller.Players[slot];
    const std::string name = p.Name.str(), key = seller.Key.str();
    Ttym& user = g.UserTeam();
    CheckChain c{"Koupit hráče"};
    if (user.Purchases[10].Status > 0) c.fail("Můžete najednou nakupovat jen deset hráčů.");
    if (Youth(p)) c.fail("Nemůžete koupit dorostence.");
    if (p.Value < 0) c.fail("Tento hráč je na hostování.");
    if (p.LoanMatchesLeft > 0) c.fail("Tento hráč je na hostování.");
    c.failTimes(OwnPurchasesNaming(user, key, name), "Tohoto hráče již kupujete.");
    c.failTimes(PurchasesNaming(key, name, g.UserTeamSlot), "O prodeji tohoto hráče již tým jedná s jiným týmem.");
    for (int k = 1; k <= 10; ++k)
        if (EntryNames(seller.SaleList[k].Player, name))
            c.fail(Starred(seller.SaleList[k]) ? "O prodeji tohoto hráče již tým jedná s jiným týmem."
                                               : "Tento hráč je nyní na trhu, lze ho získat jen tam.");
    c.failTimes(ForeignOffersNaming(name),
                "Tento hráč je k dispozici na světovém trhu a lze ho nyní získat pouze tam.");
    c.failTimes(ExchangesNaming(name), "Tento hráč je již součástí výměnné transakce s některým týmem.");
    if (!c.ok) return false;
    const long long offer = AskGameAmount(p.Value);
    if (offer < 0) return false;
    // Too little money only brings a warning, and the bid can still be made. An offer of 500000
    // with 420000 in hand names a missing 80000.
    if (offer > user.Money)
        ShowGameMessage("Upozornění",
                        "V současné době nemáte na hráče dostatek peněz. Pro dokončení transakce bude třeba sehnat "
                        "ještě " +
                            FormatThousands(std::to_string(offer - user.Money)) + "€.",
                        {"OK"});
    // This is a warning as well. The cover is that of the selling club, and the flag is false, so
    // its starters with loan matches left do not lower it.
    if (CoverShort(SubstituteCover(seller, false), p.Position.str()))
        ShowGameMessage("Upozornění",
                        "Tento tým nemá v současné době dostatek náhradníků na tomto postu. Pokud by do týmu nepřišel "
                        "žádný nový hráč, hrající na tomto postu, transakce by se nemohla uskutečnit.",
                        {"OK"});
    if (ShowGameMessage(c.title, "Opravdu chcete podat nabídku na tohoto hráče?", {"Ano", "Ne"}) != "Ano")
        return false;
    const int k = FirstFreeDeal(user.Purchases);
    if (k == 0) return false;
    TTransferNegotiation& e = user.Purchases[k];
    e.Player = name;
    e.Amount = int32_t(offer);
    e.Status = 1;
    // The key is stored with the name, because OwnPurchasesNaming needs both to find this bid
    // again.
    e.Club = key;
    e.League = g.TeamScreenLeague.str();
    ShowGameMessage(c.title, "Nabídka na hráče byla podána.", {"OK"});
    return true;
}

}  // namespace

bool ListOrBidForPlayer(int slot) {
    auto& g = Game();
    // ListPlayer and BidForPlayer index the squad without a check of their own and rely on this
    // one for the range and for a named player.
    if (slot < 1 || slot > 30 || g.WorkTeam.Players[slot].Name.empty()) return false;
    // In the mode "vastym" the player is put up for sale from the shown squad; in other modes the
    // user bids for him.
    return g.TeamScreenMode == "vastym" ? ListPlayer(slot) : BidForPlayer(slot);
}

// ---------------------------------------------------------------------------
// New contract

std::string ContractColumnText(const Thrac& p) {
    return std::to_string(p.ContractYears) + "r" + ", " + FormatMoney64(p.Wage) + "€" + "/" + "m";
}

int ContractDemandSalary(const Thrac& p) {
    const int w = PlayerWage(p.FS, p.TS, p.PriceLevel, 0);
    // If 1.4 times the present wage reaches the reference wage w, the player asks for 1.2 times
    // his present one; otherwise the demand is computed afresh. With a wage of 10000 and w =
    // 13000, 14000 is enough and he asks for 12000; with w = 15000 it is not.
    int demand = double(p.Wage) * 1.4 >= double(w) ? int(double(p.Wage) * 1.2) : PlayerWage(p.FS, p.TS, p.PriceLevel, 1);
    // A demand above the limit is replaced by one drawn from the 5000 below it, so such players do
    // not all ask for the same sum.
    if (demand > kMaxContractSalary) demand = kMaxContractSalary - Random(5001);
    return demand;
}

bool OfferNewContract(int slot) {
    auto& g = Game();
    if (slot < 1 || slot > 30) return false;
    Thrac& p = g.WorkTeam.Players[slot];
    const std::string name = p.Name.str(), key = g.WorkTeam.Key.str();
    CheckChain c{"Nová smlouva"};
    if (Youth(p)) c.fail("Nelze uzavřít smlouvu s dorostencem vypůjčeným na zkoušku.");
    if (p.LoanMatchesLeft > 0) c.fail("Nelze uzavřít smlouvu s hráčem, který je na hostování.");
    if (p.Value < 0) c.fail("Nelze uzavřít smlouvu s hráčem, který je na hostování.");
    for (int k = 1; k <= 10; ++k)
        if (EntryNames(g.WorkTeam.SaleList[k].Player, name))
            c.fail("Nelze nabídnout novou smlouvu hráči, který byl umístěn na trh.");
    c.failTimes(PurchasesNaming(key, name, 0),
                "Nelze nabídnout novou smlouvu hráči, jestliže jednáte o jeho prodeji či výměně.");
    c.failTimes(ExchangesNaming(name), "Nelze nabídnout novou smlouvu hráči, jestliže jednáte o jeho prodeji či výměně.");
    // Tested only if nothing has failed so far, so this message does not come on top of another
    // objection. A player with one year left or less may be offered a contract.
    if (c.ok && p.ContractYears > 1)
        c.fail("Tomuto hráči nekončí v této sezóně smlouva, není mu tedy třeba nabízet novou.");
    if (!c.ok) return false;
    const std::string title = PlayerFullName(name);
    if (ShowGameMessage(title, "Opravdu chcete nabídnout tomuto hráči novou smlouvu?", {"Ano", "Ne"}) != "Ano")
        return false;
    ContractProtocol& k = Contract();
    k.clear();
    k.ContractPlayerName = name;
    k.ContractPlayerPosition = p.Position.str();
    k.ContractInfoA = p.FS;
    k.ContractInfoB = p.TS;
    // Draws 3, 4 or 5 years. The demand is fixed before the loop, so repeated offers in one talk
    // meet the same demand.
    k.ContractDemandYears = 3 + Random(3);
    k.ContractDemandSalary = ContractDemandSalary(p);
    k.ContractMode = "koupe";
    bool signed_ = false;
    for (;;) {
        // Both are zeroed before each round, so that a year count of 0 after the dialog can be
        // read as a cancelled offer.
        k.ContractYears = 0;
        k.ContractSalary = 0;
        ShowContractDialog();
        // Copied before the offer is judged, so the player gets exactly what the dialog returned.
        const int y = k.ContractYears, s = k.ContractSalary;
        if (ContractOfferAccepted(k)) {
            p.ContractYears = y;
            p.Wage = s;
            signed_ = true;
            break;
        }
        // A cancelled or refused offer is told and the dialog comes again;
        // only an offer of the years the player still has ends the talk
        // without a contract.
        ShowGameMessage(c.title,
                        y == 0 ? "Nabídka smlouvy byla zrušena. Musíte hráči nabídnout novou."
                               : "Hráč vaši nabídku nepřijal. Musíte mu nabídnout novou.",
                        {"OK"});
        // A player with one year left ends the talk by refusing a one-year offer. One with no
        // years left ends it on a cancelled dialog, since y is 0 then.
        if (p.ContractYears == y) break;
    }
    // Both ways out of the loop come through here, so no data of this talk is left for the next
    // one.
    k.clear();
    return signed_;
}

// ---------------------------------------------------------------------------
// Release

int PlayerRating(const Thrac& p) { return (int(p.FS) + int(p.TS)) / 2; }

// Adds two ratings for each of eleven players and divides by 22, which puts the result on the same
// scale as PlayerRating: an eleven of 60 and 70 each gives 1430 / 22 = 65. The division drops the
// fraction.
int ElevenAverage(const Ttym& club) {
    int sum = 0;
    for (int s = 1; s <= 11; ++s) sum += int(club.Players[s].FS) + int(club.Players[s].TS);
    return sum / 22;
}

namespace {

// The range is tested first, so callers may pass an index that is no club, such as 0. Slot 28
// being empty is what counts as having room, and the user's club is never accepted.
bool CanReceive(int c) {
    const auto& g = Game();
    return c >= 1 && c <= g.CurrentLeague.TeamCount && c != g.UserTeamSlot && g.LeagueTeams[c].Players[28].Name.empty();
}

bool AnyClubCanReceive() {
    for (int c = 1; c <= Game().CurrentLeague.TeamCount; ++c)
        if (CanReceive(c)) return true;
    return false;
}

}  // namespace

// Finds a club for a released player and returns its slot, or 0 if none has room. It first draws
// clubs at random and takes one of fitting strength; if that fails, it goes through the league in
// order of strength.
int ReleaseDestination(int rating) {
    const auto& g = Game();
    const int n = g.CurrentLeague.TeamCount;
    // Without a club that can receive him, the draws and the fallback could not succeed.
    if (n < 1 || !AnyClubCanReceive()) return 0;
    int last = 0;
    // The uncounted redraws are bounded too: a league whose fitting clubs are
    // all full would otherwise draw for ever.
    int draws = 0;
    for (int tries = 0; tries < 100 && draws < 10000;) {
        const int c = Random(n) + 1;
        ++draws;
        if (!CanReceive(c)) continue;
        // Remembers the last club with room even if its strength does not fit; the fallback uses
        // it to choose its direction.
        last = c;
        const int a = ElevenAverage(g.LeagueTeams[c]);
        // The club may be up to 3 weaker or 5 stronger than the player: a rating of 60 accepts
        // averages from 57 to 65.
        if (rating - 3 <= a && a <= rating + 5) return c;
        // Only clubs with room use up one of the 100 tries; full ones count only towards the limit
        // on draws.
        ++tries;
    }
    // The fallback: the clubs by strength with a little luck.
    std::vector<int> slot(std::size_t(n) + 1), value(std::size_t(n) + 1);
    for (int i = 1; i <= n; ++i) {
        slot[std::size_t(i)] = i;
        value[std::size_t(i)] = ElevenAverage(g.LeagueTeams[i]) + Random(6);
    }
    // A bubble sort that puts the highest value first and moves the slot numbers along with the
    // values. Equal neighbours are swapped too, which is harmless because the number of passes is
    // fixed.
    for (int pass = 1; pass <= n; ++pass)
        for (int i = 1; i < n; ++i)
            if (!(value[std::size_t(i)] > value[std::size_t(i) + 1])) {
                std::swap(value[std::size_t(i)], value[std::size_t(i) + 1]);
                std::swap(slot[std::size_t(i)], slot[std::size_t(i) + 1]);
            }
    // If the last drawn club with room is stronger than the player, the search starts at the
    // weakest club, otherwise at the strongest. With 16 clubs that means places 16, 15 and so on,
    // or 1, 2 and so on.
    const bool fromEnd = last > 0 && rating < ElevenAverage(g.LeagueTeams[last]);
    for (int j = 0; j < n; ++j) {
        const int i = fromEnd ? n - j : j + 1;
        // The club is looked up again by its name, and CanReceive then checks both the range of
        // the index found and the free place.
        const int c = LeagueTeamIndexAnyName(g.LeagueTeams[slot[std::size_t(i)]].Name.str());
        if (CanReceive(c)) return c;
    }
    return 0;
}

void RearrangeAfterRelease(Ttym& club) {
    // The two ratings count in full and the form trend twice: 60, 70 and a trend of 2 give 134.
    auto score = [](const Thrac& p) { return int(p.FS) + int(p.TS) + 2 * FormToTrend(p.Form); };
    auto pass = [&](int s1, int s2, int t1) {
        for (int s = s1; s <= s2; ++s)
            for (int t = t1; t <= 30; ++t) {
                Thrac& a = club.Players[s];
                Thrac& b = club.Players[t];
                // A swap needs the same position, a challenger who is available and a strictly
                // higher score, so equal players keep their places.
                if (b.Position.str() == a.Position.str() && b.MatchesUnavailable == 0 && score(b) > score(a)) {
                    // Slot 0 serves as the spare place for the swap and gets the blank record
                    // again afterwards, so no copy of a player stays there.
                    club.Players[0] = a;
                    a = b;
                    b = club.Players[0];
                    club.Players[0] = Game().BlankTeam.Players[0];
                }
            }
    };
    // The eleven choose first from the whole bench; only then do slots 12 to 16 pick from those
    // left behind them. The other way round, the second pass could be undone by the first.
    pass(1, 11, 12);
    pass(12, 16, 17);
}

ReleaseResult ReleasePlayer(int slot) {
    auto& g = Game();
    ReleaseResult r;
    if (slot < 1 || slot > 30) return r;
    Ttym& club = g.WorkTeam;
    Thrac& p = club.Players[slot];
    const std::string name = p.Name.str();
    CheckChain c{"Uvolnit hráče"};
    if (Youth(p)) c.fail("Nemůžete uvolnit dorostence.");
    if (p.Value < 0) c.fail("Nemůžete uvolnit hráče, který je na hostování.");
    if (p.LoanMatchesLeft > 0) c.fail("Nemůžete uvolnit hráče, který je na hostování.");
    // This check and the cover check below protect the squad's size and its positions; the ones
    // between them look for deals that still name the player.
    if (TeamShortOfPlayers(club)) c.fail("Váš tým má příliš málo hráčů a žádný hráč momentálně nemůže odejít.");
    for (int k = 1; k <= 10; ++k)
        if (EntryNames(club.SaleList[k].Player, name))
            c.fail(Starred(club.SaleList[k]) ? "Nemůžete hráče uvolnit, když již jednáte o jeho prodeji."
                                             : "Tento hráč je na trhu, nemůže být uvolněn.");
    c.failTimes(PurchasesNaming(g.UserTeam().Key.str(), name, 0), "Nemůžete hráče uvolnit, když již jednáte o jeho prodeji.");
    c.failTimes(ExchangesNaming(name),
                "Nemůžete tohoto hráče uvolnit, je již součástí výměnné transakce s některým týmem.");
    // The flag is true here, so starters on loan lower the cover as well, unlike in the warning
    // for a bid.
    if (CoverShort(SubstituteCover(club, true), p.Position.str()))
        c.fail("Váš tým si nemůže dovolit hráče uvolnit, nemá dostatek náhradníků na tomto postu.");
    if (!c.ok) return r;
    // Set as soon as the checks have passed, so the caller gets it even when the release ends at
    // one of the later steps.
    r.clearSwapMark = true;
    // Slot 30 is tested first, because slot + 1 would otherwise go past the last slot. An empty
    // next slot is what makes him the last in the squad.
    if (slot != 30 && !club.Players[slot + 1].Name.empty()) {
        ShowGameMessage(c.title, "Hráč musí být na posledním místě v sestavě.", {"OK"});
        return r;
    }
    // No club but the user's with a free place: nobody can take him.
    if (!AnyClubCanReceive()) {
        ShowGameMessage(c.title, "Žádný tým nemá pro hráče volné místo.", {"OK"});
        return r;
    }
    const std::string title = PlayerFullName(name);
    if (ShowGameMessage(title, "Opravdu chcete uvolnit tohoto hráče?", {"Ano", "Ne"}) != "Ano") return r;
    const int dest = ReleaseDestination(PlayerRating(p));
    Ttym* to = dest > 0 ? &g.LeagueTeams[dest] : nullptr;
    int k = 0;
    // Takes the first empty bench slot from 12 on and stops there. With no destination the loop
    // does not run, and k = 0 leads to the same message as a full squad.
    for (int s = 12; to && s <= 30 && k == 0; ++s)
        if (to->Players[s].Name.empty()) k = s;
    if (k == 0) {
        ShowGameMessage(c.title, "Žádný tým nemá pro hráče volné místo.", {"OK"});
        return r;
    }
    // Draws 2, 3 or 4 years. Contract and wage are set on the player before he is copied, so the
    // new club receives them with him.
    p.ContractYears = 2 + Random(3);
    const int w = PlayerWage(p.FS, p.TS, p.PriceLevel, 0);
    // If the reference wage is above his present one, the wage is computed afresh; otherwise he
    // gets ten per cent more, such as 11000 after 10000.
    int wage = w > p.Wage ? PlayerWage(p.FS, p.TS, p.PriceLevel, 1) : int(double(p.Wage) * 1.1);
    if (wage > kMaxContractSalary) wage = kMaxContractSalary - Random(5001);
    p.Wage = wage;
    // p refers to the slot in the old squad, so the copy has to be made before BlankSlot empties
    // that slot.
    to->Players[k] = p;
    // The newcomer starts on the bench and moves up only if he beats a player of his position
    // there or in the eleven.
    RearrangeAfterRelease(*to);
    ShowGameMessage(title, "Vašeho hráče angažoval tým " + to->Name.str() + ".", {"OK"});
    BlankSlot(club, slot);
    r.released = true;
    r.destination = dest;
    return r;
}

}  // namespace tlv
