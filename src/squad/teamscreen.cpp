/*
 * Decides what the team screen shows and which changes it accepts, working from a team, a mode
 * string and the shared Game() state. MakeTeamScreenLayout and PrepareShownTeam settle the
 * controls and the team, FillSquadGrid builds the table through SquadGridRow, and TrySwap and
 * LeaveTeamScreen judge the user's changes, asking through message boxes. Slot numbers carry
 * meaning throughout: 1 is the goal, 2 to 11 the rest of the eleven, higher slots are outside it,
 * and 0 is the spare used while swapping. The sign and size of Value and ContractYears also tell
 * loans and youth players apart.
 */
#include "squad/teamscreen.h"

#include <cmath>
#include <cstdio>

#include "dayengine/world_access.h"
#include "platform/core/asker.h"
#include "world/rules.h"
#include "world/squadfill.h"

namespace tlv {

namespace {

// Red goes into the lowest byte and blue into the third, so Win(204, 0, 0) is 0x0000CC.
constexpr uint32_t Win(int r, int g, int b) { return uint32_t(r) | uint32_t(g) << 8 | uint32_t(b) << 16; }

bool Contains(const std::string& s, const char* part) { return s.find(part) != std::string::npos; }

// Any mode containing the word counts, not only "zapas" itself; the rules for substitutions and
// leaving compare with the exact word instead.
bool MatchMode(const std::string& mode) { return Contains(mode, "zapas"); }

// For a lent-out player Injury holds the count of matches that the contract column shows, so it
// does not make him unfit here.
bool FitForFormation(const Thrac& p) {
    return !p.SentOffInMatch && (p.Injury == 0 || (p.Value < 0 && p.ContractYears > 0));
}

bool FitForDuty(const Thrac& p) { return !p.SentOffInMatch && p.Injury <= 0; }

std::string Pos(const Thrac& p) { return p.Position.str(); }

// The first `chars` characters of the shortest decimal text, with the comma.
std::string Average(double v, int chars) {
    char buf[64];
    // The text is cut, not rounded: 20 / 3 with three characters gives "6,6", and a whole 7 gives
    // just "7".
    std::snprintf(buf, sizeof buf, "%.15g", v);
    std::string s = buf;
    for (char& c : s)
        if (c == '.') c = ',';
    return s.substr(0, std::size_t(chars));
}

}  // namespace

const std::array<const char*, 14> kSquadHeader = {"Jméno hráče", "P", "Stát", "V",  "Cena", "Fs", "Ts",
                                                   "F",           "Ener", "Distanc", "Ž", "Č", "Zn", "Kontrakt"};

// The blocks run in order and a later one overrides an earlier one, so they cannot be moved
// freely. The mode "jinytymv", for example, first gets `hist` switched on by the general "jinytym"
// block and then off by its own.
TeamScreenLayout MakeTeamScreenLayout(const TeamScreenContext& ctx, const Ttym& team) {
    auto& g = Game();
    TeamScreenLayout l;
    const std::string& mode = ctx.mode;
    const bool national = ctx.league == "rep";
    const int rounds = g.CurrentLeague.rounds();
    const int round = g.LeagueRound;
    auto moveRozest = [&] {
        l.rozestLeft = 428;
        l.rozestTop = 236;
    };
    if (mode == "ukaz") {
        l.pen = l.strvymb = l.prokoub = l.hostb = l.dorostb = l.zapasyb = l.obchodyb = l.propb = l.finp = false;
        l.columnLines = false;
        moveRozest();
        l.columns = 7;
    }
    if (mode.rfind("jinytym", 0) == 0) {
        l.strvymbPicture = "b_vymenit.gif";
        l.prokoubPicture = "b_koupit.gif";
        l.dorostbPicture = "b_pratelaky.gif";
        moveRozest();
        l.propb = l.kont = false;
        l.hist = l.pen = true;
    }
    if (mode == "vastym") {
        l.hist = l.kont = true;
        l.pen = false;
        moveRozest();
        if (national) l.finp = l.kont = l.hist = false;
        else l.finp = true;
        // In a season of 30 rounds `hostb` disappears from round 21 and `prokoub` from round 31.
        if (round > rounds - 10) l.hostb = false;
        if (round > rounds) l.prokoub = false;
    }
    if (Contains(mode, "jinytym")) {
        if (round > rounds - 10) l.hostb = false;
        if (round > rounds) {
            l.prokoub = l.strvymb = l.propb = false;
            moveRozest();
        }
    }
    if (mode == "jinytymv") {
        l.kont = l.hist = l.dorostb = l.zapasyb = l.obchodyb = l.propb = l.finp = false;
        l.columnLines = false;
        l.pen = true;
        moveRozest();
        l.columns = 7;
    }
    if (MatchMode(mode)) {
        l.background = "taktika.jpg";
        l.panel2 = l.hostb = l.prokoub = l.dorostb = l.propb = l.zapasyb = l.obchodyb = false;
        l.taktp = true;
        l.taktpEnabled = true;
        if (ctx.opponent) {
            l.souperb = true;
            l.rozestLeft = 243;
        }
        if (national) l.finp = l.kont = l.hist = false;
        else l.finp = true;
        // Only "zapas" itself leaves the tactics editable; the other match modes show them locked
        // and without `strvymb`.
        if (mode != "zapas") {
            l.strvymb = l.finp = false;
            l.taktpEnabled = false;
        } else {
            l.strvymb = !ctx.matchOver;
        }
    }
    if (IsNationalTeamSelected()) {
        l.hostb = l.prokoub = l.dorostb = l.propb = l.zapasyb = l.obchodyb = l.pen = false;
        // With a national team selected, `strvymb` survives only for the team of the current
        // league's country, and only while the formation mode is not "show". It is never switched
        // on here, so an earlier refusal stands.
        if (!(ctx.formationMode != "show" && team.Key.str() == g.CurrentLeague.CountryCode.str())) l.strvymb = false;
    } else {
        l.pen = true;
    }
    if (national) l.infop = false;
    if (!ctx.dayIdle) l.hostb = false;
    return l;
}

void PrepareShownTeam(const TeamScreenContext& ctx, Ttym& team) {
    auto& g = Game();
    if (ctx.mode == "ukaz") {
        const int li = LeagueIndexByKey(ctx.league);
        // A league index outside the range falls back on the club's own level. Empty slots are
        // skipped rather than ending the loop, so players behind a gap are priced too.
        const int level = li >= 1 && li < g.Leagues.length() ? int(g.Leagues[li].EconomyLevel) : int(team.Level);
        for (int s = 1; s <= 30; ++s) {
            Thrac& p = team.Players[s];
            if (!p.Name.empty()) p.Value = PlayerPrice(p.FS, p.TS, level, 1);
        }
    }
    if (ctx.mode.rfind("jinytym", 0) == 0) AddRecentName(team.Key.str());
    // Another club's captain is chosen each time its screen opens, also when
    // that player is injured or banned; the user's own club and the national
    // team he coaches keep theirs (any other national team, an opponent in a
    // tournament say, gets its captain like any other club).
    const bool own = team.Key.str() == g.LeagueTeams[g.UserTeamSlot].Key.str();
    const bool coachedNation = IsNationalTeamSelected() && team.Key.str() == g.CurrentLeague.CountryCode.str();
    if (!own && !coachedNation) ChooseOtherClubCaptain(team);
}

SquadRow SquadGridRow(const Ttym& team, int r, const std::string& mode) {
    auto& g = Game();
    SquadRow row;
    // -1 stands for a cell without a colour of its own; only the cells marked below get one.
    row.cellColour.fill(-1);
    row.cellFont.fill(-1);
    const Thrac& p = team.Players[r];
    const bool match = MatchMode(mode);
    // During a match only slots 1 to 16 are listed. The returned row keeps empty texts, which
    // ShownSquadRows takes as the end of the squad.
    if (p.Name.empty() || (match && r > 16)) return row;
    row.filled = true;
    // Font colour.
    bool red = match ? (p.SentOffInMatch || p.Injury > 0) : p.MatchesUnavailable > 0;
    // The later assignments win, so their order is the priority: a player who is both unavailable
    // and lent out ends up yellow, not red.
    row.font = red ? Win(204, 0, 0) : 0x000000;
    if (p.Value < 0 && p.ContractYears < 0 && p.Injury == 0) row.font = Win(0, 0, 255);
    if (p.Value < 0 && p.ContractYears > 0) row.font = Win(255, 255, 0);
    if (p.LoanMatchesLeft > 0) row.font = Win(0, 0, 255);
    if (!p.LoanedToClub.empty()) row.font = Win(255, 255, 0);

    auto& c = row.cells;
    c[0] = std::to_string(r) + ". " + PlayerFullName(p.Name.str()) + (p.Name.str() == team.Captain.str() ? " (c)" : "");
    c[1] = PositionLetter(p.Position.str());
    c[2] = p.Nationality.str();
    c[3] = std::to_string(int(p.Age));
    if (!p.LoanedToClub.empty()) c[4] = p.LoanedToClub.str();
    else if (p.LoanMatchesLeft > 0) c[4] = p.LoanFromClubName.str();
    else if (p.Value > 50) c[4] = FormatThousands(std::to_string(p.Value)) + "€";
    else if (p.Value < 0) {
        // A negative value is the number of another club's slot in the league: -7 shows the short
        // name of slot 7. Above 25 the name stays empty instead of being read from the slots, and
        // a name longer than nine characters is cut and given a full stop.
        const int other = -p.Value;
        std::string name = other <= 25 ? g.LeagueTeams[other].ShortName.str() : std::string();
        c[4] = Utf8Length(name) > 9 ? Utf8Left(name, 9) + "." : name;
    } else c[4] = "Dorostenec";

    // The data shown in columns 2..12: a lent-out player's borrowing club's copy.
    const Thrac* shown = &p;
    if (p.Value < 0 && p.ContractYears > 0 && -p.Value <= 25) {
        const Ttym& borrower = g.LeagueTeams[-p.Value];
        const int s = FindPlayerSlot(borrower, p.Name.str());
        // When the borrower has no such player, the club's own record goes on being shown.
        if (s > 0) shown = &borrower.Players[s];
    }
    const Thrac& q = *shown;
    // The match flags are read from the club's own record, so a row showing the borrower's copy
    // uses the season columns even during a match.
    const bool dataMatch = match && shown == &p;
    if (shown != &p) {
        c[2] = q.Nationality.str();
        c[3] = std::to_string(int(q.Age));
    }
    c[5] = std::to_string(int(q.FS));
    c[6] = std::to_string(int(q.TS));
    // The current round is still to be played, so in round 12 the changes of matchday 11 are the
    // ones coloured.
    const int played = g.LeagueRound - 1;
    for (int i = 1; i <= 3; ++i) {
        const TSkillChange& e = p.SkillLosses[i];
        // A matchday of 0 marks the end of the recorded changes.
        if (e.Matchday == 0) break;
        if (e.Matchday == played) row.cellColour[e.Skill == "fs" ? 5 : 6] = Win(240, 128, 128);
    }
    for (int i = 1; i <= 3; ++i) {
        const TSkillChange& e = p.SkillGains[i];
        if (e.Matchday == 0) break;
        // Gains are handled after losses, so a gain in the same skill on the same matchday
        // replaces the loss colour.
        if (e.Matchday == played) row.cellColour[e.Skill == "fs" ? 5 : 6] = Win(154, 205, 50);
    }
    const int trend = FormToTrend(q.Form);
    c[7] = TrendGlyph(trend);
    row.formColour = TrendColor(trend);
    c[8] = std::to_string(int(q.Condition)) + "%";
    if (dataMatch) {
        if (p.Injury < 1) c[9] = "N";
        else {
            c[9] = "A";
            row.cellColour[9] = Win(255, 86, 4);
            // Black overrides the row's font, which is red for an injured player and would be hard
            // to read on this background.
            row.cellFont[9] = 0;
        }
        if (p.BookedInMatch) {
            c[10] = "A";
            row.cellColour[10] = Win(243, 216, 24);
            row.cellFont[10] = 0;
        } else c[10] = "N";
        if (p.SentOffInMatch) {
            c[11] = "A";
            row.cellColour[11] = Win(221, 0, 5);
            row.cellFont[11] = 0;
        } else c[11] = "N";
        c[12] = p.PlayedInMatch == 1 ? "A" : "N";
    } else {
        // The dash also keeps a player without matches from causing a division by zero. Marks of
        // 45 over 7 matches give 6.428..., shown as "6,4".
        c[12] = (q.MarkSum > 0 && q.SeasonMatches > 0) ? Average(double(int(q.MarkSum)) / int(q.SeasonMatches), 3) : "-";
        c[9] = std::to_string(int(q.MatchesUnavailable));
        const bool lentOut = p.Value < 0 && p.ContractYears >= 0;
        // A lent-out player's number is still shown, but without the red warning.
        if (q.MatchesUnavailable >= 1 && !lentOut) {
            row.cellColour[9] = Win(255, 0, 0);
            row.cellFont[9] = 0;
        }
        c[10] = std::to_string(int(q.SeasonYellowCards));
        c[11] = std::to_string(int(q.SeasonRedCards));
    }
    // Up to 50 the value is a number of matches and not a price: 12 gives "12 záp.", while 49 is
    // shown as 0. The negative cases below take the count from ContractYears, or from Injury for a
    // player lent out.
    if ((p.Value >= 0 && p.Value <= 48) || p.Value == 50) c[13] = std::to_string(p.Value) + " záp.";
    else if (p.Value == 49) c[13] = "0 záp.";
    else if (p.Value < 0 && p.ContractYears < 1) c[13] = std::to_string(-p.ContractYears) + " záp.";
    else if (p.Value < 0) c[13] = std::to_string(int(p.Injury)) + " záp.";
    else if (p.ContractYears < 1) c[13] = "Neznámý";
    else c[13] = std::to_string(p.ContractYears) + "r " + FormatMoney64(p.Wage) + "€/m";
    // A running loan has the last word and replaces both the contract and the price worked out
    // above.
    if (p.LoanMatchesLeft > 0) {
        c[13] = std::to_string(int(p.LoanMatchesLeft)) + " záp.";
        c[4] = !p.LoanedToClub.empty() ? p.LoanedToClub.str() : p.LoanFromClubName.str();
    }
    return row;
}

std::vector<SquadRow> FillSquadGrid(const Ttym& team, const std::string& mode) {
    // Row 0 is the heading, so row r always belongs to slot r.
    std::vector<SquadRow> rows(31);
    for (int i = 0; i < 14; ++i) rows[0].cells[std::size_t(i)] = kSquadHeader[std::size_t(i)];
    // In a match these two columns hold the injury and the played flag instead of the ban and the
    // average mark.
    if (MatchMode(mode)) {
        rows[0].cells[9] = "Z";
        rows[0].cells[12] = "H";
    }
    rows[0].filled = true;
    for (int r = 1; r <= 30; ++r) rows[std::size_t(r)] = SquadGridRow(team, r, mode);
    return rows;
}

int ShownSquadRows(const std::vector<SquadRow>& rows) {
    // The heading is included in the count: with 18 players row 19 is the first empty one, and 19
    // is returned.
    for (std::size_t r = 1; r < rows.size(); ++r)
        if (rows[r].cells[0].empty()) return int(r);
    return 32;
}

bool TrySwap(Ttym& team, int c, int m, const std::string& mode, SubstitutionState& match) {
    const char* title = "Střídání";
    Thrac& pc = team.Players[c];
    Thrac& pm = team.Players[m];
    // 1 is a refusal that still needs the general message at the end; 2 is one whose own message
    // has already been shown.
    int refusal = 0;
    if (pc.Name.empty()) refusal = 1;
    // True when one slot is in the eleven and the other outside it; only such a swap changes who
    // is playing.
    const bool crossing = (c <= 11) != (m <= 11);
    if (Pos(pc) != Pos(pm)) {
        // A swap that puts a goalkeeper back where he belongs is always
        // allowed: one left in the field (or an outfield player in goal)
        // could otherwise never be moved, and would play there.
        auto misplaced = [](int slot, const Thrac& p) {
            return int(KeeperInField(slot, p)) + int(slot == 1 && Pos(p) != "B");
        };
        // Misplacements are counted before and after the swap. A goalkeeper in slot 5 and an "O"
        // player in slot 1 make two before and none after, so the swap passes.
        const bool mendsKeeper = misplaced(c, pm) + misplaced(m, pc) < misplaced(c, pc) + misplaced(m, pm);
        if ((Pos(pc) == "B" || Pos(pm) == "B") && !(c > 16 && m > 16) && !mendsKeeper) refusal = 1;
        if (crossing) {
            const int L = c <= 11 ? c : m, O = c <= 11 ? m : c;
            const std::string PL = Pos(team.Players[L]), PO = Pos(team.Players[O]);
            // `n` counts the fit players left in the leaving player's position, and `k` starts at
            // 1 to include the one coming in. Injured and sent-off players do not count towards
            // either.
            int n = 0, k = 1;
            for (int s = 1; s <= 11; ++s) {
                const Thrac& p = team.Players[s];
                if (!FitForFormation(p)) continue;
                if (s != L && Pos(p) == PL) ++n;
                if (Pos(p) == PO) ++k;
            }
            // At least three "O", three "Z" and one "U" must remain: taking off one of three fit
            // "O" players leaves n = 2 and is refused.
            if ((PL == "O" && n <= 2) || (PL == "Z" && n <= 2) || (PL == "U" && n <= 0)) refusal = 1;
            // Five is the most for "O" and "Z": with five already in the eleven, the newcomer
            // makes k = 6.
            if ((PO == "O" && k >= 6) || (PO == "Z" && k >= 6)) refusal = 1;
        }
    }
    if (mode == "zapas" && refusal == 0) {
        if (crossing) {
            const Thrac& lineup = c <= 11 ? pc : pm;
            const Thrac& outside = c <= 11 ? pm : pc;
            if (match.made >= match.limit) {
                ShowGameMessage(title, "Už byly využity všechny možnosti ke střídání.", {"OK"});
                refusal = 2;
            } else {
                if (lineup.SentOffInMatch) {
                    ShowGameMessage(title, "Tento hráč byl vyloučen, nemůže být vystřídán.", {"OK"});
                    refusal = 2;
                }
                // Someone outside the eleven with this flag has already been taken off, so he
                // cannot return.
                if (outside.PlayedInMatch == 1) {
                    ShowGameMessage(title, "Tento hráč už byl jednou vystřídán.", {"OK"});
                    refusal = 2;
                }
            }
        } else if (c > 11 && m > 11 && (pc.PlayedInMatch == 1 || pm.PlayedInMatch == 1)) {
            refusal = 1;
        }
    }
    if (refusal > 0) {
        if (refusal == 1) ShowGameMessage(title, "Nepovolené střídání", {"OK"});
        return false;
    }
    // Changes before the first minute are free and leave no record. The names must be stored
    // before the exchange below, because `lineup` and `outside` refer to slots and would then name
    // each other's player.
    if (mode == "zapas" && crossing && match.minute > 0) {
        match.made += 1;
        const Thrac& lineup = c <= 11 ? pc : pm;
        const Thrac& outside = c <= 11 ? pm : pc;
        match.records.emplace_back(lineup.Name.str(), outside.Name.str());
    }
    // Slot 0 holds the first player during the exchange and is then emptied from the blank team,
    // so no third copy of him stays in the squad.
    team.Players[0] = team.Players[c];
    team.Players[c] = team.Players[m];
    team.Players[m] = team.Players[0];
    team.Players[0] = Game().LeagueTeams[0].Players[0];
    if (mode == "zapas") {
        // Both players get the flag, the one coming off as well, and that is what blocks his
        // return. Before the match starts it is cleared for both.
        const int played = (match.minute > 0 && (c <= 11 || m <= 11)) ? 1 : 0;
        team.Players[c].PlayedInMatch = played;
        team.Players[m].PlayedInMatch = played;
    }
    return true;
}

std::string PickCaptainAuto(const Ttym& team) {
    std::string pick;
    int best = 0;
    for (int j = 1; j <= 11; ++j) {
        const Thrac& p = team.Players[j];
        if (p.Injury > 0 || p.SentOffInMatch) continue;
        // Age counts half, rounded down: 40 and 38 at age 29 give 92. On a tie the lower slot
        // keeps the place, and with nobody fit the result is empty.
        const int score = p.FS + p.TS + p.Age / 2;
        if (score > best) {
            best = score;
            pick = p.Name.str();
        }
    }
    return pick;
}

// Outside "zapas" the screen closes at once and the tactics are not stored.
bool LeaveTeamScreen(Ttym& team, const std::string& mode, const Tactics& t) {
    if (mode != "zapas") return true;
    bool failed = false;
    const struct {
        const char* title;
        const char* text;
    } takers[3] = {{"Zahrávání rohů", "Hráč který byl vybrán nemůže rohy zahrávat."},
                   {"Zahrávání přímých kopů", "Hráč který byl vybrán nemůže přímé kopy zahrávat."},
                   {"Zahrávání penalt", "Hráč který byl vybrán nemůže penalty zahrávat."}};
    for (int i = 0; i < 3; ++i) {
        const int s = t.takers[std::size_t(i)];
        // The range is tested before the slot is read, and it begins at 2, so the goalkeeper's
        // slot cannot take set pieces. Each of the three duties is reported separately.
        if (s < 2 || s > 11 || !FitForDuty(team.Players[s])) {
            ShowGameMessage(takers[i].title, takers[i].text, {"OK"});
            failed = true;
        }
    }
    const std::string candidate = PickCaptainAuto(team);
    // 0 covers both no captain and a captain no longer in the squad, and leads to the last
    // question below.
    const int cap = team.Captain.empty() ? 0 : FindPlayerSlot(team, team.Captain.str());
    const char* question = nullptr;
    if (cap >= 1 && cap <= 11) {
        const Thrac& p = team.Players[cap];
        if (p.SentOffInMatch)
            question = "Kapitánem je zvolen hráč, který byl vyloučen. Chcete vybrat nového kapitána automaticky?";
        else if (p.Injury > 0)
            question = "Kapitánem je zvolen hráč, který je zraněn. Chcete vybrat nového kapitána automaticky?";
    } else if (cap >= 12) {
        question = "Kapitánem je zvolen hráč, jenž není v základní sestavě. Chcete vybrat nového kapitána automaticky?";
    } else {
        question = "Není zvolen kapitán týmu. Můžete jej vybrat kliknutím pravého tlačítka myši na příslušného hráče. "
                   "Chcete ho vybrat automaticky?";
    }
    if (question) {
        // Even the answer "Ano" keeps the screen open this time; the new captain is fit and in the
        // eleven, so the next attempt passes this check.
        failed = true;
        // Without a fit player in the eleven there is nobody to appoint.
        if (ShowGameMessage("Kapitán týmu", question, {"Ano", "Ne"}) == "Ano" && !candidate.empty()) team.Captain = candidate;
    }
    if (failed) return false;
    // The team is written only after all checks pass, so a refused exit leaves its tactics
    // untouched. The takers move from indexes 0 to 2 to places 1 to 3.
    team.Attacking = t.attacking;
    for (int i = 0; i < 3; ++i) team.SetPieceTakers[i + 1] = t.takers[std::size_t(i)];
    static const char* styles[] = {"n", "p", "l", "b"};
    if (t.styleIndex >= 0 && t.styleIndex <= 3) team.PlayStyle = styles[t.styleIndex];
    return true;
}

// Two passes are needed: a marker's place across the pitch depends on how many fit players its
// line has, which is known only once all ten slots are counted.
std::array<FormationMarker, 10> PlaceFormationMarkers(const Ttym& team) {
    std::array<FormationMarker, 10> out{};
    int size[3] = {0, 0, 0};
    auto line = [](const std::string& p) { return p == "O" ? 0 : p == "Z" ? 1 : p == "U" ? 2 : -1; };
    static const int Y[3] = {426, 375, 323};
    for (int s = 2; s <= 11; ++s) {
        const Thrac& p = team.Players[s];
        const int l = line(Pos(p));
        // Injured and sent-off players leave no gap, since the rest of the line is spread as if
        // they were not there.
        if (p.SentOffInMatch || p.Injury > 0 || l < 0) continue;
        ++size[l];
        out[std::size_t(s - 2)].visible = true;
        out[std::size_t(s - 2)].y = Y[l];
    }
    // The first index is the size of the line and the second the player's turn in slot order. A
    // line of four stands at 250, 300, 350 and 400, centred on 325; row 0 is a filler, as a
    // visible marker means at least one player.
    static const int X[6][5] = {{0}, {325}, {300, 350}, {275, 325, 375}, {250, 300, 350, 400}, {250, 288, 325, 362, 400}};
    int order[3] = {0, 0, 0};
    for (int s = 2; s <= 11; ++s) {
        FormationMarker& m = out[std::size_t(s - 2)];
        if (!m.visible) continue;
        const int l = line(Pos(team.Players[s]));
        const int n = size[l], k = order[l]++;
        // A line of six or more has no place on the diagram: its marker is hidden.
        if (n > 5) {
            m.visible = false;
            continue;
        }
        m.x = X[n][k];
    }
    return out;
}

}  // namespace tlv
