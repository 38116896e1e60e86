/*
 * Turns a club's players into an ordered squad and later closes holes in it. The rebuild copies
 * the players into four pools sorted by FS + TS, picks a formation from the pool sizes and takes
 * players back from the strong end, generating one wherever a pool has run dry. The line-up pass
 * swaps through slot 0 of the club, and an emptied slot receives the blank player of the game
 * state.
 */
#include "world/squadfill.h"

#include <algorithm>

#include "platform/core/random.h"
#include "platform/core/text.h"
#include "world/gamestate.h"
#include "world/lookup.h"
#include "world/names.h"
#include "world/rules.h"

namespace tlv {

std::string GeneratedNameFor(const Ttym& club, const std::string& code, const std::string& suffix) {
    std::string name;
    for (int draw = 0; draw < 20; ++draw) {
        name = RandomNameForNation(code) + suffix;
        if (FindPlayerSlot(club, name) == 0) return name;
    }
    // The last draw, suffix included, is the base: a taken "X*" is tried as "X*.2", then "X*.3",
    // until a number is free.
    const std::string base = name;
    for (int n = 2;; ++n) {
        name = base + "." + std::to_string(n);
        if (FindPlayerSlot(club, name) == 0) return name;
    }
}

void AddToPositionPool(const Thrac& player, THraci& pool) {
    const int n = pool.length();
    pool.setLength(n + 1);
    const int sum = int(player.FS) + int(player.TS);
    int at = n;
    // Only a strictly greater sum stops the search, so 100 put into 90, 100, 110 lands at index 2,
    // behind its equal.
    for (int i = 0; i < n; ++i)
        if (int(pool[i].FS) + int(pool[i].TS) > sum) {
            at = i;
            break;
        }
    for (int i = n; i > at; --i) pool[i] = pool[i - 1];
    pool[at] = player;
}

Thrac TakeBestOrNewPlayer(THraci& pool, const Ttym& club, const std::string& position) {
    if (pool.length() > 0) {
        Thrac best = pool[pool.high()];
        pool.setLength(pool.length() - 1);
        return best;
    }
    Thrac p;
    p.Name = GeneratedNameFor(club, club.CountryCode.str(), "*");
    p.Position = position;
    p.Nationality = club.CountryCode.str();
    const int league = LeagueOfTeamKey(club.Key.str());
    p.PriceLevel = league > 0 ? int(Game().Leagues[league].EconomyLevel) : 0;
    p.Age = 17 + Random(3);
    // The mean of the eleven's 22 skill values sets the level: a sum of 1320 gives m = 60, so FS
    // starts from 52 and TS from 53 before the random part.
    int sum = 0;
    for (int s = 1; s <= 11; ++s) sum += int(club.Players[s].FS) + int(club.Players[s].TS);
    const int m = sum / 22;
    const int floor = LevelSkillFloor(p.PriceLevel);
    int fs = m - 8 + Random(5);
    if (fs < floor) fs = floor + Random(3);
    p.FS = fs;
    int ts = m - 7 + Random(5);
    if (ts < floor) ts = floor + Random(3);
    p.TS = ts;
    p.Value = PlayerPrice(p.FS, p.TS, p.PriceLevel, 1);
    return p;
}

void FillSquadByPositions(Ttym& club) {
    // The pools hold copies, because slots are overwritten while players are still being taken
    // from them.
    THraci gk, df, mf, fw;
    for (int s = 1; s <= kSquadSlots; ++s) {
        const Thrac& p = club.Players[s];
        if (p.Name.empty()) continue;
        if (p.Position == "B") AddToPositionPool(p, gk);
        else if (p.Position == "O") AddToPositionPool(p, df);
        else if (p.Position == "Z") AddToPositionPool(p, mf);
        else AddToPositionPool(p, fw);
    }
    const int F = fw.length(), M = mf.length(), D = df.length();
    // Last slot of the defenders and of the midfielders; forwards to 11.
    int lastD, lastM;
    // The limits weigh each pool against what the eleven and slots 12..16 take from it. Exactly
    // two forwards fill slots 11 and 16, so only one starts. F = 3, M = 6, D = 5 gives lastD 5 and
    // lastM 9: a 4-4-2 that with its bench uses 5 defenders and 6 midfielders.
    if (F == 2) {
        lastD = M <= 6 ? 6 : 5;
        lastM = 10;
    } else if (M <= 5) {
        lastD = 6;
        lastM = 9;
    } else if (D > 4) {
        lastD = 5;
        lastM = 9;
    } else if (M <= 6) {
        lastD = 4;
        lastM = 8;
    } else {
        lastD = 4;
        lastM = 9;
    }
    auto take = [&club](int slot, THraci& pool, const char* pos) {
        // The new player is rated by the eleven as it stands at this moment.
        club.Players[slot] = TakeBestOrNewPlayer(pool, club, pos);
    };
    take(1, gk, "B");
    for (int s = 2; s <= lastD; ++s) take(s, df, "O");
    for (int s = lastD + 1; s <= lastM; ++s) take(s, mf, "Z");
    for (int s = lastM + 1; s <= 11; ++s) take(s, fw, "U");
    take(12, gk, "B");
    take(13, df, "O");
    take(14, mf, "Z");
    take(15, mf, "Z");
    take(16, fw, "U");
    int slot = 17;
    // The rest line up behind the bench pool by pool, strongest first. The empty position goes
    // unused, since these pools still hold players when asked.
    for (THraci* pool : {&gk, &df, &mf, &fw}) {
        while (pool->length() > 0) {
            // A squad never holds more than 30 players: the rest cannot be placed.
            if (slot > kSquadSlots) {
                pool->clear();
                break;
            }
            club.Players[slot++] = TakeBestOrNewPlayer(*pool, club, "");
        }
    }
}

void ImproveLineup(Ttym& club) {
    const Thrac blank = Game().BlankTeam.Players[0];
    auto pass = [&](int from, int to, int candFrom) {
        for (int s = from; s <= to; ++s)
            for (int c = candFrom; c <= kSquadSlots; ++c) {
                // Both slots are read anew for each candidate, so slot s ends with the strongest:
                // 100 met by 104 and then 110 swaps twice. Equal sums stay put.
                const Thrac& cand = club.Players[c];
                const Thrac& cur = club.Players[s];
                if (cand.Position == cur.Position && cand.MatchesUnavailable == 0 &&
                    int(cand.FS) + int(cand.TS) > int(cur.FS) + int(cur.TS)) {
                    club.Players[0] = club.Players[s];
                    club.Players[s] = club.Players[c];
                    club.Players[c] = club.Players[0];
                    club.Players[0] = blank;
                }
            }
    };
    pass(1, 11, 12);
    pass(12, 16, 17);
}

void FillSquadHole(Ttym& club, int h, const std::string& p) {
    auto firstOfPosition = [&](int from) {
        for (int i = from; i <= kSquadSlots; ++i)
            if (club.Players[i].Position.str() == p && !club.Players[i].Name.empty()) return i;
        return 0;
    };
    if (h <= 16) {
        // With nobody of the position behind the eleven the hole is simply
        // closed up below.
        const int k = firstOfPosition(12);
        if (k) {
            club.Players[h] = club.Players[k];
            h = k;
            int r = firstOfPosition(17);
            if (!r) r = kSquadSlots;
            if (!club.Players[r].Name.empty()) {
                club.Players[h] = club.Players[r];
                h = r;
            }
        }
    }
    // Close the gap: the player before the first empty slot other than h moves into h.
    int m = kSquadSlots + 1;
    // Slot h is skipped because it may still hold a copy of the player who moved on. With 20
    // players and h = 18, m becomes 21 and slot 20 moves into 18.
    for (int i = 1; i <= kSquadSlots; ++i)
        if (i != h && club.Players[i].Name.empty()) {
            m = i;
            break;
        }
    if (m - 1 >= 1) MoveIntoHole(club, h, m - 1);
}

bool KeeperInField(int slot, const Thrac& player) { return slot >= 2 && slot <= 11 && player.Position.str() == "B"; }

void MoveIntoHole(Ttym& club, int h, int m) {
    int q = m;
    if (KeeperInField(h, club.Players[m]))
        for (int i = m; i >= std::max(h + 1, 12); --i)
            if (!club.Players[i].Name.empty() && club.Players[i].Position.str() != "B") {
                q = i;
                break;
            }
    // The copies must run in this order, or a player is lost. With h = 6, a keeper in m = 20 and
    // an outfield player in 19: 19 goes to 6, 20 to 19, and 20 is blanked.
    club.Players[h] = club.Players[q];
    if (q != m) club.Players[q] = club.Players[m];
    club.Players[m] = Game().BlankTeam.Players[0];
}

}  // namespace tlv
