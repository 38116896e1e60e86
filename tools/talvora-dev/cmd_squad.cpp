// talvora-dev squad: the start of `play` (a new game played D days), then one
// action of the team screen on a player of the user's club or of another
// club, its dialogs answered from the options; prints every message (title,
// text, buttons, answer) and amount asked, then the entries, slots and money
// the action changed. --after D plays on and prints the action's entry daily.
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "business/dialogs.h"
#include "business/state.h"
#include "command.h"
#include "dayengine/daystep.h"
#include "headless.h"
#include "platform/core/asker.h"
#include "platform/core/text.h"
#include "squad/actions.h"
#include "squad/loans.h"
#include "squad/youth.h"
#include "world/allclubs.h"
#include "world/gamestate.h"
#include "world/lookup.h"
#include "world/names_format.h"
#include "world/newgame.h"
#include "world/rules.h"
#include "world/teamcache.h"

namespace {

using namespace tlv;

std::vector<std::string> Split(const std::string& text, char sep) {
    std::vector<std::string> out;
    if (text.empty()) return out;
    std::stringstream in(text);
    std::string part;
    while (std::getline(in, part, sep)) out.push_back(part);
    return out;
}

std::string Money(int64_t v) { return FormatThousands(std::to_string(v)); }

void PrintMessages(ScriptedAnswerer& answerer, const char* indent) {
    for (const auto& m : answerer.messages()) {
        if (m.amount) {
            std::printf("%samount [Tcastkaf] proposed %s -> %s\n", indent, m.text.c_str(), m.answer.c_str());
            continue;
        }
        std::string buttons;
        for (const auto& b : m.buttons) buttons += (buttons.empty() ? "" : "|") + b;
        std::printf("%smessage [%s] %s {%s} -> %s\n", indent, m.title.c_str(), m.text.c_str(), buttons.c_str(),
                    m.answer.c_str());
    }
    answerer.clear();
}

std::string PlayerLine(const Thrac& p) {
    if (p.Name.empty()) return "(empty)";
    return PlayerFullName(p.Name.str()) + " " + p.Position.str() + " " + std::to_string(int(p.FS)) + "/" +
           std::to_string(int(p.TS)) + " value " + std::to_string(p.Value) + " contract " + std::to_string(p.ContractYears) +
           " wage " + std::to_string(p.Wage) + (p.LoanMatchesLeft > 0 ? " loan " + std::to_string(int(p.LoanMatchesLeft)) : "") +
           (p.Injury != 0 ? " injury " + std::to_string(int(p.Injury)) : "") +
           (p.LoanedToClub.empty() ? "" : " lent to " + p.LoanedToClub.str()) +
           (p.LoanFromClub.empty() ? "" : " from " + p.LoanFromClub.str());
}

std::string DealLine(const TTransferNegotiation& e) {
    return e.Player.str() + " club " + (e.Club.empty() ? "-" : e.Club.str()) + " (" + e.League.str() + ") amount " +
           Money(e.Amount) + " status " + std::to_string(int(e.Status));
}

std::string ExchangeLine(const TExchangeNegotiation& e) {
    return e.OwnPlayer.str() + " + " + Money(e.OwnerCash) + " for " + e.TheirPlayer.str() + " of " + e.Club.str() + " (" +
           e.League.str() + ") status " + std::to_string(int(e.Status));
}

// What changed between two states of a club.
void PrintChanges(const std::string& label, const Ttym& before, const Ttym& after) {
    if (before.Money != after.Money)
        std::printf("  %s money %s -> %s (%+lld)\n", label.c_str(), Money(before.Money).c_str(), Money(after.Money).c_str(),
                    (long long)(after.Money - before.Money));
    for (int k = 1; k <= 10; ++k) {
        if (!(before.Purchases[k] == after.Purchases[k]))
            std::printf("  %s purchase %d: %s\n", label.c_str(), k, DealLine(after.Purchases[k]).c_str());
        if (!(before.SaleList[k] == after.SaleList[k]))
            std::printf("  %s sale %d: %s\n", label.c_str(), k, DealLine(after.SaleList[k]).c_str());
    }
    for (int k = 1; k <= 5; ++k)
        if (!(before.Exchanges[k] == after.Exchanges[k]))
            std::printf("  %s exchange %d: %s\n", label.c_str(), k, ExchangeLine(after.Exchanges[k]).c_str());
    for (int s = 1; s <= 30; ++s)
        if (!(before.Players[s] == after.Players[s]))
            std::printf("  %s slot %d: %s -> %s\n", label.c_str(), s, PlayerLine(before.Players[s]).c_str(),
                        PlayerLine(after.Players[s]).c_str());
}

// The open entries naming the player, in every list of the league.
void PrintEntriesOf(const std::string& name) {
    auto& g = Game();
    bool any = false;
    for (int c = 1; c <= g.CurrentLeague.TeamCount; ++c) {
        const Ttym& t = g.LeagueTeams[c];
        for (int k = 1; k <= 10; ++k) {
            if (t.Purchases[k].Status > 0 && t.Purchases[k].Player.str() == name) {
                std::printf("    %s purchase %d: %s\n", t.Key.c_str(), k, DealLine(t.Purchases[k]).c_str());
                any = true;
            }
            if (t.SaleList[k].Status > 0 && t.SaleList[k].Player.str() == name) {
                std::printf("    %s sale %d: %s\n", t.Key.c_str(), k, DealLine(t.SaleList[k]).c_str());
                any = true;
            }
        }
        for (int k = 1; k <= 5; ++k) {
            const auto& e = t.Exchanges[k];
            if (e.Status > 0 && (e.OwnPlayer.str() == name || e.TheirPlayer.str() == name)) {
                std::printf("    %s exchange %d: %s\n", t.Key.c_str(), k, ExchangeLine(e).c_str());
                any = true;
            }
        }
    }
    if (!any) std::printf("    no entry\n");
}

// The club the action is on: the user's, a slot of the league, or a key of
// another league (shown from the team cache, priced at its league's level).
bool ShowClub(const std::string& of, bool own, int& slot) {
    auto& g = Game();
    slot = 0;
    if (own || of.empty()) {
        slot = g.UserTeamSlot;
    } else if (TryStrToInt(of, slot)) {
        if (slot < 1 || slot > g.CurrentLeague.TeamCount) {
            std::fprintf(stderr, "talvora-dev squad: --of needs a club 1..%d or a team key\n", int(g.CurrentLeague.TeamCount));
            return false;
        }
    } else {
        slot = LeagueTeamIndex(of);
    }
    if (slot >= 1) {
        g.WorkTeam = g.LeagueTeams[slot];
        g.TeamScreenLeague = g.CurrentLeague.Key.str();
        g.TeamScreenMode = slot == g.UserTeamSlot ? "vastym" : "jinytymd";
        return true;
    }
    const int league = LeagueOfTeamKey(of);
    if (league < 1) {
        std::fprintf(stderr, "talvora-dev squad: no club '%s'\n", of.c_str());
        return false;
    }
    GetTeam(of, g.WorkTeam);
    const int level = league < g.LeagueCount ? int(g.Leagues[league].EconomyLevel) : int(g.WorkTeam.Level);
    for (int k = 1; k <= 30; ++k) {
        Thrac& p = g.WorkTeam.Players[k];
        if (!p.Name.empty()) p.Value = PlayerPrice(p.FS, p.TS, level, 1);
    }
    g.TeamScreenLeague = g.Leagues[league].Key.str();
    g.TeamScreenMode = "jinytymv";
    return true;
}

bool PlayDays(int days, ScriptedAnswerer& answerer, const std::string& watched) {
    auto& g = Game();
    for (int d = 1; d <= days; ++d) {
        if (g.TomorrowCode == "k") {
            std::printf("season end reached after %d days\n", d - 1);
            return false;
        }
        ClearNewsLines();
        RebuildAllClubs();
        AdvanceDay();
        if (!watched.empty()) {
            std::printf("day %d: %s\n", d, g.DayCode.c_str());
            PrintMessages(answerer, "  ");
            PrintEntriesOf(watched);
        } else {
            answerer.clear();
        }
    }
    return true;
}

int Squad(const dev::Args& args) {
    const std::string leagueKey = dev::OptionValue(args, "--league");
    const std::string clubText = dev::OptionValue(args, "--club");
    const std::string action = dev::OptionValue(args, "--action");
    const std::string seed = dev::OptionValue(args, "--seed");
    const std::string root = dev::OptionValue(args, "--root");
    const std::string of = dev::OptionValue(args, "--of");
    const std::string youth = dev::OptionValue(args, "--youth");
    const std::string contracts = dev::OptionValue(args, "--contract");
    const std::string loan = dev::OptionValue(args, "--loan");
    int club = 0, days = 0, slot = 0, seedValue = 0, after = 0;
    const std::vector<std::string> actions = {"exchange", "list", "bid", "youth", "dismiss",
                                              "contract", "release", "lend", "borrow"};
    bool known = false;
    for (const auto& a : actions) known = known || a == action;
    const std::vector<std::string> yf = Split(youth, ':');
    int youthLength = 0;
    const bool youthOk = youth.empty() || (yf.size() == 2 && !PositionLetterExact(yf[0]).empty() &&
                                           TryStrToInt(yf[1], youthLength) && youthLength >= 0);
    if (leagueKey.empty() || !TryStrToInt(clubText, club) || !known ||
        !TryStrToInt(dev::OptionValue(args, "--days", "0"), days) || days < 0 ||
        !TryStrToInt(dev::OptionValue(args, "--slot"), slot) || slot < 1 || slot > 30 ||
        !TryStrToInt(dev::OptionValue(args, "--after", "0"), after) || after < 0 ||
        (!seed.empty() && !TryStrToInt(seed, seedValue)) || !youthOk) {
        std::fprintf(stderr,
                     "usage: talvora-dev squad --league KEY --club N [--days D] [--seed S] [--root DIR] --action "
                     "exchange|list|bid|youth|dismiss|contract|release|lend|borrow --slot K [--of CLUB] [--answers "
                     "A,B,...] [--amount X,...] [--youth POS:LEN] [--contract Y:S,...] [--loan ROW|SHARE:LEN] [--after D]\n");
        return 2;
    }
    std::vector<long long> amounts;
    for (const auto& a : Split(dev::OptionValue(args, "--amount"), ',')) {
        int v = 0;
        if (!TryStrToInt(a, v)) {
            std::fprintf(stderr, "talvora-dev squad: --amount takes whole numbers (-1 = cancel)\n");
            return 2;
        }
        amounts.push_back(v);
    }
    std::vector<std::pair<int, int>> offers;
    for (const auto& c : Split(contracts, ',')) {
        const auto f = Split(c, ':');
        int y = 0, s = 0;
        if (f.size() != 2 || !TryStrToInt(f[0], y) || !TryStrToInt(f[1], s)) {
            std::fprintf(stderr, "talvora-dev squad: --contract takes YEARS:SALARY,...\n");
            return 2;
        }
        offers.push_back({y, s});
    }
    const std::vector<std::string> lf = Split(loan, ':');
    int loanA = 0, loanB = 0;
    if (!loan.empty() && !((lf.size() == 1 && TryStrToInt(lf[0], loanA)) ||
                           (lf.size() == 2 && TryStrToInt(lf[0], loanA) && TryStrToInt(lf[1], loanB)))) {
        std::fprintf(stderr, "talvora-dev squad: --loan takes ROW (lending) or SHARE:LENGTH (borrowing)\n");
        return 2;
    }

    dev::HeadlessGame session(root, !seed.empty(), uint32_t(seedValue));
    auto& answerer = session.answerer;
    auto& g = Game();
    const int league = dev::PlayableLeague("squad", leagueKey);
    if (league == 0 || !dev::ValidClub("squad", league, club)) return 1;
    NewGameChoice choice;
    choice.league = league;
    choice.clubIndex = club - 1;
    if (BuildNewGame(choice) != NewGameResult::Built) {
        std::fprintf(stderr, "talvora-dev squad: the new game did not build\n");
        return 1;
    }
    answerer.clear();
    PlayDays(days, answerer, "");

    // The dialogs, answered from the options.
    UnregisterScreens();
    RegisterScreen("Tdorostf", [yf, youthLength] {
        if (yf.size() != 2) return;
        YouthDialog().pozice = yf[0];
        YouthDialog().delka = youthLength;
    });
    auto contractQueue = std::make_shared<std::vector<std::pair<int, int>>>(offers);
    if (!offers.empty())
        RegisterScreen("Tsmlouvaf", [contractQueue] {
            if (contractQueue->empty()) return;  // no more offers: cancelled
            Contract().ContractYears = contractQueue->front().first;
            Contract().ContractSalary = contractQueue->front().second;
            contractQueue->erase(contractQueue->begin());
        });
    RegisterScreen("Thostnabf", [lf, loanA] {
        if (lf.size() != 1 || loanA < 1) return;  // no row: cancelled
        LoanDialogs().Tag = 0;
        LoanDialogs().Row = loanA;
    });
    RegisterScreen("Thostf", [lf, loanA, loanB] {
        if (lf.size() != 2) return;
        auto& d = LoanDialogs();
        for (int i = 0; i < int(d.CBdelka.size()); ++i)
            if (d.CBdelka[std::size_t(i)] == std::to_string(loanB)) d.CBdelkaIndex = i;
        if (d.CBdelkaIndex >= 0 && loanA % 10 == 0 && loanA >= 0 && loanA <= 100) d.CBplat = loanA / 10;
    });
    // The exchange dialog offers the user's first fitting player.
    RegisterScreen("Tvymenf", [] {
        const int wanted = Business().ExchangeWantedSlot;
        const auto rows = ExchangeCandidates(wanted);
        if (rows.empty()) {
            std::printf("  exchange dialog: no player of that position to offer\n");
            return;
        }
        std::printf("  exchange dialog: offering slot %d\n", rows.front().slot);
        ProposeExchange(rows.front().slot, wanted, [] { return AskGameAmount(0); });
    });

    const bool own = action == "list" || action == "youth" || action == "dismiss" || action == "contract" ||
                     action == "release" || action == "lend";
    int shown = 0;
    if (!ShowClub(of, own, shown)) return 1;
    const Thrac target = g.WorkTeam.Players[slot];
    std::printf("league: %s, round %d, day %d\n", g.CurrentLeague.Key.c_str(), int(g.LeagueRound), int(g.SeasonDay));
    std::printf("user: slot %d %s, money %s\n", int(g.UserTeamSlot), g.UserTeam().Key.c_str(), Money(g.UserTeam().Money).c_str());
    std::printf("shown: %s %s (%s), slot %d: %s\n", g.WorkTeam.Key.c_str(), g.TeamScreenMode.c_str(),
                g.TeamScreenLeague.c_str(), slot, PlayerLine(target).c_str());
    for (const auto& a : Split(dev::OptionValue(args, "--answers"), ',')) answerer.answer(a);
    for (long long a : amounts) answerer.amount(a);
    if (action == "dismiss") answerer.answer("Ukončit");

    std::vector<Ttym> before(std::size_t(g.CurrentLeague.TeamCount) + 1);
    for (int c = 1; c <= g.CurrentLeague.TeamCount; ++c) before[std::size_t(c)] = g.LeagueTeams[c];
    const Ttym shownBefore = g.WorkTeam;
    std::printf("action %s:\n", action.c_str());
    bool done = false;
    if (action == "exchange") done = ProposeExchangeFor(slot);
    else if (action == "list" || action == "bid") done = ListOrBidForPlayer(slot);
    else if (action == "youth" || action == "dismiss") {
        const YouthResult r = YouthAction(slot);
        done = r.calledUp > 0 || r.dismissed > 0;
    } else if (action == "contract") done = OfferNewContract(slot);
    else if (action == "release") done = ReleasePlayer(slot).released;
    else done = LoanAction(slot).done;
    PrintMessages(answerer, "  ");
    std::printf("result: %s\n", done ? "done" : "nothing done");
    // The team screen's caller stores the shown club of this league back.
    std::printf("changes:\n");
    if (shown >= 1) {
        PrintChanges(g.WorkTeam.Key.str(), shownBefore, g.WorkTeam);
        g.LeagueTeams[shown] = g.WorkTeam;
    } else {
        PrintChanges(g.WorkTeam.Key.str() + " (not stored)", shownBefore, g.WorkTeam);
    }
    for (int c = 1; c <= g.CurrentLeague.TeamCount; ++c)
        if (c != shown) PrintChanges(g.LeagueTeams[c].Key.str(), before[std::size_t(c)], g.LeagueTeams[c]);
    g.TeamScreenMode = "";
    g.WorkTeam = g.LeagueTeams[0];
    if (after > 0) {
        std::printf("after:\n");
        PlayDays(after, answerer, target.Name.str());
    }
    return 0;
}

const dev::Command reg("squad",
                       "--league KEY --club N [--days D] [--seed S] [--root DIR] --action A --slot K [--of CLUB] "
                       "[--answers A,B,...] [--amount X,...] [--youth POS:LEN] [--contract Y:S,...] [--loan ROW|SHARE:LEN] "
                       "[--after D]: one team-screen action (exchange, list, bid, youth, dismiss, contract, release, lend, "
                       "borrow) after D days of a new game, on the user's club or CLUB (a slot or a key of another "
                       "league), its dialogs answered from the options; prints the messages and the changes, and with "
                       "--after the action's entry day by day",
                       &Squad);

}  // namespace
