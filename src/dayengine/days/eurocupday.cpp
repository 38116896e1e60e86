// The Champions League day ("c") and the Europa League day ("u"): one stage
// of the cup. The ties are played through the match engine (second legs and
// the final decided on the day), the league's clubs are paid the stage's
// money, the final makes the holder; after the matches the group tables, the
// winners of finished ties and the next draw; the day closes with the
// European ban countdown, recovery, the user's messages and, after the
// Champions League final, the loan expiry.
#include <algorithm>

#include "dayengine/days/cupdays.h"
#include "dayengine/days/eurocup.h"
#include "dayengine/loans.h"
#include "dayengine/prizemoney.h"
#include "platform/core/errors.h"
#include "platform/core/text.h"

namespace tlv {

SByte& EuroStage(Cup cl) { return cl ? Game().ChampionsLeagueStage : Game().EuropaLeagueStage; }
int EuroStageTeams(Cup cl, int stage) { return cl ? Game().ChampionsLeagueTeams[stage] : Game().EuropaLeagueTeams[stage]; }
TMatchRecord& EuroMatch(Cup cl, int stage, int tie) {
    return cl ? Game().ChampionsLeagueMatches[stage][tie] : Game().EuropaLeagueMatches[stage][tie];
}
// The const reference makes the indexing use the const overloads, which is what keeps an unwritten
// stage shared with the undo.
const TMatchRecord& EuroResult(Cup cl, int stage, int tie) {
    const auto& g = Game();
    return cl ? g.ChampionsLeagueMatches[stage][tie] : g.EuropaLeagueMatches[stage][tie];
}
TDrawEntry& EuroPot(Cup cl, int list, int entry) {
    return cl ? Game().ChampionsLeagueDraw[list][entry] : Game().EuropaLeagueDraw[list][entry];
}
TGroupRow& EuroGroupRow(Cup cl, int group, int row) {
    return cl ? Game().ChampionsLeagueGroups[group][row] : Game().EuropaLeagueGroups[group][row];
}
THolder& EuroHolder(Cup cl) { return cl ? Game().ChampionsLeagueHolder : Game().EuropaLeagueHolder; }
int EuroGroups(Cup cl) { return cl ? 8 : 12; }
// Also the upper bound of a playable stage: once the stage counter is past it, the cup's days pass
// without a match.
int EuroFinalStage(Cup cl) { return cl ? 21 : 23; }

void JournalEuropeanTables() {
    auto& g = Game();
    // Both cups: the Champions League day also fills the Europa League's pot.
    JournalValue(g.ChampionsLeagueMatches);
    JournalValue(g.EuropaLeagueMatches);
    JournalValue(g.ChampionsLeagueDraw);
    JournalValue(g.EuropaLeagueDraw);
    JournalValue(g.ChampionsLeagueGroups);
    JournalValue(g.EuropaLeagueGroups);
    JournalValue(g.ChampionsLeagueHolder);
    JournalValue(g.EuropaLeagueHolder);
    // The final and the knockout draws set career marks, so these fields must go back together
    // with the tables.
    JournalValue(g.Career.EuropaLeagueStages);
    JournalValue(g.Career.ChampionsLeagueStages);
    JournalValue(g.Career.EuropeanLevel);
}

namespace {

const char* kEuroUnavailable = "%s nemůže do utkání nastoupit kvůli zranění nebo trestu za karty v evropských pohárech.";

// A country code "XY" is looked up as league key "xy1"; an index of 0 or less counts as not
// loaded.
bool TopDivisionLoaded(const std::string& countryCode) { return LeagueIndexByKey(AnsiLower(countryCode) + "1") > 0; }

// The stage's money of the league's clubs in the first 17 (40) records.
void PayStage(Cup cl, int stage) {
    // Two separate payments: `income` is scaled and gathers in EuropeanIncome, while `money` goes
    // straight to the account and to Finance[6]. A stage may pay both, as stage 9 of the Champions
    // League does. The extra sums for the finalists are added in PlayFinal.
    auto& g = Game();
    int income = 0, money = 0;
    if (cl) switch (stage) {
        case 1: case 3: case 5: income = 130000; break;
        case 7: income = 2100000; break;
        case 9: income = 8600000; money = 500000; break;
        case 10: case 11: case 12: case 13: case 14: money = 500000; break;
        case 15: income = 3500000; money = 1000000; break;
        case 17: income = 3900000; money = 3000000; break;
        case 18: money = 3000000; break;
        case 19: income = 4900000; money = 10000000; break;
        case 20: money = 3000000; break;
        case 21: money = 10000000; break;
        default: break;
        }
    else switch (stage) {
        case 1: case 3: case 5: case 7: income = 100000; break;
        case 9: income = 1300000; break;
        case 15: income = 200000; break;
        case 17: income = 350000; break;
        case 19: income = 450000; break;
        case 21: income = 1000000; break;
        default: break;
        }
    if (!income && !money) return;
    const int scaled = income ? ScalePrizeMoney(income) : 0;
    // The divisor is at least 1, so an economy level of 0 cannot divide by zero. At level 4,
    // 500000 becomes a share of 125000.
    const int share = money / std::max(1, int(g.CurrentLeague.EconomyLevel));
    for (int i = 1; i <= (cl ? 17 : 40); ++i)
        for (int s = 1; s <= 2; ++s) {
            const TMatchTeam& side = EuroMatch(cl, stage, i).Teams[s];
            if (!OfCurrentLeague(side)) continue;
            Ttym& club = g.LeagueTeams[LeagueSlotOf(side.TeamName.str())];
            club.EuropeanIncome += scaled;
            club.Finance[6] += share;
            club.Money += share;
        }
}

void PlayFinal(Cup cl) {
    auto& g = Game();
    const TMatchRecord& m = EuroMatch(cl, EuroFinalStage(cl), 1);
    // Side 2 is taken whenever side 1 is not ahead in Goals, so this relies on the final having
    // been played to a decision.
    const int w = m.Teams[1].Goals > m.Teams[2].Goals ? 1 : 2;
    THolder& holder = EuroHolder(cl);
    holder.Name = m.Teams[w].TeamName.str();
    holder.CountryCode = m.Teams[w].CountryCode.str();
    if (holder.Name.str() == g.UserTeam().Name.str()) EuroCareerProgress(cl, "Vítěz", EuroFinalStage(cl));
    const int winner = ScalePrizeMoney(cl ? 10500000 : 5000000), loser = ScalePrizeMoney(cl ? 6500000 : 2500000);
    for (int s = 1; s <= 2; ++s)
        if (OfCurrentLeague(m.Teams[s]))
            g.LeagueTeams[LeagueSlotOf(m.Teams[s].TeamName.str())].EuropeanIncome += s == w ? winner : loser;
}

// Second legs are the even stages outside the group rounds 9..14: 2, 4, 6, 8, then 16, 18, 20, and
// 22 in the Europa League only. Stages 10, 12 and 14 are even too, which is why the range test is
// needed.
bool SecondLeg(Cup cl, int stage) {
    return stage % 2 == 0 && (stage <= 8 || stage >= 16) && stage < EuroFinalStage(cl);
}

}  // namespace

void EuroClubInto(Cup cl, TMatchTeam& side, Ttym& club) {
    auto& g = Game();
    const std::string country = g.CurrentLeague.CountryCode.str();
    // Changes the side itself, so the new key stays in the stored record. It must precede the read
    // of `key` below, which then leads to the home country's list instead of "evropa".
    if (!cl && side.CountryCode.str() == country && side.LeagueKey.str() == "evropa") side.LeagueKey = "2liga";
    const std::string key = side.LeagueKey.str();
    const std::string name = side.TeamName.str();
    if (OfCurrentLeague(side)) {
        club = g.LeagueTeams[LeagueSlotOf(name)];
    } else if (key == "evropa") {
        // A country whose top division is loaded has its club built from its own list, whose
        // blocks carry a level line that is skipped here. Other countries use the common list,
        // which has none.
        if (!cl && TopDivisionLoaded(side.CountryCode.str()))
            club = GeneratedClub(AnsiLower(side.CountryCode.str()) + "rtymy", name, side.CountryCode.str(), LevelLine::Skip);
        else club = GeneratedClub("evropa", name, side.CountryCode.str(), LevelLine::None);
    } else if (!cl && key == "2liga") {
        club = GeneratedClub(AnsiLower(country) + "rtymy", name, country, LevelLine::Skip);
    } else {
        CachedClubInto(key, name, club);
    }
}

Ttym EuroClubOf(Cup cl, TMatchTeam& side) {
    Ttym club;
    EuroClubInto(cl, side, club);
    return club;
}

void PlayEuroCupDay(Cup cl) {
    auto& g = Game();
    SetCrashLocation(cl ? "POKR_C" : "POKR_U");
    // A copy, so the whole day works on the stage being played even after the counter moves on
    // near the end.
    const int stage = EuroStage(cl);
    // Before the first stage and after the final the day passes without a match.
    if (stage < 1 || stage > EuroFinalStage(cl)) {
        g.SeasonDay += 1;
        return;
    }
    // Has to precede the first tie, as a table journaled after a write would be restored with that
    // write in it.
    JournalEuropeanTables();
    const std::string code = cl ? "lm" : "pu";
    const LineupCheck check{cl ? "Liga mistrů" : "Evropská liga", kEuroUnavailable, true, false};
    const int T = EuroTiesToPlay(cl, stage);

    ShowCupScreen(code, stage, true);
    // Every line-up of the user is settled before the first tie is played.
    for (int i = 1; i <= T; ++i) CheckUserSides(EuroMatch(cl, stage, i), check);

    for (int i = 1; i <= T; ++i) {
        Day().CupTieIndex = i;
        PlayCupTie(EuroMatch(cl, stage, i), [cl](TMatchTeam& side, Ttym& club) { EuroClubInto(cl, side, club); },
                   CupBans{Competition::Euro, 2});
    }
    if (T >= 1) ClearMatch();

    // Both payments find their clubs by the stored team names, so they run before DecideEuroTies
    // appends " (P)" to the winners.
    PayStage(cl, stage);
    if (stage == EuroFinalStage(cl)) PlayFinal(cl);
    // The six group rounds. The tables are updated and then sorted, and after round 14 the
    // knockout pot is formed from that order.
    if (stage >= 9 && stage <= 14) {
        UpdateEuroGroupTables(cl, stage);
        SortEuroGroups(cl);
    }
    if (stage == 14) {
        FormKnockoutPot(cl);
        DrawEuroKnockout(cl, 14);
    }
    if (SecondLeg(cl, stage)) {
        DecideEuroTies(cl, stage);
        // The winners of stage 8 enter the group stage, so groups are drawn and given fixtures
        // here; after any other second leg the next knockout round is drawn. Stage 14 is not a
        // second leg, so its draw above is not repeated.
        if (stage == 8) {
            DrawEuroGroups(cl);
            EuroGroupFixtures(cl);
        } else {
            DrawEuroKnockout(cl, stage);
        }
    }

    // The European bans count down only for the clubs that played today.
    for (int c = 1; c <= g.CurrentLeague.TeamCount; ++c) {
        Ttym& club = g.LeagueTeams[c];
        // The mark of the player in slot 1 stands for the whole club. The loop must run before
        // CloseCupDay, which clears the marks; after it no ban would count down.
        if (club.Players[1].PlayedInMatch != 1) continue;
        for (int j = 1; j <= 30; ++j)
            if (club.Players[j].EuroBan > 0) club.Players[j].EuroBan -= 1;
    }

    // The counter advances before the closing steps, so the messages and the loan check see the
    // next stage, while the screen below still shows the one just played.
    EuroStage(cl) = stage + 1;
    ShowCupScreen(code, stage, false);
    g.SeasonDay += 1;
    CloseCupDay(cl ? "c" : "u", true);
    // Stage 22 means the Champions League final, stage 21, was played today. The test on `cl` is
    // needed because the Europa League also reaches 22, as an ordinary stage before its final at
    // 23.
    if (cl && EuroStage(cl) == 22) EndExpiredLoans();
}

void PlayChampionsLeagueDay() { PlayEuroCupDay(kChampions); }
void PlayEuropaLeagueDay() { PlayEuroCupDay(kEuropa); }

}  // namespace tlv
