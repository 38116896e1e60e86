// talvora-dev business: builds a new game without a display, writes deals
// into the clubs' lists as the plans and screens would, runs the daily
// business step K times on a friendly day ("p") and prints every open entry
// and message per step, then the touched clubs' money, finance counters and
// squads, the transfer news and the books' check.
#include <cstdio>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "business/businessday.h"
#include "business/finances.h"
#include "business/dealtalk.h"
#include "business/ledger.h"
#include "business/negotiations.h"
#include "business/pricing.h"
#include "business/state.h"
#include "command.h"
#include "headless.h"
#include "platform/core/asker.h"
#include "platform/core/text.h"
#include "world/datafile.h"
#include "world/deals.h"
#include "world/gamestate.h"
#include "world/lookup.h"
#include "world/names_format.h"
#include "world/newgame.h"
#include "world/rules.h"

namespace {

using namespace tlv;

// Collects the value after each occurrence of the option, in command-line order, so an option can
// be repeated. An option that stands last, without a value, is ignored.
std::vector<std::string> Values(const dev::Args& args, const std::string& option) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i + 1 < args.size(); ++i)
        if (args[i] == option) out.push_back(args[i + 1]);
    return out;
}

// Splits at colons: "1:2:7" gives three fields and "1::7" an empty middle one. A colon at the end
// adds no field, and empty text gives none at all.
std::vector<std::string> Fields(const std::string& text) {
    std::vector<std::string> out;
    std::stringstream in(text);
    std::string part;
    while (std::getline(in, part, ':')) out.push_back(part);
    return out;
}

bool Int(const std::string& s, int& v) { return TryStrToInt(s, v); }

// Carried through the parsing of the deal options. The helpers put the reason of a failure into
// error; when it is still empty after a failure, the option had the wrong form and the caller
// fills in its usage.
struct Setup {
    // Slots of the clubs to report at the end; the set keeps each one once and in ascending order.
    std::set<int> touched;
    std::string error;
};

// A club slot of the league, or "u" for the user's club.
bool ClubSlot(const std::string& text, int& slot, Setup& st) {
    if (text == "u") {
        slot = Game().UserTeamSlot;
        st.touched.insert(slot);
        return true;
    }
    // The number must be parsed before its range is tested, as slot is filled by the first
    // condition. Slots count from 1 to the league's team count.
    if (!Int(text, slot) || slot < 1 || slot > Game().CurrentLeague.TeamCount) {
        st.error = "no club '" + text + "' in the league";
        return false;
    }
    st.touched.insert(slot);
    return true;
}

// The club has to be a valid slot already, since it indexes LeagueTeams here. The callers see to
// that by testing ClubSlot earlier in the same chain of conditions. A squad has slots 1 to 30, and
// an empty name marks a free one.
bool PlayerSlot(int club, const std::string& text, int& slot, Setup& st) {
    if (!Int(text, slot) || slot < 1 || slot > 30 || Game().LeagueTeams[club].Players[slot].Name.empty()) {
        st.error = "no player in slot '" + text + "' of club " + std::to_string(club);
        return false;
    }
    return true;
}

// A bidder: a club slot, "rtymy" (the first team of the country's foreign
// list), or a league key (the first team of its list).
bool Bidder(const std::string& text, std::string& club, std::string& league, Setup& st) {
    auto& g = Game();
    int slot = 0;
    // Numbers are taken as slots before anything is looked up as a key. A number outside the
    // league is therefore an error and does not fall through to the league keys.
    if (text == "u" || Int(text, slot)) {
        if (!ClubSlot(text, slot, st)) return false;
        club = g.LeagueTeams[slot].Key.str();
        league = g.CurrentLeague.Key.str();
        return true;
    }
    if (text == "rtymy") {
        // An exception while the list is opened or read becomes an ordinary error message, so the
        // command can end with its usual exit code.
        try {
            TSoubor list(g.CurrentLeague.CountryCode.str() + "rtymy");
            club = list.ReadLine();
            league = "rtymy";
            return true;
        } catch (const std::exception&) {
            st.error = "the country has no foreign list";
            return false;
        }
    }
    const int l = LeagueIndexByKey(text);
    // The league being played is refused by key, because its clubs are named by slot. The team
    // count is tested since the first team is read next.
    if (l >= 1 && l <= g.LeagueCount && g.Leagues[l].TeamCount >= 1 && text != g.CurrentLeague.Key.str()) {
        club = g.Leagues[l].Teams[1].Key.str();
        league = g.Leagues[l].Key.str();
        return true;
    }
    st.error = "no bidder '" + text + "'";
    return false;
}

// The player's value times the factor for this club and slot, computed in double and rounded to a
// whole amount.
int AskingPrice(int c, int s) {
    const Ttym& t = Game().LeagueTeams[c];
    return RoundToInt(double(t.Players[s].Value) * AskingPriceFactor(t, s));
}

// Returns the player's place in the club's sale list, adding him at the asking price if he is not
// there yet, or 0 when the list is full. Thanks to the search, --list 3:7 followed by --bid u:3:7
// works on one entry and not on two.
int ListPlayer(int c, int s) {
    Ttym& t = Game().LeagueTeams[c];
    const std::string name = t.Players[s].Name.str();
    for (int k = 1; k <= 10; ++k)
        if (t.SaleList[k].Status != 0 && t.SaleList[k].Player.str() == name) return k;
    const int k = FirstFreeDeal(t.SaleList);
    if (k == 0) return 0;
    // Resetting the whole entry keeps the bidder and flags of an earlier deal in this slot from
    // showing through.
    t.SaleList[k] = TTransferNegotiation{};
    t.SaleList[k].Player = name;
    t.SaleList[k].Amount = AskingPrice(c, s);
    t.SaleList[k].Status = 1;
    return k;
}

// Writes the options' deals in a fixed order, lists, offers, bids and exchanges, whatever their
// order on the command line. It stops at the first failure and leaves the entries written until
// then in place; Business ends the command in that case.
bool WriteEntries(const dev::Args& args, Setup& st) {
    auto& g = Game();
    const std::string cur = g.CurrentLeague.Key.str();
    for (const auto& v : Values(args, "--list")) {
        const auto f = Fields(v);
        int c = 0, s = 0;
        // A failed helper has already set the error, which is kept. If only the field count was
        // wrong, the comma expression stores the option's form as the message and yields false.
        if (f.size() != 2 || !ClubSlot(f[0], c, st) || !PlayerSlot(c, f[1], s, st)) return st.error.empty() ? (st.error = "--list C:SLOT", false) : false;
        if (!ListPlayer(c, s)) return st.error = "the sale list of club " + f[0] + " is full", false;
    }
    for (const auto& v : Values(args, "--offer")) {
        const auto f = Fields(v);
        int b = 0, s = 0, slot = 0, amount = 0;
        // The conditions run from left to right: both clubs are resolved before PlayerSlot uses
        // the seller's slot as an index. The fourth field is parsed only when there is one.
        if ((f.size() != 3 && f.size() != 4) || !ClubSlot(f[0], b, st) || !ClubSlot(f[1], s, st) ||
            !PlayerSlot(s, f[2], slot, st) || (f.size() == 4 && !Int(f[3], amount)))
            return st.error.empty() ? (st.error = "--offer B:S:SLOT[:AMOUNT]", false) : false;
        const Thrac& p = g.LeagueTeams[s].Players[slot];
        Ttym& buyer = g.LeagueTeams[b];
        const int k = FirstFreeDeal(buyer.Purchases);
        if (k == 0) return st.error = "the purchase list of club " + f[0] + " is full", false;
        TTransferNegotiation& e = buyer.Purchases[k];
        e = TTransferNegotiation{};
        e.Club = g.LeagueTeams[s].Key.str();
        e.League = cur;
        e.Player = p.Name.str();
        // Without an amount the offer is the player's value: 1:2:7 offers that value, while
        // 1:2:7:50000 offers 50000.
        e.Amount = f.size() == 4 ? amount : p.Value;
        e.Status = 1;
    }
    for (const auto& v : Values(args, "--bid")) {
        const auto f = Fields(v);
        int s = 0, slot = 0;
        std::string club, league;
        if (f.size() != 3 || !ClubSlot(f[1], s, st) || !PlayerSlot(s, f[2], slot, st) || !Bidder(f[0], club, league, st))
            return st.error.empty() ? (st.error = "--bid B:S:SLOT", false) : false;
        // A bid needs a sale entry, so the player is listed first if necessary. Amount stays the
        // asking price; only the bidder and the status change, and a bidder already on the entry
        // is replaced.
        const int k = ListPlayer(s, slot);
        if (k == 0) return st.error = "the sale list of club " + f[1] + " is full", false;
        TTransferNegotiation& e = g.LeagueTeams[s].SaleList[k];
        e.Club = club;
        e.League = league;
        e.Status = 2;
    }
    for (const auto& v : Values(args, "--exchange")) {
        const auto f = Fields(v);
        int o = 0, p = 0, own = 0, their = 0, cash = 0;
        if ((f.size() != 4 && f.size() != 5) || !ClubSlot(f[0], o, st) || !ClubSlot(f[1], p, st) ||
            !PlayerSlot(o, f[2], own, st) || !PlayerSlot(p, f[3], their, st) || (f.size() == 5 && !Int(f[4], cash)))
            return st.error.empty() ? (st.error = "--exchange O:P:OWN:THEIR[:CASH]", false) : false;
        Ttym& owner = g.LeagueTeams[o];
        const int k = FirstFreeDeal(owner.Exchanges);
        if (k == 0) return st.error = "the exchange list of club " + f[0] + " is full", false;
        TExchangeNegotiation& e = owner.Exchanges[k];
        // The reset leaves the partner's cash at its default, as the option can only name the
        // owner's share. With four fields the owner's cash is 0 too.
        e = TExchangeNegotiation{};
        e.OwnPlayer = owner.Players[own].Name.str();
        e.TheirPlayer = g.LeagueTeams[p].Players[their].Name.str();
        e.Club = g.LeagueTeams[p].Key.str();
        e.League = cur;
        e.OwnerCash = cash;
        e.Status = 1;
    }
    return true;
}

std::string Money(int64_t v) { return FormatThousands(std::to_string(v)); }

// Every open entry of the league's clubs, one line each.
std::vector<std::string> EntryLines() {
    // PrintNew compares these lines as text, so whatever is printed here decides what counts as a
    // change. An entry whose status moves from 1 to 2, or that shifts to another place in its
    // list, gives a different line and is shown again.
    auto& g = Game();
    std::vector<std::string> out;
    // snprintf cuts a line off at 511 characters, so long names cannot run past the buffer.
    char line[512];
    for (int c = 1; c <= g.CurrentLeague.TeamCount; ++c) {
        const Ttym& t = g.LeagueTeams[c];
        for (int k = 1; k <= 10; ++k) {
            const auto& e = t.Purchases[k];
            // As in the two loops below, the first entry with status 0 ends the list.
            if (e.Status == 0) break;
            std::snprintf(line, sizeof line, "%d %s purchase %d: %s from %s (%s) fee %s status %d%s", c, t.Key.c_str(), k,
                          e.Player.c_str(), e.Club.c_str(), e.League.c_str(), Money(e.Amount).c_str(), int(e.Status),
                          e.WaitUsed ? " waited" : "");
            out.push_back(line);
        }
        for (int k = 1; k <= 10; ++k) {
            const auto& e = t.SaleList[k];
            if (e.Status == 0) break;
            std::snprintf(line, sizeof line, "%d %s sale %d: %s asking %s bidder %s (%s) status %d%s", c, t.Key.c_str(), k,
                          e.Player.c_str(), Money(e.Amount).c_str(), e.Club.empty() ? "-" : e.Club.c_str(), e.League.c_str(),
                          int(e.Status), e.WaitUsed ? " waited" : "");
            out.push_back(line);
        }
        for (int k = 1; k <= 5; ++k) {
            const auto& e = t.Exchanges[k];
            if (e.Status == 0) break;
            std::snprintf(line, sizeof line, "%d %s exchange %d: %s + %s for %s + %s of %s (%s) status %d%s", c, t.Key.c_str(),
                          k, e.OwnPlayer.c_str(), Money(e.OwnerCash).c_str(), e.TheirPlayer.c_str(),
                          Money(e.PartnerCash).c_str(), e.Club.c_str(), e.League.c_str(), int(e.Status),
                          e.WaitUsed ? " waited" : "");
            out.push_back(line);
        }
    }
    return out;
}

void PrintEntries() {
    for (const auto& l : EntryLines()) std::printf("  %s\n", l.c_str());
}

// The lines of `now` that `before` lacks, printed with `indent`; `before`
// becomes `now`.
void PrintNew(std::set<std::string>& before, const std::string& indent) {
    // The vector keeps the printing in the order of clubs and lists, while the set serves the
    // lookup. Entries that have vanished since the last call are dropped from the set without a
    // line.
    const std::vector<std::string> now = EntryLines();
    for (const auto& l : now)
        if (!before.count(l)) std::printf("%s%s\n", indent.c_str(), l.c_str());
    before = std::set<std::string>(now.begin(), now.end());
}

// The new game of club N of the league; false after the command's message.
bool CommandGame(const std::string& leagueKey, int clubNumber) {
    // A league of 0 means that the key was refused, and the club number is then not looked at.
    const int league = dev::PlayableLeague("business", leagueKey);
    if (league == 0 || !dev::ValidClub("business", league, clubNumber)) return false;
    NewGameChoice choice;
    choice.league = league;
    // Club numbers on the command line start at 1 and the choice's index at 0, so --club 1 becomes
    // index 0.
    choice.clubIndex = clubNumber - 1;
    if (BuildNewGame(choice) != NewGameResult::Built) {
        std::fprintf(stderr, "talvora-dev business: the new game was not built\n");
        return false;
    }
    return true;
}

// One trade round's plans: per club its classes, counters and strategy after
// the strikes, and the entries it wrote; then what the closing calls wrote
// (bids from outside, world transfers).
int Plans(const dev::Args& args) {
    const std::string leagueKey = dev::OptionValue(args, "--league");
    const std::string club = dev::OptionValue(args, "--club", "1");
    const std::string seed = dev::OptionValue(args, "--seed");
    const std::string roundText = dev::OptionValue(args, "--round");
    const std::string root = dev::OptionValue(args, "--root");
    int clubNumber = 0, seedValue = 0, round = 0;
    if (leagueKey.empty() || !TryStrToInt(club, clubNumber) || (!seed.empty() && !TryStrToInt(seed, seedValue)) ||
        (!roundText.empty() && !TryStrToInt(roundText, round))) {
        std::fprintf(stderr, "usage: talvora-dev business --plans --league KEY [--club N] [--seed S] [--round R] [--root DIR]\n");
        return 2;
    }
    // Whether a seed was given is passed apart from its value, so that --seed 0 differs from no
    // seed.
    dev::HeadlessGame session(root, !seed.empty(), uint32_t(seedValue));
    auto& g = Game();
    if (!CommandGame(leagueKey, clubNumber)) return 1;
    // The first trade round of the season unless one is given.
    if (roundText.empty())
        for (int r : BusinessRounds("data\\obchody.tlv"))
            if (r >= 1 && r < SeasonRounds()) {
                // Takes the first round returned that lies within the season. If none does, round
                // stays 0 and the test below ends the command.
                round = r;
                break;
            }
    if (round < 1 || round >= SeasonRounds()) {
        std::fprintf(stderr, "talvora-dev business: no trade round within the season\n");
        return 1;
    }
    UnregisterScreens();
    g.SimulationMode = true;
    g.DayCode = "l";
    // The plans of round R run with the league already at R + 1: round 5 sets 6. The upper limit
    // on round keeps this value within the number of season rounds.
    g.LeagueRound = round + 1;
    std::printf("trade round %d of %s, user slot %d %s\n", round, g.CurrentLeague.Key.c_str(), int(g.UserTeamSlot),
                g.LeagueTeams[g.UserTeamSlot].Key.c_str());
    // Entries that the new game already holds count as seen, so that they are not printed as the
    // plans' work.
    const std::vector<std::string> start = EntryLines();
    std::set<std::string> seen(start.begin(), start.end());
    // Called with each report while the plans run: it prints the club's figures, then the entries
    // that appeared since the last print. It holds a reference to the local set, so it must be
    // taken out again before this function returns.
    Business().PlanReport = [&seen](const RoundPlanReport& r) {
        const Ttym& t = Game().LeagueTeams[r.club];
        std::printf("%s %d %s: classes %d/%d purchases %d sales %d listed %d exchanges %d%s strategy \"%s\"\n", r.phase.c_str(),
                    r.club, t.Key.c_str(), r.squadClass, r.moneyClass, r.purchases, r.sales, r.listed, r.exchanges,
                    r.withdrawn ? " withdrawn" : "", r.strategy.c_str());
        PrintNew(seen, "    ");
    };
    RunClubPlans("t");
    // Prints what the first pass wrote after its last report, before the second pass can mix in
    // its own entries.
    PrintNew(seen, "  t other: ");
    RunClubPlans("o");
    Business().BusinessPhase.clear();
    // Removes the callback while the set it refers to still exists.
    Business().PlanReport = nullptr;
    std::printf("closing calls:\n");
    PrintNew(seen, "  ");
    // The market's slots start at 1, hence the offset. The limit is tested first, so slot 26 is
    // not read.
    int offers = 0;
    while (offers < 25 && !g.ForeignMarket[offers + 1].PlayerName.empty()) ++offers;
    std::printf("world market: %d offers\n", offers);
    g.SimulationMode = false;
    return 0;
}

// Runs the command: parse, build the game, write the deals, run the steps, report. It returns 2
// for bad arguments or deals, 1 when the game cannot be built or the books show faults, and 0
// otherwise. From here on the plain name Business means this function and hides the one without
// arguments that Plans calls, so Plans has to stay above it.
int Business(const dev::Args& args) {
    if (dev::HasFlag(args, "--plans")) return Plans(args);
    const std::string leagueKey = dev::OptionValue(args, "--league");
    const std::string club = dev::OptionValue(args, "--club", "1");
    const std::string seed = dev::OptionValue(args, "--seed");
    const std::string stepsText = dev::OptionValue(args, "--steps");
    const std::string contract = dev::OptionValue(args, "--contract");
    const std::string root = dev::OptionValue(args, "--root");
    int clubNumber = 0, seedValue = 0, steps = 0, years = 0, salary = 0;
    const auto cf = Fields(contract);
    // Everything that can be judged without a game is tested before one is built. Zero steps are
    // allowed and just print the entries as written. A contract needs exactly two numbers, years
    // and salary.
    if (leagueKey.empty() || !TryStrToInt(club, clubNumber) || (!seed.empty() && !TryStrToInt(seed, seedValue)) ||
        !TryStrToInt(stepsText, steps) || steps < 0 ||
        (!contract.empty() && (cf.size() != 2 || !Int(cf[0], years) || !Int(cf[1], salary)))) {
        std::fprintf(stderr,
                     "usage: talvora-dev business --league KEY [--club N] [--seed S] --steps K [--offer B:S:SLOT[:AMOUNT]] "
                     "[--list C:SLOT] [--bid B:S:SLOT] [--exchange O:P:OWN:THEIR[:CASH]] [--answer CAPTION]... "
                     "[--contract Y:SALARY] [--sim] [--root DIR]\n");
        return 2;
    }
    dev::HeadlessGame session(root, !seed.empty(), uint32_t(seedValue));
    auto& g = Game();
    if (!CommandGame(leagueKey, clubNumber)) return 1;
    Setup st;
    // The user's club is reported even when no option names it.
    st.touched.insert(g.UserTeamSlot);
    if (!WriteEntries(args, st)) {
        std::fprintf(stderr, "talvora-dev business: %s\n", st.error.c_str());
        return 2;
    }
    for (const auto& a : Values(args, "--answer")) session.answerer.answer(a);
    // The contract dialog: the given terms, or none registered (withdrawn).
    UnregisterScreens();
    // Stands in for the contract dialog by filling in the terms it would have set. The numbers are
    // captured by value, so the handler does not depend on this function's variables.
    if (!contract.empty())
        RegisterScreen("Tsmlouvaf", [years, salary] {
            Contract().ContractYears = years;
            Contract().ContractSalary = salary;
        });
    g.SimulationMode = dev::HasFlag(args, "--sim");
    g.DayCode = "p";
    // Emptied before the snapshot, so that the snapshot's row count fits the cleared log and the
    // loop after the steps covers just their deals.
    TransferLog().clear();
    const LedgerSnapshot before = TakeLedgerSnapshot();
    std::printf("user: slot %d %s%s\n", int(g.UserTeamSlot), g.LeagueTeams[g.UserTeamSlot].Key.c_str(),
                g.SimulationMode ? " (simulation)" : "");
    std::printf("before:\n");
    PrintEntries();
    std::vector<std::string> faults;
    for (int step = 1; step <= steps; ++step) {
        // Each step is checked against its own start, which ties a fault to the step that caused
        // it. The snapshot taken before the loop serves the change in money over the whole run.
        const LedgerSnapshot stepStart = TakeLedgerSnapshot();
        session.answerer.clear();
        RunTransferBusiness();
        std::printf("step %d:\n", step);
        for (const auto& m : session.answerer.messages()) {
            std::string buttons;
            for (const auto& b : m.buttons) buttons += (buttons.empty() ? "" : "|") + b;
            std::printf("  message [%s] %s {%s} -> %s\n", m.title.c_str(), m.text.c_str(), buttons.c_str(), m.answer.c_str());
        }
        PrintEntries();
        // Faults are gathered and printed at the end; the remaining steps still run.
        for (const auto& f : LedgerFaults(stepStart)) faults.push_back("step " + std::to_string(step) + ": " + f);
    }
    g.SimulationMode = false;
    for (std::size_t r = before.logRows; r < TransferLog().size(); ++r) {
        for (const std::string& key : {TransferLog()[r].payer, TransferLog()[r].payee}) {
            // Deals can bring in clubs that no option named. A key whose index lies outside the
            // league's slots is left out, as there is no squad or money to print for it.
            const int c = LeagueTeamIndex(key);
            if (c >= 1 && c <= g.CurrentLeague.TeamCount) st.touched.insert(c);
        }
    }
    std::printf("clubs:\n");
    for (int c : st.touched) {
        const Ttym& t = g.LeagueTeams[c];
        // The bracket shows the signed change since before the first step: from 1500000 to 1200000
        // gives -300000.
        std::printf("  %d %s money %s (%+lld) finance[2] %s finance[3] %s\n", c, t.Key.c_str(), Money(t.Money).c_str(),
                    (long long)(t.Money - before.money[std::size_t(c)]), Money(t.Finance[2]).c_str(),
                    Money(t.Finance[3]).c_str());
        std::string squad;
        // Slot numbers are printed with the names, so gaps in the squad stay visible: 3= may
        // follow 1= directly.
        for (int s = 1; s <= 30; ++s)
            if (!t.Players[s].Name.empty()) squad += " " + std::to_string(s) + "=" + ShortPlayerName(t.Players[s].Name.str());
        std::printf("    squad:%s\n", squad.c_str());
    }
    std::printf("news:\n");
    for (int k = 1; k <= 25; ++k) {
        const auto& n = g.Career.TransferNews[k];
        // Empty news slots are skipped and the search goes on, unlike the deal lists, where the
        // first free slot ends the loop.
        if (n.Kind.empty()) continue;
        std::printf("  %s %s%s%s %s -> %s %s\n", n.Kind.c_str(), n.Player.c_str(), n.OtherPlayer.empty() ? "" : " / ",
                    n.OtherPlayer.c_str(), n.FromClub.c_str(), n.ToClub.c_str(), Money(n.Amount).c_str());
    }
    if (faults.empty()) std::printf("ledger: ok\n");
    for (const auto& f : faults) std::printf("ledger: %s\n", f.c_str());
    // Ledger faults decide the exit code, so a script can rely on it without reading the output.
    return faults.empty() ? 0 : 1;
}

// Constructing this object names the command, its help text and the function to run; no other code
// here refers to it.
const dev::Command reg("business",
                       "--league KEY [--club N] [--seed S] --steps K [--offer B:S:SLOT[:AMOUNT]] [--list C:SLOT] "
                       "[--bid B:S:SLOT] [--exchange O:P:OWN:THEIR[:CASH]] [--answer CAPTION]... [--contract Y:SALARY] "
                       "[--sim] (a club is a slot or u, the user's): runs the business step on deals written as the plans would and checks the books; "
                       "--plans --league KEY [--club N] [--seed S] [--round R]: one trade round's plans per club",
                       &Business);

}  // namespace
