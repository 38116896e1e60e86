// The job offers of the season end: the board's verdict on the season and
// the offers of clubs of the user's league, the leagues below and above,
// other leagues of its class and national teams. Every draw is bounded: a
// draw that keeps failing falls back to the first fitting club in order, and
// an offer no league can give is dropped.
#include <algorithm>

#include "platform/core/asker.h"
#include "platform/core/random.h"
#include "season/seasonend.h"
#include "world/gamestate.h"
#include "world/lookup.h"
#include "world/national.h"

namespace tlv {

namespace {

// Bounds three retry loops. In OwnLeagueOffers and PickOffer an ordered scan follows the failed
// draws, so a fitting club is still found if there is one; NeighbourOffers has no such scan and
// goes on with its last draw.
constexpr int kDrawAttempts = 200;

// Table positions, both ends included and 1 at the top, so a draw takes lo + Random(hi - lo + 1).
struct Window {
    int lo, hi;
};

int CurrentIndex() { return LeagueIndexByKey(Game().CurrentLeague.Key.str()); }

// Also ends the offer loops early, so that no draws are spent on offers AddOffer would drop.
bool Full() { return int(JobOffers().offers.size()) >= kMaxJobOffers; }

// A club is identified by league and entry together, since the same entry number occurs in other
// leagues too.
bool Offered(int league, int entry) {
    for (const TJobOffer& o : JobOffers().offers)
        if (o.League == league && o.Entry == entry) return true;
    return false;
}

// Drops an entry of 0 or less, but does not look for duplicates: callers ask Offered first. The
// texts of the offer stay blank until BuildJobOffers fills them.
void AddOffer(int league, int entry) {
    if (Full() || entry <= 0) return;
    TJobOffer o;
    o.League = league;
    o.Entry = entry;
    JobOffers().offers.push_back(o);
}

// Clamps of the own league's windows: "hi <= T, lo >= 1, lo <= hi - w, hi <= T,
// lo >= 1, hi >= lo + w".
Window ClampWide(Window w, int T, int width, bool withShift) {
    w.hi = std::min(w.hi, T);
    w.lo = std::max(w.lo, 1);
    if (withShift && w.lo > w.hi - width) w.lo = w.hi - width;
    w.hi = std::min(w.hi, T);
    w.lo = std::max(w.lo, 1);
    if (w.hi < w.lo + width) w.hi = w.lo + width;
    return w;
}

// Offers of the league played from the window, each a club at a position not
// drawn before and not the user's.
void OwnLeagueOffers(Window w, int count) {
    auto& g = Game();
    const int league = CurrentIndex();
    std::vector<int> drawn;
    auto fits = [&](int p) {
        if (std::find(drawn.begin(), drawn.end(), p) != drawn.end()) return false;
        const int slot = TeamSlotAtPosition(p);
        return p >= 1 && p <= g.CurrentLeague.TeamCount && slot > 0 && slot != g.UserTeamSlot && !Offered(league, slot);
    };
    for (int n = 0; n < count && !Full(); ++n) {
        int pick = 0;
        for (int a = 0; a < kDrawAttempts && pick == 0; ++a) {
            const int p = w.lo + Random(w.hi - w.lo + 1);
            if (fits(p)) pick = p;
        }
        // Runs only if the random draws found nothing, and takes the best placed club that fits.
        for (int p = w.lo; p <= w.hi && pick == 0; ++p)
            if (fits(p)) pick = p;
        // The whole window has just been scanned, so further rounds would find nothing either.
        if (pick == 0) return;
        drawn.push_back(pick);
        // The entry is the club's slot among LeagueTeams, because TakeNewJob makes it the new
        // UserTeamSlot directly when the league stays the same.
        AddOffer(league, TeamSlotAtPosition(pick));
    }
}

// Offers of a neighbouring league: positions drawn by `draw`, a draw equal
// to the previous one drawn again (a few times at most).
void NeighbourOffers(int league, int count, const std::function<int()>& draw) {
    auto& g = Game();
    if (league <= 0) return;
    int previous = 0;
    for (int n = 0; n < count && !Full(); ++n) {
        int p = draw();
        for (int a = 0; a < kDrawAttempts && p == previous; ++a) p = draw();
        previous = p;
        const Tliga& l = g.Leagues[league];
        if (p < 1 || p > l.TeamCount) continue;
        const int e = TeamEntryInLeague(l.Key.str(), g.FinalTables[league][p]);
        if (e > 0 && !Offered(league, e)) AddOffer(league, e);
    }
}

// Class 12 means economy level 1 with a '2' in the key, and class 1 leaves those leagues out;
// other classes compare the level alone. The league being played does not count, as
// OwnLeagueOffers covers it.
bool OfClass(int league, int cls) {
    const auto& g = Game();
    const Tliga& l = g.Leagues[league];
    if (league == CurrentIndex()) return false;
    const bool two = l.Key.str().find('2') != std::string::npos;
    if (cls == 12) return l.EconomyLevel == 1 && two;
    if (cls == 1 && two) return false;
    return l.EconomyLevel == cls;
}

// One offer of another league of the class, near `position` of its table:
// window position - back .. position + ahead, `width` wide at least.
void PickOffer(int position, int cls, int back, int ahead, int width) {
    auto& g = Game();
    if (Full()) return;
    const int count = g.LeagueCount;
    // The window is fitted to the target league, whose size may differ from the user's. Near
    // position 18 asks for 16..20; in a league of 12 teams hi drops to 12 and lo follows to 8,
    // giving 8..12. Near position 1 gives 1..5.
    auto windowOf = [&](int league) {
        const int T = g.Leagues[league].TeamCount;
        Window w{position - back, position + ahead};
        w.hi = std::min(w.hi, T);
        w.lo = std::max(w.lo, 1);
        if (w.lo > w.hi - width) w.lo = w.hi - width;
        w.hi = std::min(w.hi, T);
        w.lo = std::max(w.lo, 1);
        if (w.hi < w.lo + width) w.hi = w.lo + width;
        return w;
    };
    auto entryAt = [&](int league, int p) {
        const Tliga& l = g.Leagues[league];
        if (p < 1 || p > l.TeamCount) return 0;
        return TeamEntryInLeague(l.Key.str(), g.FinalTables[league][p]);
    };
    // League and position are drawn afresh each time, and a league of the wrong class uses up an
    // attempt too.
    for (int a = 0; a < kDrawAttempts; ++a) {
        const int league = Random(count - 1) + 1;
        if (!OfClass(league, cls)) continue;
        const Window w = windowOf(league);
        const int e = entryAt(league, w.lo + Random(w.hi - w.lo + 1));
        if (e > 0 && !Offered(league, e)) {
            AddOffer(league, e);
            return;
        }
    }
    // Leagues are tried by index and positions from the top of the window; if nothing fits, the
    // offer is silently dropped.
    for (int league = 1; league <= count - 1; ++league) {
        if (!OfClass(league, cls)) continue;
        const Window w = windowOf(league);
        for (int p = w.lo; p <= w.hi; ++p) {
            const int e = entryAt(league, p);
            if (e > 0 && !Offered(league, e)) {
                AddOffer(league, e);
                return;
            }
        }
    }
}

void Near(int position, int cls) { PickOffer(position, cls, 2, 2, 4); }
void Better(int position, int cls) { PickOffer(position, cls, 4, 1, 5); }
void Repeat(int n, const std::function<void()>& f) {
    for (int k = 0; k < n; ++k) f();
}

// The note depends on the tournament code in force. An unlisted code gives no note, nor does "ms"
// for a country outside IsOetCountry.
std::string NationalNote(const std::string& code) {
    const std::string t = Game().TournamentCode.str();
    if (t == "ms") return IsOetCountry(code) ? "Kvalifikace ME" : "";
    if (t == "me") return "Kvalifikace MS";
    if (t == "ks") return TeamQualifiesFromEuroGroups(code) ? "Hraje MS" : "Nehraje MS";
    if (t == "ke") return TeamQualifiesFromEuroGroups(code) ? "Hraje ME" : "Nehraje ME";
    return "";
}

// The sum s of the board's verdict V and the European level B steers the club offers, and E, the
// season number less one, opens further leagues as the career goes on. Club offers go straight
// into the list; national ones are only counted in n, because BuildJobOffers adds them after the
// shuffle.
void ClubOffers(int V, int& n) {
    auto& g = Game();
    const Tliga& cur = g.CurrentLeague;
    const int P = g.LeagueTeams[g.UserTeamSlot].Position, T = cur.TeamCount;
    const int B = g.Career.EuropeanLevel, E = int(g.Career.Season) - 1;
    const int s = V + B, C = LeagueClass(cur);
    switch (s) {
        case 0: {
            ShowGameMessage(g.LeagueTeams[g.UserTeamSlot].Name.str(),
                            "Vedení klubu z důvodu nespokojenosti s uplynulou sezonou ukončilo Vaše působení u týmu. "
                            "Budete tedy nucen přijmout nabídku jiného týmu.",
                            {"OK"});
            JobOffers().dismissed = true;
            // A dismissed manager is offered clubs below his own. Near the bottom the window
            // slides up to keep five places: P = 16 of T = 18 gives 17..18 and then 14..18, where
            // the user's own club is skipped by OwnLeagueOffers.
            Window w{P + 1, P + 5};
            w.hi = std::min(w.hi, T);
            if (w.hi - 4 < w.lo) w.lo = w.hi - 4;
            OwnLeagueOffers(w, Random(2) + 1);
            break;
        }
        // From here the windows move up the table as s grows, from around the user's position to
        // the top six.
        case 1: OwnLeagueOffers(ClampWide({P - 3, P + 3}, T, 5, true), Random(3) + 2); break;
        case 2: OwnLeagueOffers(ClampWide({P - 5, P + 2}, T, 5, true), Random(3) + 2); break;
        case 3: OwnLeagueOffers(ClampWide({P - 6, P - 1}, T, 5, false), Random(4) + 2); break;
        default: OwnLeagueOffers(ClampWide({1, 6}, T, 5, true), Random(3) + 2); break;
    }
    // A poor season in the last four places (13..16 of 16) brings offers from the top four of the
    // league below. An unknown key is caught by NeighbourOffers.
    if (s <= 1 && !cur.LowerLeague.empty() && P > T - 4) {
        const int lower = LeagueIndexByKey(cur.LowerLeague.str());
        NeighbourOffers(lower, Random(2) + 1, [] { return Random(4) + 1; });
    }
    if (s >= 1 && !cur.UpperLeague.empty() && P < 5) {
        const int upper = LeagueIndexByKey(cur.UpperLeague.str());
        // The index must be checked here already, because the team count is read before
        // NeighbourOffers is called. The draw covers the last four places, 13..16 of 16.
        if (upper > 0) {
            const int UT = g.Leagues[upper].TeamCount;
            NeighbourOffers(upper, Random(2) + 1, [UT] { return UT - 3 + Random(4); });
        }
    }
    if (C == 1) {
        if (HasOtherLeagueOfClass(1) && E >= 2) {
            if (s == 1) Repeat(Random(2) + 1, [&] { Near(P, C); });
            if (s == 2) Repeat(Random(3) + 1, [&] { Near(P, C); });
            if (s == 3) {
                Repeat(Random(2) + 1, [&] { Near(P, C); });
                Repeat(Random(2) + 2, [&] { Better(P, C); });
            }
            if (s == 4) {
                Repeat(Random(2) + 1, [&] { Near(P, C); });
                Repeat(Random(2) + 3, [&] { Better(P, C); });
            }
        }
        if (HasOtherLeagueOfClass(2) && s <= 2 && E >= 8) Repeat(Random(3) + 1, [] { Near(1, 2); });
    } else if (cur.Key.str().substr(cur.Key.str().size() ? cur.Key.str().size() - 1 : 0) != "3") {
        if (E >= 2 && HasOtherLeagueOfClass(C)) {
            if (s == 1 && Random(2) == 1) Near(P, C);
            if (s == 2) {
                if (B == 2 || Random(3) > 0) Near(P, C);
                if (E >= 6) Near(P, C);
            }
            if (s == 3) {
                Near(P, C);
                Repeat(Random(2) + 1, [&] { Better(P, C); });
            }
            if (s == 4) {
                Near(P, C);
                Repeat(Random(2) + 2, [&] { Better(P, C); });
            }
        }
        // The step up to a higher class. Class 12 fails C < 3, so a league of that class gets
        // nothing here.
        if (C < 3 && E >= 2 && E < 9) {
            if (B == 1 && (E >= 4 || Random(3) > 0) && HasOtherLeagueOfClass(12)) Near(4, 12);
            if (B == 2)
                Repeat(Random(2) + 1, [] {
                    // One round in three aims at class 12; if there is no such league, the round
                    // goes to class 1 instead.
                    if (Random(3) == 1 && HasOtherLeagueOfClass(12))
                        Near(4, 12);
                    else if (HasOtherLeagueOfClass(1))
                        Near(9, 1);
                });
        } else if (E >= 9 && C < 3 && HasOtherLeagueOfClass(1)) {
            if (B == 1) Near(9, 1);
            if (B == 2) Repeat(Random(3) + 1, [] { Near(4, 1); });
        }
    }
    // National teams, only in a top division.
    if (!cur.UpperLeague.empty()) return;
    // The first two tests exclude each other, but a failed draw in the first still leaves the
    // second its own. With limits 2, 4, 8, 12 and E = 5, V = 2, B = 2 the chance is 1/2 + 1/4 =
    // 3/4. The last test is independent, so n can grow by two.
    auto natCase = [&](int e1, int e2, int e3, int e4) {
        if (E >= e1 && V >= 2 && B >= 2 && Random(2) == 0)
            ++n;
        else if (((E >= e2 && V >= 1 && B >= 2) || (E >= e3 && V >= 1 && B >= 1)) && Random(2) == 0)
            ++n;
        if (E >= e4 && V >= 1 && B >= 2 && Random(3) == 0) ++n;
    };
    if (C == 1 && IsOetCountry(cur.CountryCode.str()))
        natCase(2, 4, 8, 12);
    else if (C == 1) {
        // The European level plays no part here. From E = 4 on the second draw follows a failed
        // first one: 1/4 + 3/4 * 1/2 = 5/8.
        if (E >= 2 && V >= 2 && Random(4) == 0)
            ++n;
        else if (E >= 4 && V >= 2 && Random(2) == 0)
            ++n;
    } else if (C == 2)
        natCase(2, 6, 10, 14);
}

}  // namespace

// The one shared state of the offers: BuildJobOffers fills it, AcceptJobOffer marks the choice and
// TakeNewJob reads it.
JobOfferState& JobOffers() {
    static JobOfferState s;
    return s;
}

SeasonHooks& SeasonServices() {
    static SeasonHooks h;
    return h;
}

// P is the final position, X the expected one and T the number of teams. Later rules override
// earlier ones, so success outweighs failure: X = 2 and P = 6 give 0, but 2 with the cup won. X =
// 12 and P = 5 give 2, as 5 + 6 <= 12.
int BoardVerdict(int P, int T, int X, bool cupHolder) {
    int V = 1;
    if (X <= T - 4 && P >= T - 1) V = 0;
    if (X <= 2 && P >= 6) V = 0;
    if (P - 9 >= X) V = 0;
    if (cupHolder) V = 2;
    if (P <= 2) V = 2;
    if (P == 3 && X > 1) V = 2;
    if (P <= 5 && P + 6 <= X) V = 2;
    return V;
}

// Here class 12 is told by an upper league above a level 1 league, whereas OfClass goes by the
// key.
int LeagueClass(const Tliga& league) {
    const int level = league.EconomyLevel;
    if (level == 1 && !league.UpperLeague.empty()) return 12;
    return level;
}

// Searches the same leagues as PickOffer, so callers can choose another class or skip the draws
// when there is none.
bool HasOtherLeagueOfClass(int cls) {
    for (int i = 1; i <= Game().LeagueCount - 1; ++i)
        if (OfClass(i, cls)) return true;
    return false;
}

// Clears the old state, acceptance and dismissal included, then gathers club offers, shuffles
// them, fills in their texts and appends the national teams. These come last because entry 25 is
// no club whose name could be read from the league's Teams.
void BuildJobOffers() {
    auto& g = Game();
    JobOfferState& jo = JobOffers();
    jo = JobOfferState{};
    int n = 0;
    const bool national = IsNationalTeamSelected();
    if (!national) {
        const Ttym& user = g.LeagueTeams[g.UserTeamSlot];
        // The test for an empty name keeps a nameless club from matching a nameless cup holder.
        jo.verdict = BoardVerdict(user.Position, g.CurrentLeague.TeamCount, g.Career.ExpectedPosition,
                                  !user.Name.empty() && user.Name.str() == g.NationalCupHolder.Name.str());
        ClubOffers(jo.verdict, n);
    } else {
        OwnLeagueOffers(ClampWide({1, 7}, g.CurrentLeague.TeamCount, 5, true), Random(3) + 2);
        const bool top = g.CurrentLeague.EconomyLevel == 1;
        if (g.NationalBoardGoalMet) {
            if (Random(3) == 0) ++n;
            top ? Near(3, 1) : Near(9, 1);
        } else {
            top ? Near(9, 1) : Near(3, 2);
        }
    }
    // Shuffle: ten exchanges of two offers.
    const int count = int(jo.offers.size());
    for (int k = 0; k < 10 && count > 0; ++k) {
        const int a = Random(count), b = Random(count);
        std::swap(jo.offers[std::size_t(a)], jo.offers[std::size_t(b)]);
    }
    // Must follow the shuffle only in that it works on the finished club list; the order of the
    // offers does not affect their texts.
    for (TJobOffer& o : jo.offers) {
        const Tliga& l = g.Leagues[o.League];
        int position = 0;
        TableZoneNote(o.League, o.Entry, position, o.note);
        o.team = l.Teams[o.Entry].Name.str();
        o.league = l.Name.str();
        o.table = std::to_string(position) + ". místo";
    }
    if (national && !g.NationalBoardGoalMet) {
        ShowGameMessage(g.CurrentLeague.CountryName.str(),
                        "Vedení svazu z důvodu nesplnění zadaných cílů ukončilo Vaše působení u národního týmu. Budete "
                        "tedy nucen přijmout nabídku jiného týmu.",
                        {"OK"});
        jo.dismissed = true;
        return;
    }
    std::vector<std::string> candidates;
    for (int i = 1; i <= g.LeagueCount - 1; ++i) {
        const std::string key = g.Leagues[i].Key.str();
        // The fourth character '1' selects the league that stands for its country; the three
        // characters before it are kept as the prefix.
        if (key.size() < 4 || key[3] != '1') continue;
        // A national coach is not offered the team of the league being played.
        if (national && i == CurrentIndex()) continue;
        candidates.push_back(key.substr(0, 3));
    }
    // These offers bypass AddOffer, so the loop checks the limit itself. A drawn prefix is removed
    // from the candidates, and one whose league is not found uses up its round.
    for (int k = 0; k < n && !candidates.empty() && !Full(); ++k) {
        Randomize();
        const int c = Random(int(candidates.size()));
        const std::string prefix = candidates[std::size_t(c)];
        candidates.erase(candidates.begin() + c);
        const int league = LeagueIndexByKey(prefix + "1");
        if (league <= 0) continue;
        TJobOffer o;
        // TakeNewJob treats team 25 as the national post and then nominates the squad.
        o.Entry = 25;
        o.League = league;
        o.team = g.Leagues[league].CountryName.str();
        o.league = "Reprezentace";
        o.note = NationalNote(g.Leagues[league].CountryCode.str());
        jo.offers.push_back(o);
    }
}

// Only records the choice; TakeNewJob carries it out and checks league and team. The index refers
// to the list after the shuffle, and one out of range leaves an earlier choice as it was.
void AcceptJobOffer(int i) {
    JobOfferState& jo = JobOffers();
    if (i < 0 || i >= int(jo.offers.size())) return;
    jo.acceptedTeam = jo.offers[std::size_t(i)].Entry;
    jo.acceptedLeague = jo.offers[std::size_t(i)].League;
}

}  // namespace tlv
