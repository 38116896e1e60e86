/*
 * Plays one prepared fixture on shared state: the two clubs behind MatchClub, the record in
 * CurrentMatch and the engine settings in MatchState. PlayFixture runs fixed steps, each building
 * on the last: the venue gives the capacity that caps the crowd, the crowd and ticket price give
 * the home club's income, and the rules are set before the engine starts. The season's finals and
 * the user's best win and worst defeat are taken from the finished record. The day code, with the
 * round or stage of its competition, selects the branch in nearly every step. The ticket price
 * functions are plain arithmetic and touch no game state.
 */
#include "dayengine/fixture.h"

#include <algorithm>
#include <cmath>

#include "dayengine/attendance.h"
#include "match/engine/engine.h"
#include "dayengine/world_access.h"
#include "platform/core/asker.h"
#include "platform/core/random.h"
#include "platform/core/text.h"
#include "world/gamestate.h"
#include "world/qualifying.h"

namespace tlv {
namespace {

bool g_watchUserMatch = false;
// Not owned: whoever sets it keeps the object alive until the pointer is changed or cleared.
const FixtureRulesOverride* g_rules = nullptr;

// Mean of FS and TS over players 1 to 11, hence 22 values. The division truncates: a sum of 1000
// gives 45.
int AverageSkill(const Ttym& team) {
    int sum = 0;
    for (int i = 1; i <= 11; ++i) sum += team.Players[i].FS + team.Players[i].TS;
    return sum / 22;
}

bool IsUserClubKey(const Ttym& team) { return team.Key == Game().UserTeam().Key; }

// While a national team is selected, only its matches count as the user's, found by comparing club
// keys with the country code; the user's own club is then ignored.
bool IsUsersMatch() {
    auto& G = Game();
    if (IsNationalTeamSelected())
        return MatchClub(1).Key == G.CurrentLeague.CountryCode || MatchClub(2).Key == G.CurrentLeague.CountryCode;
    return IsUserClubKey(MatchClub(1)) || IsUserClubKey(MatchClub(2));
}

// Friendly, qualifier and European crowds: the visitor's strength lowers
// the share of empty seats.
int ShareAttendance(int cap, double f) {
    // With cap 20000 and f 0.15 this is 17000 + 1000 minus a draw from Random(2001). A small f can
    // push the result above cap; AttendanceAndTickets trims it later.
    return int(cap - cap * f + cap / 20 - Random(cap / 10 + 1));
}

// Zero means "not set yet" for both values, so a condition or form already present is kept. Only
// slots 1 to 16 are filled.
void StartingConditionAndForm() {
    auto& G = Game();
    const std::string day = G.DayCode.str();
    const bool fresh = day == "s" || day == "p" || day == "r" || day == "m" || day == "o" ||
                       (day == "c" && G.ChampionsLeagueStage == 21);
    for (int s = 1; s <= 2; ++s)
        for (int i = 1; i <= 16; ++i) {
            Thrac& p = MatchClub(s).Players[i];
            if (p.Condition == 0.0) p.Condition = fresh ? 100.0 : SimulateMatchFitness(p.Age, i);
            if (p.Form == 0) p.Form = Random(17) + 3;
        }
}

void Venue() {
    auto& G = Game();
    TMatchRecord& rec = G.CurrentMatch;
    const std::string day = G.DayCode.str();
    const Ttym& home = MatchClub(1);
    // On these three days the stadium and capacity already in the record stay, so they must be
    // filled in before PlayFixture.
    if (day != "m" && day != "s" && day != "o") {
        rec.StadiumName = home.StadiumName.str();
        rec.Capacity = home.Capacity;
    }
    // Names already in the record win; the first side's name alone decides whether both are
    // filled.
    if (rec.Teams[1].TeamName.empty()) {
        rec.Teams[1].TeamName = MatchClub(1).Name.str();
        rec.Teams[2].TeamName = MatchClub(2).Name.str();
    }
    rec.Teams[1].CountryCode = MatchClub(1).CountryCode.str();
    rec.Teams[2].CountryCode = MatchClub(2).CountryCode.str();
    // Finals overwrite the home club's ground set above, so this has to come after it.
    if (day == "c" && G.ChampionsLeagueStage == 21) {
        rec.StadiumName = G.ChampionsLeagueFinalStadium.str();
        rec.Capacity = G.ChampionsLeagueFinalCapacity;
    } else if (day == "u" && G.EuropaLeagueStage == 23) {
        rec.StadiumName = G.EuropaLeagueFinalStadium.str();
        rec.Capacity = G.EuropaLeagueFinalCapacity;
    } else if (day == "n" && G.NationalCupRound == 6) {
        rec.StadiumName = G.NationalStadium.Name.str();
        rec.Capacity = G.NationalStadium.Capacity;
    }
}

// Needs Venue to have run, because rec.Capacity is read here. The crowd is estimated first, then
// bent by the ticket price, then limited to the venue, and only the final figure is turned into
// money.
void AttendanceAndTickets() {
    auto& G = Game();
    TMatchRecord& rec = G.CurrentMatch;
    const std::string day = G.DayCode.str();
    Ttym& home = MatchClub(1);
    const Ttym& away = MatchClub(2);
    const int avg1 = AverageSkill(home), avg2 = AverageSkill(away);
    // cap is the home club's own ground, matchCap the venue of this match; they differ when a
    // final is played elsewhere.
    const int cap = home.Capacity;
    const int matchCap = rec.Capacity;
    const int level = G.CurrentLeague.EconomyLevel;
    const bool upper = !G.CurrentLeague.UpperLeague.empty();
    int price = 0;  // the club's ticket price that applies, 0 = none
    int fair = 0;
    bool finalAtFixedVenue = false;

    if (day == "p" || day == "r") {
        // Each point of home superiority empties 3% of the seats, starting from a visitor up to 5
        // points weaker. Averages 50 and 45 give 10 * 0.03 = 0.3; on a "p" day at level 1 that
        // becomes 0.5, on an "r" day 0.1.
        double f = std::min(0.8, std::max(0, avg1 - avg2 + 5) * 0.03);
        if (day == "p") f += level == 1 ? 0.2 : 0.3;
        else f -= 0.2;
        // The 0.2 taken off on "r" days can make the share negative, which would count as extra
        // spectators.
        f = std::max(0.0, f);
        rec.Attendance = ShareAttendance(cap, f);
    } else if (day == "n") {
        rec.Attendance = CupAttendance(G.NationalCupRound, level, avg1, avg2, matchCap);
        finalAtFixedVenue = G.NationalCupRound == 6;
        if (!finalAtFixedVenue && home.TicketPriceCup > 0) {
            price = home.TicketPriceCup;
            fair = FairTicketPrice(avg1, level, upper, true);
        }
    } else if (day == "l") {
        rec.Attendance = LeagueAttendance(G.LeagueRound, level, avg1, avg2, home.Position, away.Position, matchCap);
        if (home.TicketPriceLeague > 0) {
            price = home.TicketPriceLeague;
            fair = FairTicketPrice(avg1, level, upper, false);
        }
    } else if (day == "c" || day == "u") {
        const bool europa = day == "u";
        const int stage = europa ? G.EuropaLeagueStage : G.ChampionsLeagueStage;
        finalAtFixedVenue = europa ? stage == 23 : stage == 21;
        if (finalAtFixedVenue) {
            rec.Attendance = matchCap;
        } else {
            // Here a point costs 5%, so a home side 15 points better reaches 1.0. The crowd may
            // then come out near or below zero, and the minimum further down lifts it.
            const double f = std::min(1.0, std::max(0, avg1 - avg2 + 5) * 0.05);
            // Later stages draw more: Europa League stage 11 gives 11 / 22.0 + 1 = 1.5. The
            // divisors are doubles, as integer division would drop the fraction.
            const double stageFactor = stage / (europa ? 22.0 : 26.0) + 1.0;
            rec.Attendance = int((cap - cap * f + cap / 20 - Random(cap / 10 + 1)) * stageFactor);
            const int p = europa ? home.TicketPriceEuropaLeague : home.TicketPriceChampionsLeague;
            if (p > 0) {
                price = p;
                fair = EuropeanFairTicketPrice(avg1, level, upper, europa);
            }
        }
    } else if (day == "s" || day == "o") {
        rec.Attendance = matchCap;
    } else if (day == "m") {
        const int m = (avg1 + avg2) / 2;
        std::string host;
        if (G.TournamentCode == "ms") host = TournamentHostCode(true);
        else if (G.TournamentCode == "me") host = TournamentHostCode(false);
        // The empty check keeps a tournament without a known host from matching a club whose
        // country code is empty.
        const bool hostPlays = !host.empty() && (home.CountryCode.str() == host || away.CountryCode.str() == host);
        // Strong sides, a playing host or a stage above 3 fill the ground; otherwise the crowd
        // starts from two thirds of the capacity.
        if (m > 43 || hostPlays || G.TournamentStage > 3) rec.Attendance = matchCap;
        else rec.Attendance = int(Random(matchCap / 3) + matchCap / 3.0 * 2 + 1.0);
    }

    // Applied before the cap, so surplus demand absorbs a high price: 30000 wanting in at fair 100
    // and price 120 become 20833, which still fills a 20000 ground. A fair price of zero is
    // skipped because PriceEffect divides by it.
    if (price > 0 && fair > 0) rec.Attendance = PriceEffect(rec.Attendance, fair, price);

    if (day != "s" && day != "o" && day != "m") {
        // The minimum comes before the cap, since the random part alone could exceed a very small
        // ground.
        if (rec.Attendance < cap / 30) rec.Attendance = Random(101) + cap / 30;
        rec.Attendance = std::min(rec.Attendance, matchCap);
    }

    if (price > 0 && !finalAtFixedVenue && (day == "n" || day == "l" || day == "c" || day == "u")) {
        // The price counts in hundredths of Money: 20000 spectators at 50 bring 10000. The product
        // is formed in double so that it cannot overflow an int. Money and Finance[4] must grow by
        // the same amount.
        const int income = int(double(rec.Attendance) * price / 100.0);
        home.Money += income;
        home.Finance[4] += income;
    }
}

void MatchRules() {
    auto& G = Game();
    auto& M = MatchState();
    const std::string day = G.DayCode.str();
    // Cleared first so that nothing carries over from the previous fixture; a league match leaves
    // both empty.
    M.TieRule.clear();
    M.ExtraTimeRule.clear();
    // Read only: a write access would give the stage its own copy.
    auto firstLeg = [&](const auto& table, int stage) {
        // The first leg sits one stage earlier at the same tie index. Its score is written with
        // that leg's home side first, for example "2:1".
        const TMatchRecord& leg = table[stage - 1][Day().CupTieIndex];
        M.TieRule = std::to_string(int(leg.Teams[1].Goals)) + ":" + std::to_string(int(leg.Teams[2].Goals));
        M.ExtraTimeRule = "n";
    };
    const int cl = G.ChampionsLeagueStage, el = G.EuropaLeagueStage;
    // Second legs are the even stages below 9 or above 15: stage 16 reads the first leg from stage
    // 15, while stages 9 to 15 get no tie rule.
    auto twoLegSecond = [](int stage, int final) { return stage % 2 == 0 && (stage < 9 || stage > 15) && stage != final; };
    if (day == "n" || day == "s" || day == "o") {
        M.TieRule = "r";
        M.ExtraTimeRule = "z";
    } else if (day == "c" && cl == 21) {
        M.TieRule = "r";
        M.ExtraTimeRule = "z";
    } else if (day == "u" && el == 23) {
        M.TieRule = "r";
        M.ExtraTimeRule = "z";
    } else if (day == "c" && twoLegSecond(cl, 21)) {
        firstLeg(G.ChampionsLeagueMatches, cl);
    } else if (day == "u" && twoLegSecond(el, 23)) {
        firstLeg(G.EuropaLeagueMatches, el);
    } else if (day == "m" && G.TournamentStage > 3) {
        M.TieRule = "r";
        M.ExtraTimeRule = "z";
    }

    M.HomeAdvantage = 1;
    if (day == "s" || day == "o" || day == "m" || (day == "n" && G.NationalCupRound == 6) ||
        (day == "c" && cl == 21) || (day == "u" && el == 23))
        M.HomeAdvantage = 0;

    // Comes last so that it beats the day's rules, field by field. An empty string is also an
    // override: it removes the rule, unlike "-".
    if (const FixtureRulesOverride* o = FixtureRules()) {
        if (o->tieRule != "-") M.TieRule = o->tieRule;
        if (o->extraTimeRule != "-") M.ExtraTimeRule = o->extraTimeRule;
        if (o->homeAdvantage >= 0) M.HomeAdvantage = o->homeAdvantage;
    }
}

void PlayTheMatch() {
    auto& G = Game();
    auto& M = MatchState();
    TMatchRecord& rec = G.CurrentMatch;
    if (IsUsersMatch() && WatchUserMatch()) rec.Watch = 1;
    // Without a display nobody can watch: the match is played silently,
    // which changes the game state exactly as a watched one.
    if (rec.Watch == 1 && ScreenRegistered("Tdetailyf")) {
        // Ticket income was booked on the match's club, so the user team's money is brought level
        // before the screen opens.
        for (int s = 1; s <= 2; ++s)
            if (IsUserClubKey(MatchClub(s))) G.UserTeam().Money = MatchClub(s).Money;
        M.LiveCommentary = true;
        M.MatchPauses = true;
        M.SubstitutionLimit = G.DayCode == "p" ? 5 : 3;
        G.MatchScreenMode = "zap";
        G.LastMatch.assignFrom(rec);
        OpenScreen("Tdetailyf");
        G.MatchScreenMode = "";
    } else {
        M.QuickSimRunning = true;
        SimulateMatchSilently();
        M.QuickSimRunning = false;
    }
}

void CareerRecords() {
    auto& G = Game();
    // The season number selects the career entry, so one outside the range records nothing.
    if (G.Career.Season < 1 || G.Career.Season > kMaxSeasons) return;
    TCareerSeason& season = G.CurrentCareerSeason();
    const TMatchRecord& rec = G.CurrentMatch;
    const std::string day = G.DayCode.str();
    // Finals are stored whoever plays them, hence before the checks on the user's club below.
    if (day == "s") season.Finals[kSuperCupFinal] = rec;
    else if (day == "u" && G.EuropaLeagueStage == 23) season.Finals[kEuropaLeagueFinal] = rec;
    else if (day == "n" && G.NationalCupRound == 6) season.Finals[kNationalCupFinal] = rec;
    else if (day == "c" && G.ChampionsLeagueStage == 21) season.Finals[kChampionsLeagueFinal] = rec;

    const int h = rec.Teams[1].Goals, a = rec.Teams[2].Goals;
    // Draws and "p" days never count as a best win or worst defeat.
    if (day == "p" || h == a) return;
    int user = 0;
    for (int s = 1; s <= 2; ++s)
        if (IsUserClubKey(MatchClub(s))) user = s;
    if (user == 0) return;
    const int mine = user == 1 ? h : a, theirs = user == 1 ? a : h;
    std::string code;
    if (day == "l") code = "L";
    else if (day == "c") code = "LM";
    else if (day == "u") code = "EL";
    else if (day == "n") code = "NP";
    else if (day == "o") code = "PQ";
    else if (day == "s") code = "SP";
    TCareerTriple& entry = season.Records[mine > theirs ? kBestWin : kWorstDefeat];
    // Both texts blank means nothing is recorded yet this season, so the first result is taken as
    // it is.
    bool replace = entry.Text1.empty() && entry.Text3.empty();
    if (!replace) {
        const int storedMine = ScorePart(1, entry.Text3.str()), storedTheirs = ScorePart(2, entry.Text3.str());
        const int margin = std::abs(mine - theirs), storedMargin = std::abs(storedMine - storedTheirs);
        const int winnerGoals = std::max(mine, theirs), storedWinner = std::max(storedMine, storedTheirs);
        // The wider margin wins, then the winner's goals: 4:1 replaces 3:0, but a second 3:0
        // leaves the earlier one in place.
        replace = margin > storedMargin || (margin == storedMargin && winnerGoals > storedWinner);
    }
    if (replace) {
        // The opponent as the player reads him: a side without a short name
        // (a national team, a club generated for the match) by its name.
        const Ttym& opponent = MatchClub(3 - user);
        entry.Text1 = Utf8Left(opponent.ShortName.empty() ? opponent.Name.str() : opponent.ShortName.str(), 25);
        entry.Text2 = code;
        // The user's goals go first even away from home, so a 1:3 away win is kept as "3:1". The
        // comparison above relies on this order.
        entry.Text3 = std::to_string(mine) + ":" + std::to_string(theirs);
    }
}

}  // namespace

bool& WatchUserMatch() { return g_watchUserMatch; }
const FixtureRulesOverride*& FixtureRules() { return g_rules; }

int FairTicketPrice(int h, int level, bool upper, bool cup) {
    if (level == 1) {
        // The floor of 960 meets the curve at h = 35: 660 * 80 / 55. At h = 45 it is 860 * 80 / 55
        // = 1250, or 416 with upper set. The cast precedes the division, so both steps truncate.
        int p = h < 35 ? 960 : int(((h - 35.0) * (h - 35.0) * 2 + 660) * 80) / 55;
        return upper ? p / 3 : p;
    }
    if (level == 2) return h < 30 ? 54 : int(((h - 30.0) * (h - 30.0) * 0.4 + 30) * 100) / 55;
    // For h = 44 the cup price is 80 and the league price 53.
    return cup ? int(h / 55.0 * 100) : int(h / 165.0 * 200);
}

// Takes the domestic base price for the level, then its square root times 66, which flattens the
// gap between strong and weak clubs. Level 1 at h = 45: base 1250 gives 3033, 1213 with upper set,
// and 1516 for europa without it.
int EuropeanFairTicketPrice(int h, int level, bool upper, bool europa) {
    int p;
    if (level == 1) {
        const int p1 = h < 35 ? 960 : int(((h - 35.0) * (h - 35.0) * 2 + 660) * 80) / 55;
        p = int(std::sqrt(double(p1)) * 66 * 1.3);
        if (upper) p = RoundHalfEven(p / 2.5);
    } else if (level == 2) {
        const int p2 = h < 30 ? 54 : int(((h - 30.0) * (h - 30.0) * 0.4 + 30) * 100) / 55;
        p = int(std::sqrt(double(p2)) * 66);
    } else {
        const int p3 = int(h / 55.0 * 100);
        p = int(std::sqrt(double(p3)) * 66);
    }
    return europa ? p / 2 : p;
}

// p is the fair price, P the club's own; both must be above zero. Overpricing hurts by the square,
// underpricing helps only by the root: with 10000 spectators and fair 100, a price of 200 leaves
// 2500 and a price of 50 draws 14142. The result is not capped here.
int PriceEffect(int attendance, int p, int P) {
    if (p < P) {
        const double ratio = double(P) / p;
        return int(attendance / (ratio * ratio));
    }
    if (p > P) return int(std::sqrt(double(p) / P) * attendance);
    return attendance;
}

void PlayFixture() {
    StartingConditionAndForm();
    Venue();
    AttendanceAndTickets();
    MatchRules();
    PlayTheMatch();
    CareerRecords();
    // Switched off on both paths, so commentary turned on for a watched match does not reach the
    // next fixture.
    MatchState().LiveCommentary = false;
}

}  // namespace tlv
