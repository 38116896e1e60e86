#pragma once
// The stored forms of a save game: each record's field list, written once and
// used by the writer and the reader alike. `R` is the record type, const when
// writing. The quirks of the format are spelled out where they occur.
#include <cstdint>
#include <type_traits>
#include <utility>

#include "world/savegame_io.h"

namespace tlv::saveforms {

// Element access that does not detach a shared table when writing.
template <class Io, class A>
decltype(auto) El(A& a, int i) {
    if constexpr (Io::reading && requires { a.at(i); }) return a.at(i);
    else return a[i];
}

template <class R>
const R& Blank() {
    static const R blank{};
    return blank;
}

// The bytes the stored form `form` gives for the blank record R, written
// field by field, and how many fields they hold.
struct BlankBytes {
    std::string bytes;
    std::size_t fields = 0;
};
template <class R, class Form>
const BlankBytes& BlankImage(Form form) {
    static const BlankBytes image = [&] {
        SaveWriter w(SaveWriter::FieldByField);
        R blank{};
        form(w, blank);
        const std::size_t fields = w.fields();
        return BlankBytes{w.take(), fields};
    }();
    return image;
}

// Most match records, friendlies and player seasons of a save are unused. The
// writer gives a blank record as the blank record's bytes in one piece; a
// reader that finds those bytes next takes them in one comparison and makes
// `r` the blank record (the record whole, as a load replaces records whole).
// True when `r` was taken so; false, with nothing read or written, otherwise.
template <class Io, class R, class Form>
bool TakeBlank(Io& io, R& r, Form form) {
    using Record = std::remove_const_t<R>;
    if constexpr (!Io::reading) {
        if (!io.wholeBlanks() || !(r == Blank<Record>())) return false;
        io.appendBytes(BlankImage<Record>(form).bytes);
        return true;
    } else {
        const BlankBytes& image = BlankImage<Record>(form);
        if (!io.skip(image.bytes, image.fields)) return false;
        if (!(r == Blank<Record>())) r = Blank<Record>();
        return true;
    }
}

// One side block of a match: the ten counters and the sixteen player rows.
template <class Io, class Side>
void StoredSide(Io& io, Side& s) {
    io.B(s.Shots);
    io.B(s.ShotsOnTarget);
    io.B(s.ShotsWide);
    io.B(s.Saves);
    io.B(s.Corners);
    io.B(s.FreeKicks);
    io.B(s.YellowCards);
    io.B(s.RedCards);
    io.B(s.Possession);
    io.B(s.Fouls);
    for (int r = 1; r <= 16; ++r) {
        auto& p = s.Players[r];
        io.S(p.Name);
        io.S(p.Position);
        io.B(p.Mark);
    }
}

// The side part of a match record (sides 1 and 2), shared with friendlies and
// national matches.
template <class Io, class M>
void StoredSideBlock(Io& io, M& m) {
    for (int side = 1; side <= 2; ++side) StoredSide(io, m.Sides[side]);
}

template <class Io, class T>
void StoredGoals(Io& io, T& t) {
    for (int g = 1; g <= 10; ++g) {
        io.S(t.Scorers[g]);
        io.B(t.GoalMinutes[g]);
    }
}

template <class Io, class M>
void StoredMatch(Io& io, M& m);

// Whether the blank match record comes next (and was read).
template <class Io>
bool NextMatchIsBlank(Io& io) {
    const BlankBytes& image = BlankImage<TMatchRecord>([](auto& w, auto& r) { StoredMatch(w, r); });
    return io.skip(image.bytes, image.fields);
}

template <class Io, class M>
void StoredMatch(Io& io, M& m) {
    if (TakeBlank(io, m, [](auto& w, auto& r) { StoredMatch(w, r); })) return;
    io.I(m.Attendance);
    io.I(m.Capacity);
    io.S(m.StadiumName);
    io.B(m.Watch);
    StoredSideBlock(io, m);
    for (int t = 1; t <= 2; ++t) {
        auto& team = m.Teams[t];
        io.S(team.LeagueKey);
        io.S(team.TeamName);
        io.S(team.CountryCode);
        io.B(team.Level);
        io.B(team.Goals);
        StoredGoals(io, team);
    }
}

template <class Io, class F>
void StoredFriendly(Io& io, F& f) {
    // The writer reads a const view: writing access would give every blank
    // match detail a block of its own.
    if constexpr (!Io::reading && !std::is_const_v<F>) {
        StoredFriendly(io, std::as_const(f));
        return;
    }
    if (TakeBlank(io, f, [](auto& w, auto& r) { StoredFriendly(w, r); })) return;
    io.S(f.OpponentKey);
    io.S(f.OpponentName);
    io.S(f.OpponentLeague);
    io.S(f.StadiumName);
    io.S(f.Venue);
    io.S(f.CountryCode);
    io.B(f.Watch);
    io.T(f.NotPlayed);
    io.I(f.Attendance);
    io.I(f.Capacity);
    StoredSideBlock(io, f);
    for (int t = 1; t <= 2; ++t) {
        auto& team = f.Teams[t];
        io.S(team.LeagueKey);
        io.S(team.TeamName);
        io.S(team.TeamKey);
        io.B(team.Goals);
        StoredGoals(io, team);
    }
    // An unplayed friendly's detail holds no memory once read.
    if constexpr (Io::reading && requires { f.Sides.compact(); }) {
        f.Sides.compact();
        f.Teams.compact();
    }
}

template <class Io, class N>
void StoredNationalMatch(Io& io, N& m) {
    if (TakeBlank(io, m, [](auto& w, auto& r) { StoredNationalMatch(w, r); })) return;
    io.S(m.StadiumName);
    io.B(m.HostClubSlot);
    io.B(m.Watch);
    io.I(m.Attendance);
    io.I(m.Capacity);
    StoredSideBlock(io, m);
    for (int t = 1; t <= 2; ++t) {
        auto& team = m.Teams[t];
        io.S(team.CountryCode);
        io.B(team.Goals);
        StoredGoals(io, team);
    }
}

// The row's second byte is not stored.
template <class Io, class G>
void StoredGroupRow(Io& io, G& r) {
    io.S(r.TeamName);
    io.S(r.Key);
    io.S(r.CountryCode);
    io.B(r.Points);
    io.B(r.GoalsFor);
    io.B(r.GoalsAgainst);
}

template <class Io, class D>
void StoredDrawEntry(Io& io, D& d) {
    io.S(d.Name);
    io.S(d.Code);
    io.S(d.CountryCode);
}

template <class Io, class D>
void StoredCupDrawEntry(Io& io, D& d) {
    io.S(d.Name);
    io.S(d.Key);
    io.B(d.Level);
}

template <class Io, class N>
void StoredNegotiation(Io& io, N& n) {
    io.S(n.Club);
    io.S(n.League);
    io.S(n.Player);
    io.B(n.Status);
    io.I(n.Amount);
    io.I(n.WaitUsed);
    io.I(n.ContractYears);
    io.I(n.Salary);
}

// The save names the cash and contract fields from the owner's side: "their
// add-on" is the partner's cash, "in" the player who comes in (theirs).
template <class Io, class X>
void StoredExchange(Io& io, X& x) {
    io.S(x.Club);
    io.S(x.League);
    io.B(x.Status);
    io.S(x.OwnPlayer);
    io.S(x.TheirPlayer);
    io.I(x.PartnerCash);
    io.I(x.OwnerCash);
    io.I(x.WaitUsed);
    io.I(x.TheirPlayerYears);
    io.I(x.TheirPlayerSalary);
    io.I(x.OwnPlayerYears);
    io.I(x.OwnPlayerSalary);
}

template <class Io, class H>
void StoredHistorySeason(Io& io, H& h) {
    if (TakeBlank(io, h, [](auto& w, auto& r) { StoredHistorySeason(w, r); })) return;
    for (int side = 1; side <= 2; ++side) {
        io.S(h.Club[side]);
        io.B(h.FS[side]);
        io.B(h.TS[side]);
        io.I(h.Value[side]);
        // Matches and goals belong to the season but are stored with each
        // side, so twice; the reader keeps the second copy.
        io.B(h.Matches);
        io.I(h.Goals);
    }
}

// A player of a club slot (`clubSlot`) or of the national team (no loan
// fields, no history, no skill changes).
template <class Io, class P>
void StoredPlayer(Io& io, P& p, bool clubSlot) {
    io.S(p.Name);
    io.S(p.Position);
    io.S(p.Nationality);
    io.S(p.HomeClub);
    io.B(p.FS);
    io.B(p.TS);
    io.B(p.MatchesUnavailable);
    io.B(p.SeasonMatches);
    io.I(p.SeasonGoals);
    io.B(p.Age);
    io.B(p.SeasonYellowCards);
    io.B(p.SeasonRedCards);
    io.B(p.LeagueYellowCards);
    io.B(p.LeagueRedCard);
    io.B(p.EuroYellowCards);
    io.B(p.EuroRedCard);
    io.B(p.CupYellowCards);
    io.B(p.CupRedCard);
    io.B(p.Injury);
    io.B(p.LeagueBan);
    io.B(p.CupBan);
    io.B(p.EuroBan);
    io.B(p.NationalSquadPlace);
    io.B(p.ReservedStat);
    io.I(p.ScorerRank);
    io.I(p.MarkRank);
    io.B(p.PriceLevel);
    io.B(p.LevelShiftCount);
    io.I(p.LevelShiftStep);
    io.I(p.Value);
    io.I(p.PlayedInMatch);
    io.I(p.ContractYears);
    io.I(p.Wage);
    io.B(p.CleanSheets);
    io.B(p.Form);
    io.I(p.MarkSum);
    if (clubSlot) {
        io.S(p.LoanFromClubName);
        io.B(p.LoanFromLeague);
        io.S(p.LoanFromClub);
        io.B(p.LoanMatchesLeft);
    }
    io.D(p.Condition);
    if (!clubSlot) return;
    // Every player carries all forty seasons; a table the record never wrote
    // to reads as empty seasons, so the writer never runs past its end.
    for (int s = 1; s <= 40; ++s) {
        if constexpr (Io::reading) {
            // An empty season stays unwritten, so that it takes no memory.
            const auto& blank = Blank<TPlayerSeason>();
            const BlankBytes& image = BlankImage<TPlayerSeason>([](auto& w, auto& r) { StoredHistorySeason(w, r); });
            if (io.skip(image.bytes, image.fields)) {
                if (!(p.History[s] == blank)) p.History.at(s) = blank;
                continue;
            }
            TPlayerSeason h;
            StoredHistorySeason(io, h);
            if (!(h == blank) || !(p.History[s] == blank)) p.History.at(s) = h;
        } else {
            const auto& h = p.History[s];
            StoredHistorySeason(io, h);
        }
    }
    for (int k = 1; k <= 3; ++k) {
        io.B(p.SkillGains[k].Matchday);
        io.S(p.SkillGains[k].Skill);
    }
    for (int k = 1; k <= 3; ++k) {
        io.B(p.SkillLosses[k].Matchday);
        io.S(p.SkillLosses[k].Skill);
    }
}

// The highest occupied player slot of a club (an empty name is an empty slot).
template <class T>
int HighestPlayerSlot(const T& team) {
    for (int s = 30; s >= 1; --s)
        if (!team.Players[s].Name.empty()) return s;
    return 0;
}

// A club of `LeagueTeams` or the national team, whole.
template <class Io, class T>
void StoredClub(Io& io, T& t, bool clubSlots) {
    io.S(t.Name);
    io.S(t.ShortName);
    io.S(t.Key);
    io.S(t.StadiumName);
    io.S(t.CountryCode);
    io.B(t.Level);
    io.B(t.Position);
    io.I(t.Points);
    io.B(t.Won);
    io.B(t.Drawn);
    io.B(t.Lost);
    io.B(t.ExpectedPosition);
    io.B(t.HalfSeasonPosition);
    io.B(t.EquipmentLevel);
    io.B(t.PitchLevel);
    io.L(t.Money);
    io.I(t.StadiumFund);
    io.I(t.EuropeanIncome);
    io.I(t.Capacity);
    io.I(t.TicketPriceLeague);
    io.I(t.TicketPriceCup);
    io.I(t.TicketPriceChampionsLeague);
    io.I(t.TicketPriceEuropaLeague);
    io.I(t.GoalsFor);
    io.I(t.GoalsAgainst);
    // Only the low byte of the percentage is stored, and read back alone.
    if constexpr (Io::reading) {
        t.PointsPercent = io.byte();
    } else {
        io.B(int(int8_t(uint8_t(int(t.PointsPercent) & 0xFF))));
    }
    io.S(t.Captain);
    for (int k = 1; k <= 7; ++k) io.I(t.Finance[k]);
    io.B(t.Attacking);
    io.S(t.PlayStyle);
    for (int k = 1; k <= 3; ++k) io.B(t.SetPieceTakers[k]);
    for (int k = 1; k <= 5; ++k) StoredExchange(io, t.Exchanges[k]);
    for (int k = 1; k <= 10; ++k) {
        StoredNegotiation(io, t.Purchases[k]);
        StoredNegotiation(io, t.SaleList[k]);
        StoredFriendly(io, t.Friendlies[k]);
    }
    int count = 0;
    if constexpr (!Io::reading) count = HighestPlayerSlot(t);
    io.B(count);
    if constexpr (Io::reading) {
        if (count < 0 || count > kSquadSlots)
            throw SaveFileError("Tým " + t.Name.str() + " má více než 30 hráčů");
        // A load replaces the club whole: no player of an earlier game stays
        // above the stored ones.
        for (int s = count + 1; s <= kSquadSlots; ++s) t.Players[s] = Thrac{};
    }
    for (int s = 1; s <= count; ++s) StoredPlayer(io, t.Players[s], clubSlots);
}

}  // namespace tlv::saveforms
