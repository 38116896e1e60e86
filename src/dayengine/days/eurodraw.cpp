// The European cups' draws: ties decided over two legs, the pots (with the
// clubs the Champions League passes down), the shuffles with their checks
// and attempt limits, the fixtures of both legs, the user's draw messages and
// career marks; and the group stage: draw, fixtures, tables, knockout pot.
#include <algorithm>

#include "dayengine/days/eurocup.h"
#include "dayengine/dayservices.h"
#include "dayengine/prizemoney.h"
#include "platform/core/errors.h"
#include "platform/core/random.h"
#include "platform/core/text.h"

namespace tlv {

// The counter lives in a function-local static and is handed out by reference, so a caller can
// read it or set it back to zero.
int& DrawBeeps() {
    static int beeps = 0;
    return beeps;
}

namespace {

// Counts first and sounds second: the count rises even when no sound service is installed.
void Beep() {
    DrawBeeps() += 1;
    if (Services().Beep) Services().Beep();
}

// The cup serves as a truth value throughout: true is the Champions League, false the European
// League. The bound limits both the counting and the emptying of a pot.
int PotBound(Cup cl) { return cl ? 34 : 80; }

// The static string is refilled on each call and returned by reference, so a reference kept from
// an earlier call changes along with it.
const std::string& UserName() {
    static std::string name;
    name = Game().UserTeam().Name.str();
    return name;
}

// The next free entry of the cup's pot after the counted clubs.
int NextPotEntry(Cup cl) { return CountEuroPot(cl) + 1; }

// Appends after the last counted club. The position is counted again for each club, so entries
// must be filled from 1 without a gap.
void PutInPot(Cup cl, const TMatchTeam& side) {
    TDrawEntry& e = EuroPot(cl, 1, NextPotEntry(cl));
    e.Name = side.TeamName.str();
    e.Code = side.LeagueKey.str();
    e.CountryCode = side.CountryCode.str();
}

// Writes to a given entry and replaces what stood there, so the caller fixes the order of the pot.
// The row's Key is the league key that a match side calls LeagueKey.
void PutInPot(Cup cl, int entry, const TGroupRow& row) {
    TDrawEntry& e = EuroPot(cl, 1, entry);
    e.CountryCode = row.CountryCode.str();
    e.Code = row.Key.str();
    e.Name = row.TeamName.str();
}

// Overwrites entries with those of list 0, which must therefore stay blank.
void EmptyPot(Cup cl, int upTo) {
    for (int e = 1; e <= upTo; ++e) EuroPot(cl, 1, e) = EuroPot(cl, 0, e);
}

// Pot entries 1..n exchanged with random partners through entry 0.
void ShufflePot(Cup cl, int n) {
    // With n of 0 the loop does not run and no random number is drawn.
    for (int i = 1; i <= n; ++i) {
        // The partner comes from the whole range 1..n, so an entry may draw itself; the exchange
        // then leaves it as it was.
        const int j = 1 + Random(n);
        TDrawEntry& scratch = EuroPot(cl, 1, 0);
        scratch = EuroPot(cl, 1, i);
        EuroPot(cl, 1, i) = EuroPot(cl, 1, j);
        EuroPot(cl, 1, j) = scratch;
        // Entry 0 is blanked after the exchange so that no club stays behind in the scratch entry.
        scratch.Name.clear();
        scratch.Code.clear();
        scratch.CountryCode.clear();
    }
}

// The group of this season's group stage a club played in, 0 when none.
int GroupOf(Cup cl, const std::string& name) {
    // Without this test an empty name would match an unfilled row and be given that row's group.
    if (name.empty()) return 0;
    for (int g = 1; g <= EuroGroups(cl); ++g)
        for (int r = 1; r <= 4; ++r)
            if (EuroGroupRow(cl, g, r).TeamName.str() == name) return g;
    return 0;
}

// Judges the pot as it lies: entry i meets entry h + i. With h = 8, entry 3 is checked against
// entry 11.
bool TiesPass(Cup cl, int h, const DrawLimits& limits) {
    for (int i = 1; i <= h; ++i) {
        const TDrawEntry& a = EuroPot(cl, 1, i);
        const TDrawEntry& b = EuroPot(cl, 1, h + i);
        // Two empty codes are equal as well, so a pair of blank entries fails the country check.
        if (limits.country && a.CountryCode.str() == b.CountryCode.str()) return false;
        if (limits.group) {
            // Clubs that did not play in this cup's group stage both give 0; the test against 0
            // keeps them from counting as group rivals.
            const int ga = GroupOf(cl, a.Name.str());
            if (ga != 0 && ga == GroupOf(cl, b.Name.str())) return false;
        }
    }
    return true;
}

struct RoundTexts {
    const char* round;   // of the draw message
    const char* result;  // the season result
    int reached;         // the first stage of the round drawn
};

// From stage 14 on the cups differ by one round, since the European League starts its knockout
// with 32 clubs and the other with 16. The same stage thus gives different texts, and a stage
// without a draw throws.
RoundTexts TextsAfter(Cup cl, int after) {
    switch (after) {
    case 2: return {"v 2. předkole", "2. předkolo", 3};
    case 4: return {"ve 3. předkole", "3. předkolo", 5};
    case 6: return {"ve 4. předkole", "4. předkolo", 7};
    case 14: return cl ? RoundTexts{"v osmifinále", "Osmifinále", 15} : RoundTexts{"v šestnáctifinále", "Šestnáctifinále", 15};
    case 16: return cl ? RoundTexts{"ve čtvrtfinále", "Čtvrtfinále", 17} : RoundTexts{"v osmifinále", "Osmifinále", 17};
    case 18: return cl ? RoundTexts{"v semifinále", "Semifinále", 19} : RoundTexts{"ve čtvrtfinále", "Čtvrtfinále", 19};
    case 20: return cl ? RoundTexts{"ve finále", "Finále", 21} : RoundTexts{"v semifinále", "Semifinále", 21};
    case 22:
        if (!cl) return {"ve finále", "Finále", 23};
        break;
    }
    throw RangeError("no European draw after stage " + std::to_string(after));
}

// Searches list 1 by name, so it has to run before the pot is emptied or the lists move up.
bool UserAmongPot(Cup cl, int upTo) {
    const std::string& user = UserName();
    for (int e = 1; e <= upTo; ++e)
        if (EuroPot(cl, 1, e).Name.str() == user) return true;
    return false;
}

// Sets just the identity of a side; goals and the rest of the record stay as they were.
void FillSide(TMatchTeam& side, const TDrawEntry& e) {
    side.TeamName = e.Name.str();
    side.LeagueKey = e.Code.str();
    side.CountryCode = e.CountryCode.str();
}

void FillSide(TMatchTeam& side, const TGroupRow& row) {
    side.TeamName = row.TeamName.str();
    side.LeagueKey = row.Key.str();
    side.CountryCode = row.CountryCode.str();
}

const char* CupGenitive(Cup cl) { return cl ? "Ligy mistrů" : "Evropské ligy"; }

}  // namespace

// Adds up both legs from side A, the home side of the first leg, which is Teams[2] in the second.
// After 2:1 and a second leg of 1:0 for B the sum is 2:2; B has one away goal, A none, so the
// result is 2.
int TieWinner(Cup cl, int stage, int tie) {
    const TMatchRecord& first = EuroResult(cl, stage - 1, tie);
    const TMatchRecord& second = EuroMatch(cl, stage, tie);
    const int aFirst = first.Teams[1].Goals, bFirst = first.Teams[2].Goals;
    const int bSecond = second.Teams[1].Goals, aSecond = second.Teams[2].Goals;
    const int a = aFirst + aSecond, b = bFirst + bSecond;
    if (a != b) return a > b ? 1 : 2;
    return aSecond > bFirst ? 1 : 2;
}

// Counts the complete ties from the front and stops at the first with an unnamed side, so a partly
// filled stage is handled up to that tie.
int EuroTiesToPlay(Cup cl, int stage) {
    const int T = EuroStageTeams(cl, stage) / 2;
    for (int i = 1; i <= T; ++i) {
        const TMatchRecord& m = EuroMatch(cl, stage, i);
        if (m.Teams[1].TeamName.empty() || m.Teams[2].TeamName.empty()) return i - 1;
    }
    return T;
}

// Finds the first empty name and returns the entry before it; clubs behind a gap are not counted.
// The result lies between 0 and the bound.
int CountEuroPot(Cup cl) {
    const int bound = PotBound(cl);
    for (int e = 1; e <= bound + 1; ++e)
        if (EuroPot(cl, 1, e).Name.empty()) return e - 1;
    return bound;
}

// Needs both legs played: the first is read from the results of stage - 1, the second from the
// matches of this stage. The winners are appended to the pot that the next draw shuffles.
void DecideEuroTies(Cup cl, int stage) {
    const int T = EuroTiesToPlay(cl, stage);
    for (int i = 1; i <= T; ++i) {
        const int w = TieWinner(cl, stage, i);
        const TMatchRecord& first = EuroResult(cl, stage - 1, i);
        PutInPot(cl, first.Teams[w]);
        // In the second leg A is the away side, B the home side.
        MarkWinner(EuroMatch(cl, stage, i).Teams[w == 1 ? 2 : 1]);
        // The Champions League's losers of these two stages join the European League's pot, so
        // this must run before that cup's draw. 3 - w turns 1 into 2 and 2 into 1.
        if (cl && (stage == 6 || stage == 8)) PutInPot(kEuropa, first.Teams[3 - w]);
    }
}

// The number is the attempt at which a shuffle is taken unchecked. A value of 1 means the first
// shuffle stands and no rule is tested.
DrawLimits KnockoutDrawLimits(Cup cl, int after) {
    if (cl) switch (after) {
        case 2: case 4: case 6: return {true, false, 52, false};
        case 14: return {true, true, 1000, false};
        case 16: return {false, true, 1000, true};
        default: return {false, false, 1, false};
        }
    switch (after) {
    case 2: case 4: case 6: return {true, false, 100, false};
    case 14: return {true, true, 1000, false};
    default: return {false, false, 1, false};
    }
}

// The limit is tested before the ties, which guarantees an end: with 52, up to 51 shuffles are
// checked and the 52nd is accepted as it falls. The beep marks a draw that ended at the limit.
int ShuffleUntilAccepted(Cup cl, int n, int h, const DrawLimits& limits) {
    for (int attempt = 1;; ++attempt) {
        ShufflePot(cl, n);
        if (attempt >= limits.acceptedAt) {
            if (limits.beep) Beep();
            return attempt;
        }
        if (TiesPass(cl, h, limits)) return attempt;
    }
}

// The season result is overwritten in each round reached, so the latest one stands. The target
// mark can just rise: with targets 15 and 19, reaching 15 gives 1 and reaching 19 gives 2.
void EuroCareerProgress(Cup cl, const std::string& result, int reached) {
    auto& g = Game();
    TCareerSeason& season = g.CurrentCareerSeason();
    (cl ? season.ChampionsLeagueResult() : season.EuropaLeagueResult()) = result;
    const int target = cl ? g.Career.ChampionsLeagueTarget() : g.Career.EuropaLeagueTarget();
    const int top = cl ? g.Career.ChampionsLeagueTopTarget() : g.Career.EuropaLeagueTopTarget();
    SByte& met = g.Career.EuropeanTargetMet();
    if (target <= reached) met = MaxOfInts(met, 1);
    if (top <= reached) met = MaxOfInts(met, 2);
}

// Draws the round that begins at stage after + 1, with the return leg one stage later. The
// messages and career marks read the fixtures and list 1, so they come before the pot is cleared
// or replaced.
void DrawEuroKnockout(Cup cl, int after) {
    const bool lastSixteen = after == 14;
    const int next = after + 1;
    const int H = lastSixteen ? EuroStageTeams(cl, 15) / 2 : EuroStageTeams(cl, next) / 2;
    int n;
    if (lastSixteen) n = EuroStageTeams(cl, 15);
    else if (cl) n = CountEuroPot(cl);
    else n = EuroStageTeams(cl, next);
    const int T = cl && !lastSixteen ? n / 2 : H;
    ShuffleUntilAccepted(cl, n, H, KnockoutDrawLimits(cl, after));

    const RoundTexts texts = TextsAfter(cl, after);
    const bool final = next == EuroFinalStage(cl);
    const std::string& user = UserName();
    for (int i = 1; i <= T; ++i) {
        TMatchRecord& m = EuroMatch(cl, next, i);
        // The upper half of the pot is at home first: with T = 8 and i = 3, entry 11 hosts entry
        // 3, and the return leg below swaps them. TieWinner relies on this swap.
        FillSide(m.Teams[1], EuroPot(cl, 1, T + i));
        FillSide(m.Teams[2], EuroPot(cl, 1, i));
        for (int s = 1; s <= 2; ++s) {
            // An empty user name is skipped, as it would match a side left unnamed.
            if (user.empty() || m.Teams[s].TeamName.str() != user) continue;
            const std::string venue = final ? "" : s == 1 ? " První zápas odehrajete doma." : " První zápas odehrajete venku.";
            TellUser(Fmt(std::string("Soupeřem Vašeho týmu %s ") + CupGenitive(cl) + " bude %s.%s",
                         {texts.round, m.Teams[3 - s].TeamName.str(), venue}),
                     "Los soutěže");
        }
    }
    // The final is a single match, so it gets no return leg.
    if (!final)
        for (int i = 1; i <= T; ++i) {
            TMatchRecord& m = EuroMatch(cl, next + 1, i);
            FillSide(m.Teams[1], EuroPot(cl, 1, i));
            FillSide(m.Teams[2], EuroPot(cl, 1, T + i));
        }

    // The pot after the groups was written straight into list 1, so it is emptied here and the
    // waiting lists do not move up.
    if (lastSixteen) {
        if (UserAmongPot(cl, n)) EuroCareerProgress(cl, texts.result, texts.reached);
        EmptyPot(cl, PotBound(cl));
        return;
    }
    // The search is capped at 128, the number of entries the lists are moved by below.
    if (UserAmongPot(cl, std::min(128, EuroStageTeams(cl, next)))) EuroCareerProgress(cl, texts.result, texts.reached);
    // The waiting lists move up by one: list 2 becomes the pot of the next round and list 5 turns
    // blank. Going upwards copies each list before it is overwritten.
    for (int e = 1; e <= 128; ++e) {
        for (int list = 1; list <= 4; ++list) EuroPot(cl, list, e) = EuroPot(cl, list + 1, e);
        EuroPot(cl, 5, e) = EuroPot(cl, 0, e);
    }
}

// ---- group stage ----

namespace {

// Group g owns entries 4g - 3 to 4g, so group 3 is entries 9 to 12. Each pair within a group is
// compared once, and one shared country rejects the whole shuffle.
bool GroupsValid(Cup cl) {
    for (int g = 1; g <= EuroGroups(cl); ++g)
        for (int r = 1; r <= 4; ++r)
            for (int q = r + 1; q <= 4; ++q)
                if (EuroPot(cl, 1, 4 * (g - 1) + r).CountryCode.str() == EuroPot(cl, 1, 4 * (g - 1) + q).CountryCode.str())
                    return false;
    return true;
}

// Looks the user up in list 1, which is why both calls stand before the pot is emptied.
void GroupStageReached(Cup cl, int N) {
    if (UserAmongPot(cl, N)) EuroCareerProgress(cl, "Skupiny", cl ? 9 : 7);
}

}  // namespace

int DrawEuroGroups(Cup cl) {
    const int N = EuroStageTeams(cl, 9);
    const int G = EuroGroups(cl);
    const int limit = cl ? kChampionsGroupDrawAttempts : kEuropaGroupDrawAttempts;
    int attempts = 0;
    // When the attempts run out, the last shuffle is used even if a group holds two clubs of one
    // country.
    while (attempts < limit) {
        ++attempts;
        ShufflePot(cl, N);
        if (GroupsValid(cl)) break;
    }
    if (cl) GroupStageReached(cl, N);
    for (int g = 1; g <= G; ++g)
        for (int r = 1; r <= 4; ++r) {
            const TDrawEntry& e = EuroPot(cl, 1, 4 * (g - 1) + r);
            TGroupRow& row = EuroGroupRow(cl, g, r);
            row.Key = e.Code.str();
            row.CountryCode = e.CountryCode.str();
            row.TeamName = e.Name.str();
            // The tables are summed up stage by stage, so they have to start from zero.
            row.Points = 0;
            row.GoalsFor = 0;
            row.GoalsAgainst = 0;
        }
    if (!cl) GroupStageReached(cl, N);

    const std::string& user = UserName();
    for (int g = 1; g <= G && !user.empty(); ++g) {
        bool drawn = false;
        for (int r = 1; r <= 4; ++r) drawn = drawn || EuroGroupRow(cl, g, r).TeamName.str() == user;
        if (!drawn) continue;
        std::string others;
        for (int r = 1; r <= 4; ++r) {
            const std::string name = EuroGroupRow(cl, g, r).TeamName.str();
            if (name != user) others += name + ", ";
        }
        // Takes off the comma and space left after the last name.
        if (others.size() >= 2) others.resize(others.size() - 2);
        others = Utf8Left(others, 120);
        const char* text = cl ? "Soupeři Vašeho týmu v základní skupině Ligy mistrů budou %s."
                              : "Soupeři Vašeho týmu v základní skupině Evropské ligy budou %s.";
        TellUser(Fmt(text, {others}), "Los soutěže");
    }
    EmptyPot(cl, PotBound(cl));
    return attempts;
}

// The file gives four table rows for each of six matchdays: home and away of one match, then of
// the other. Matchday 2 reads numbers 4 to 7 counted from 0, and group 3 gets matches 5 and 6 of
// stage 10.
void EuroGroupFixtures(Cup cl) {
    const DataFile f = DataFile::Read("data\\lmtabs.tlv");
    if (f.Lines.size() < 24) throw IoError("data\\lmtabs.tlv holds " + std::to_string(f.Lines.size()) + " numbers, not 24");
    const int maxRow = cl ? 4 : 5;
    for (int k = 1; k <= 6; ++k) {
        int rows[4];
        for (int q = 0; q < 4; ++q) {
            rows[q] = StrToInt(f.Lines[std::size_t(4 * (k - 1) + q)]);
            // The four rows are checked before they index a table, and before this matchday's
            // fixtures are written.
            if (rows[q] < 0 || rows[q] > maxRow)
                throw RangeError("data\\lmtabs.tlv: row " + std::to_string(rows[q]) + " outside 0.." + std::to_string(maxRow));
        }
        for (int g = 1; g <= EuroGroups(cl); ++g) {
            TMatchRecord& m1 = EuroMatch(cl, 8 + k, 2 * g - 1);
            TMatchRecord& m2 = EuroMatch(cl, 8 + k, 2 * g);
            FillSide(m1.Teams[1], EuroGroupRow(cl, g, rows[0]));
            FillSide(m1.Teams[2], EuroGroupRow(cl, g, rows[1]));
            FillSide(m2.Teams[1], EuroGroupRow(cl, g, rows[2]));
            FillSide(m2.Teams[2], EuroGroupRow(cl, g, rows[3]));
        }
    }
}

// Adds one stage's results to the tables, so it must run once per stage; a second call would count
// the points, goals and income twice.
void UpdateEuroGroupTables(Cup cl, int stage) {
    auto& g = Game();
    const int T = EuroStageTeams(cl, stage) / 2;
    const int win = ScalePrizeMoney(cl ? 1000000 : 200000), draw = ScalePrizeMoney(cl ? 500000 : 100000);
    for (int grp = 1; grp <= EuroGroups(cl); ++grp)
        for (int r = 1; r <= 4; ++r) {
            TGroupRow& row = EuroGroupRow(cl, grp, r);
            // An unfilled row would otherwise match match sides without a name.
            if (row.TeamName.empty()) continue;
            // Income is booked just for clubs of the league in play, because those are the ones
            // held in LeagueTeams.
            const bool league = row.Key.str() == g.CurrentLeague.Key.str();
            for (int i = 1; i <= T; ++i)
                for (int s = 1; s <= 2; ++s) {
                    const TMatchRecord& m = EuroMatch(cl, stage, i);
                    if (m.Teams[s].TeamName.str() != row.TeamName.str()) continue;
                    const int own = m.Teams[s].Goals, other = m.Teams[3 - s].Goals;
                    int bonus = 0;
                    if (own > other) {
                        row.Points += 3;
                        bonus = win;
                    } else if (own == other) {
                        row.Points += 1;
                        bonus = draw;
                    }
                    if (league && bonus) g.LeagueTeams[LeagueSlotOf(row.TeamName.str())].EuropeanIncome += bonus;
                    row.GoalsFor += own;
                    row.GoalsAgainst += other;
                }
        }
}

// Orders by points, goal difference and goals scored. Rows equal in all three are not exchanged
// and keep their order; four passes are enough for four rows.
void SortEuroGroups(Cup cl) {
    auto ranksHigher = [](const TGroupRow& a, const TGroupRow& b) {
        if (a.Points != b.Points) return a.Points > b.Points;
        const int da = a.GoalsFor - a.GoalsAgainst, db = b.GoalsFor - b.GoalsAgainst;
        if (da != db) return da > db;
        return a.GoalsFor > b.GoalsFor;
    };
    TGroupRow& scratch = EuroGroupRow(cl, 0, 0);
    for (int grp = 1; grp <= EuroGroups(cl); ++grp)
        for (int pass = 0; pass < 4; ++pass)
            for (int r = 1; r <= 3; ++r) {
                TGroupRow& upper = EuroGroupRow(cl, grp, r);
                TGroupRow& lower = EuroGroupRow(cl, grp, r + 1);
                if (!ranksHigher(lower, upper)) continue;
                scratch = upper;
                upper = lower;
                lower = scratch;
            }
}

// Reads places 1 to 3 by row, so the groups must be sorted first.
void FormKnockoutPot(Cup cl) {
    if (cl) {
        for (int grp = 1; grp <= 8; ++grp) {
            PutInPot(kChampions, 2 * grp - 1, EuroGroupRow(kChampions, grp, 1));
            PutInPot(kChampions, 2 * grp, EuroGroupRow(kChampions, grp, 2));
            // The third-placed clubs take entries 1 to 8 of the other cup's pot.
            PutInPot(kEuropa, grp, EuroGroupRow(kChampions, grp, 3));
        }
        return;
    }
    for (int grp = 1; grp <= 12; ++grp) {
        // Starts behind those eight clubs: group 1 fills entries 9 and 10, group 12 fills 31 and
        // 32. With fixed entries it does not matter which cup is handled first.
        PutInPot(kEuropa, 8 + 2 * grp - 1, EuroGroupRow(kEuropa, grp, 1));
        PutInPot(kEuropa, 8 + 2 * grp, EuroGroupRow(kEuropa, grp, 2));
    }
}

}  // namespace tlv
