/*
 * Keeps the clubs of the other leagues in memory by key, and reads and writes club records.
 * BuildTeamCache parses the leagues' text files, clears the season fields and stores the clubs;
 * those of the current league stay in LeagueTeams of the game state, and GetTeam and PeekTeam look
 * in both places. Players the user's club has borrowed are patched into the copy of the lending
 * club that is handed out, so the cached entry stays unadjusted. WriteTeam and ReadTeam share one
 * field order, while TeamFileText reads records of another order with its own bounds checks.
 */
#include "world/teamcache.h"

#include "platform/core/errors.h"
#include <algorithm>

namespace tlv {

TTymObject& TeamCacheMap::get(const std::string& key) {
    if (key.empty()) throw EmptyKey();
    auto it = m_.find(key);
    if (it == m_.end()) throw KeyNotFound(key);
    // Each club is a separate heap object, so the reference outlives additions under other keys; a
    // put or remove of the same key destroys the object behind it.
    return *it->second;
}

const TTymObject& TeamCacheMap::get(const std::string& key) const {
    // The cast only reuses the lookup and its errors; nothing is changed through it.
    return const_cast<TeamCacheMap*>(this)->get(key);
}

void TeamCacheMap::put(const std::string& key, const Ttym& team) {
    if (key.empty()) throw EmptyKey();
    m_[key] = std::make_unique<TTymObject>(team);
}

void TeamCacheMap::put(const std::string& key, Ttym&& team) { put(key, std::make_unique<TTymObject>(std::move(team))); }

void TeamCacheMap::put(const std::string& key, std::unique_ptr<TTymObject> team) {
    if (key.empty()) throw EmptyKey();
    // An earlier entry of the key is replaced without an error. Callers who must not overwrite go
    // through AddTeamToCache.
    m_[key] = std::move(team);
}

bool TeamCacheMap::remove(const std::string& key) {
    if (key.empty()) throw EmptyKey();
    return m_.erase(key) != 0;
}

std::vector<std::string> TeamCacheMap::keys() const {
    std::vector<std::string> out;
    out.reserve(m_.size());
    // The keys are copied out, so a caller can add or remove entries while walking the list.
    for (const auto& [k, v] : m_) out.push_back(k);
    return out;
}

}  // namespace tlv

// ---------------------------------------------------------------------------

#include "platform/core/paths.h"
#include "platform/core/text.h"
#include "world/gamestate.h"

namespace tlv {

namespace {
bool ReprMode() { return Game().TeamStoreMode == "repr"; }
}  // namespace

std::string TeamCacheKey(const Ttym& team) {
    // The prefix keeps national teams apart from clubs: key "X" is stored as "repre-X" in this
    // mode and as "X" otherwise.
    return ReprMode() ? "repre-" + team.Key.str() : team.Key.str();
}

void InitTeamCache() {
    // The cache object lives in the state; "creating" it marks it as existing,
    // after which BuildTeamCache reads no files (a loaded game fills it).
    Game().TeamCacheBuilt = true;
}

bool BuildTeamCache() {
    GameState& g = Game();
    if (g.TeamCacheBuilt) return true;
    auto failed = [&g] {
        // No half-filled cache survives a failed build.
        g.TeamCache.clear();
        return false;
    };
    for (int l = 1; l <= g.LeagueCount; ++l) {
        const Tliga& league = g.Leagues[l];
        // The current league is left out because its clubs live in LeagueTeams, where their season
        // data changes.
        if (league.Key == g.CurrentLeague.Key) continue;
        const std::string file = "update\\tymy\\" + league.Key.str() + "tymy.tlv";
        // The league's file is read once for all its clubs.
        TeamFileText text = TeamFileText::Load(file);
        for (int e = 1; e <= league.TeamCount; ++e) {
            const std::string key = league.Teams[e].Key.str();
            if (key.empty()) continue;
            // A key already present, as written or in lower case, fails the whole build.
            // TeamCacheBuilt stays false then, so a later call starts over.
            if (g.TeamCache.contains(key) || g.TeamCache.contains(AnsiLower(key))) return failed();
            // Held as a save's load would hold it (fresh players): a
            // career plays on the same after a save and a load.
            Ttym club = ReadClubOfFile(text, key);
            ResetTeamSeasonFields(club);
            g.TeamCache.put(key, std::move(club));
        }
    }
    // GetTeam and PeekTeam ask the cache first, so a current club that was also cached would be
    // hidden by its cached copy.
    for (int s = 1; s <= g.CurrentLeague.TeamCount; ++s)
        if (g.TeamCache.contains(g.LeagueTeams[s].Key.str())) return failed();
    g.TeamCacheBuilt = true;
    return true;
}

void ApplyLoanAdjustment(Ttym& team) {
    GameState& g = Game();
    // With no user club in slots 1..25 there are no loans to apply, and the team stays as it came.
    if (g.UserTeamSlot < 1 || g.UserTeamSlot > 25) return;
    const Ttym& user = g.LeagueTeams[g.UserTeamSlot];
    for (int j = 1; j <= kSquadSlots; ++j) {
        const Thrac& borrowed = user.Players[j];
        // Only players borrowed from this very team count; they are found in its squad by name.
        if (borrowed.LoanFromClub.empty() || !(borrowed.LoanFromClub == team.Key)) continue;
        for (int m = 1; m <= kSquadSlots; ++m) {
            Thrac& p = team.Players[m];
            if (!(p.Name == borrowed.Name)) continue;
            p.FS = int(borrowed.FS);
            p.TS = int(borrowed.TS);
            p.LoanMatchesLeft = int(borrowed.LoanMatchesLeft);
            // The lender's copy is out of action for as long as the loan runs: with 6 matches
            // left, the loan count, the unavailable count and the injury all become 6. The skills
            // follow the borrowed player, who may have changed at the user's club.
            p.MatchesUnavailable = int(borrowed.LoanMatchesLeft);
            p.Injury = int(borrowed.LoanMatchesLeft);
            p.LoanedToClub = Utf8Left(user.ShortName.str(), 20);
        }
    }
}

void GetTeam(const std::string& key, Ttym& out) {
    GameState& g = Game();
    if (!g.TeamCache.contains(key) && g.CurrentLeague.TeamCount > 0) {
        for (int s = 1; s <= g.CurrentLeague.TeamCount; ++s)
            if (g.LeagueTeams[s].Key.str() == key) {
                // A club of the current league is copied as it stands, without the loan
                // adjustment.
                out = g.LeagueTeams[s];
                return;
            }
    }
    // A key found in neither place ends here with the error of TeamCacheMap::get. The adjustment
    // works on the copy in out, never on the cache.
    out = g.TeamCache.get(key).Team;
    ApplyLoanAdjustment(out);
}

// Avoids copying a whole club for a mere look. The result refers to LeagueTeams, to the cache
// entry or, only when the user has a player on loan from the club, to scratch with the loan
// applied. It must not be kept after that source changes, and scratch must live as long as the
// result is used.
const Ttym& PeekTeam(const std::string& key, Ttym& scratch) {
    GameState& g = Game();
    if (!g.TeamCache.contains(key) && g.CurrentLeague.TeamCount > 0) {
        for (int s = 1; s <= g.CurrentLeague.TeamCount; ++s)
            if (g.LeagueTeams[s].Key.str() == key) return g.LeagueTeams[s];
    }
    const Ttym& cached = g.TeamCache.get(key).Team;
    if (g.UserTeamSlot >= 1 && g.UserTeamSlot <= 25) {
        const Ttym& user = g.LeagueTeams[g.UserTeamSlot];
        for (int j = 1; j <= kSquadSlots; ++j)
            if (!user.Players[j].LoanFromClub.empty() && user.Players[j].LoanFromClub == cached.Key) {
                GetTeam(key, scratch);
                return scratch;
            }
    }
    return cached;
}

Ttym GetTeam(const std::string& key) {
    Ttym t;
    GetTeam(key, t);
    return t;
}

Ttym ReadClubOfFile(TeamFileText& text, const std::string& key) {
    // The scrambled key begins with its length character, so the search for "AB" does not stop at
    // a record whose key is "ABC".
    const std::string pattern = "+" + scrambled::ScrambleLine(Utf8ToCp1250(key));
    const std::size_t pos = text.Find(pattern);
    if (pos == 0) throw GameError("Tym " + key + " neni v souboru " + text.name());
    // Find counts from 1 and Pos from 0, so the same number points one further: a marker at offset
    // 40 gives 41, which is the key's length character.
    text.Pos = pos;  // the marker is consumed
    return text.ReadTeamRecord();
}

Ttym LoadTeamFromFile(const std::string& fileName, const std::string& key) {
    TeamFileText text = TeamFileText::Load(fileName);
    Ttym team = ReadClubOfFile(text, key);
    // Nothing is cached here; the file is read at each call, and the loan is applied as in
    // GetTeam.
    ApplyLoanAdjustment(team);
    return team;
}

// Clears what a cached club must not carry over, while names, keys, capacity, level, age, FS and
// TS stay. It works in place, so a caller who still needs the season values has to pass a copy.
void ResetTeamSeasonFields(Ttym& t) {
    const bool repr = ReprMode();
    t.Points = 0;
    t.Money = 0;
    t.Position = 0;
    t.Won = 0;
    t.Drawn = 0;
    t.Lost = 0;
    t.StadiumFund = 0;
    t.EuropeanIncome = 0;
    t.ExpectedPosition = 0;
    t.HalfSeasonPosition = 0;
    t.EquipmentLevel = 0;
    t.PitchLevel = 0;
    t.TicketPriceLeague = 0;
    t.TicketPriceCup = 0;
    t.TicketPriceChampionsLeague = 0;
    t.TicketPriceEuropaLeague = 0;
    t.GoalsFor = 0;
    t.GoalsAgainst = 0;
    t.PointsPercent = 0;
    for (int i = 1; i <= 7; ++i) t.Finance[i] = 0;
    t.Attacking = 0;
    for (int i = 1; i <= 3; ++i) t.SetPieceTakers[i] = 0;
    t.Captain.clear();
    t.PlayStyle.clear();
    t.Purchases.fill(TTransferNegotiation{});
    t.SaleList.fill(TTransferNegotiation{});
    t.Exchanges.fill(TExchangeNegotiation{});
    for (int s = 1; s <= kSquadSlots; ++s) {
        Thrac& p = t.Players[s];
        // An empty slot stays the blank player, as a save reads it back: a
        // fresh condition there would be a value no load can give.
        if (p.empty()) continue;
        // The season's planned skill changes: the next club that fields him
        // plans his own, and a save keeps none for a cached club.
        p.SkillGains.fill(TSkillChange{});
        p.SkillLosses.fill(TSkillChange{});
        p.LevelShiftCount = 0;
        p.LevelShiftStep = 0;
        p.ContractYears = 0;
        p.Wage = 0;
        // National teams keep these fields. They are the same 14 player fields that WriteTeam adds
        // when full is set.
        if (!repr) {
            p.Value = 0;
            p.PriceLevel = 0;
            p.Form = 0;
            p.SeasonMatches = 0;
            p.SeasonGoals = 0;
            p.SeasonRedCards = 0;
            p.SeasonYellowCards = 0;
            p.LeagueRedCard = 0;
            p.LeagueYellowCards = 0;
            p.Injury = 0;
            p.MarkSum = 0;
            p.MatchesUnavailable = 0;
            p.LeagueBan = 0;
            p.HomeClub.clear();
        }
        p.CupRedCard = 0;
        p.CupYellowCards = 0;
        p.EuroRedCard = 0;
        p.EuroYellowCards = 0;
        p.CupBan = 0;
        p.EuroBan = 0;
        p.NationalSquadPlace = 0;
        p.ReservedStat = 0;
        p.ScorerRank = 0;
        p.MarkRank = 0;
        p.PlayedInMatch = 0;
        p.BookedInMatch = 0;
        p.SentOffInMatch = 0;
        p.MinutesText.clear();  // the last match's minutes, never saved
        p.CleanSheets = 0;
        p.LoanFromLeague = 0;
        p.LoanMatchesLeft = 0;
        p.LoanFromClubName.clear();
        p.LoanFromClub.clear();
        p.Condition = 100.0;
    }
}

// The copy protects the caller's team from the reset, which clears the object that goes into the
// cache.
void UpdateCachedTeam(const Ttym& team) { UpdateCachedTeam(std::make_unique<TTymObject>(team)); }

void UpdateCachedTeam(std::unique_ptr<TTymObject> team) {
    ResetTeamSeasonFields(team->Team);
    // The key has to be taken before the move, after which team is null.
    const std::string key = TeamCacheKey(team->Team);
    Game().TeamCache.put(key, std::move(team));
}

void AddTeamToCache(const Ttym& team) { AddTeamToCache(std::make_unique<TTymObject>(team)); }

void AddTeamToCache(std::unique_ptr<TTymObject> team) {
    // The test takes the plain key, so a national team stored again in "repr"
    // mode replaces its earlier entry without an error.
    if (Game().TeamCache.contains(team->Team.Key.str()))
        throw GameError(Utf8Left("Tym jiz ulozen je: " + team->Team.Key.str(), 39));
    UpdateCachedTeam(std::move(team));
}

void RemoveTeamFromCache(const std::string& key) {
    // The key must be the stored one, with its "repre-" prefix if it has one. A missing entry is
    // an error here, whereas TeamCacheMap::remove just returns false.
    if (key.empty() || !Game().TeamCache.contains(key)) throw GameError("Tym neni ulozen: " + key);
    Game().TeamCache.remove(key);
}

// The order of the fields is the format, since the file names none: a change here needs the same
// change in ReadTeam, and both sides must use the same value of full. Slots after count are not
// stored.
void WriteTeam(ScrambledWriter& f, const Ttym& t, bool full) {
    f.WriteLine(t.Name.str());
    f.WriteLine(t.ShortName.str());
    f.WriteLine(t.Key.str());
    f.WriteLine(t.StadiumName.str());
    f.WriteInt(t.Capacity);
    f.WriteLine(t.CountryCode.str());
    f.WriteByte(t.Level);
    const int count = t.playerCount();
    f.WriteByte(count);
    for (int s = 1; s <= count; ++s) {
        const Thrac& p = t.Players[s];
        f.WriteLine(p.Name.str());
        f.WriteLine(p.Position.str());
        f.WriteLine(p.Nationality.str());
        f.WriteByte(p.Age);
        f.WriteByte(p.FS);
        f.WriteByte(p.TS);
        if (!full) continue;
        f.WriteLine(p.HomeClub.str());
        f.WriteByte(p.MatchesUnavailable);
        f.WriteByte(p.SeasonMatches);
        // The 32-bit goal count lives in a byte field of this form: kept within
        // 0..127 instead of wrapping into a wrong number.
        f.WriteByte(std::max(0, std::min(127, int(p.SeasonGoals))));
        f.WriteByte(p.SeasonYellowCards);
        f.WriteByte(p.SeasonRedCards);
        f.WriteByte(p.LeagueYellowCards);
        f.WriteByte(p.LeagueRedCard);
        f.WriteByte(p.Injury);
        f.WriteByte(p.LeagueBan);
        f.WriteInt(p.Value);
        f.WriteByte(p.PriceLevel);
        f.WriteByte(p.Form);
        f.WriteInt(p.MarkSum);
    }
}

Ttym ReadTeam(ScrambledReader& f, bool full) {
    // Starting from the blank team leaves the slots after the stored count empty, and likewise the
    // fields a short record lacks.
    Ttym t = Game().BlankTeam;
    ReadTeam(f, full, t);
    return t;
}

// Writes only the fields it reads, so t should come in blank; otherwise old players stay behind
// the new count.
void ReadTeam(ScrambledReader& f, bool full, Ttym& t) {
    f.ReadText(t.Name);
    f.ReadText(t.ShortName);
    f.ReadText(t.Key);
    f.ReadText(t.StadiumName);
    t.Capacity = f.ReadInt();
    f.ReadText(t.CountryCode);
    t.Level = f.ReadByte();
    const int count = f.ReadByte();
    // The check keeps the loop inside the squad array. At the end of the data the count reads as
    // 26 - 128 = -102, so the loop does not run and the check after it reports the end.
    if (count > kSquadSlots) throw RangeError("team " + t.Key.str() + " has " + std::to_string(count) + " players");
    for (int s = 1; s <= count; ++s) {
        Thrac& p = t.Players[s];
        f.ReadText(p.Name);
        f.ReadText(p.Position);
        f.ReadText(p.Nationality);
        p.Age = f.ReadByte();
        p.FS = f.ReadByte();
        p.TS = f.ReadByte();
        if (!full) continue;
        f.ReadText(p.HomeClub);
        p.MatchesUnavailable = f.ReadByte();
        p.SeasonMatches = f.ReadByte();
        p.SeasonGoals = f.ReadByte();
        p.SeasonYellowCards = f.ReadByte();
        p.SeasonRedCards = f.ReadByte();
        p.LeagueYellowCards = f.ReadByte();
        p.LeagueRedCard = f.ReadByte();
        p.Injury = f.ReadByte();
        p.LeagueBan = f.ReadByte();
        p.Value = f.ReadInt();
        p.PriceLevel = f.ReadByte();
        p.Form = f.ReadByte();
        p.MarkSum = f.ReadInt();
    }
    // Past the end the reader keeps returning character 26 instead of failing, so one check after
    // the record covers its byte and text fields. The outer test saves building the message for
    // every good team.
    if (f.pastEnd()) f.RequireNotPastEnd("team " + t.Key.str());
}

// Takes the first count records in file order without searching for keys. A file with fewer
// records ends in a RangeError from the text reader.
std::vector<TLeagueTeamEntry> ReadLeagueTeamList(const std::string& leagueKey, int count) {
    TeamFileText text = TeamFileText::Load("update\\tymy\\" + leagueKey + "tymy.tlv");
    std::vector<TLeagueTeamEntry> out;
    for (int i = 0; i < count; ++i) {
        text.ReadChar();  // the marker
        Ttym t = text.ReadTeamRecord();
        TLeagueTeamEntry e;
        e.Key = t.Key.str();
        e.Name = t.Name.str();
        e.CountryCode = t.CountryCode.str();
        e.Level = int(t.Level);
        out.push_back(e);
    }
    return out;
}

// ---------------------------------------------------------------------------

TeamFileText TeamFileText::Load(const std::string& fileName) {
    TeamFileText t(ReadWholeFile(ResolvePath(fileName)), fileName);
    t.Pos = 0;
    t.ReadLine();  // the header
    return t;
}

void TeamFileText::fail(const std::string& what) const {
    // Pos counts from 0, the message from 1.
    throw RangeError(what + " in " + name_ + " (character " + std::to_string(Pos + 1) + ")");
}

// Searches from the start whatever Pos is, so clubs can be fetched in any order. The result counts
// from 1, which leaves 0 free for "not found".
std::size_t TeamFileText::Find(const std::string& bytes) const {
    std::size_t p = text_.find(bytes);
    return p == std::string::npos ? 0 : p + 1;
}

char TeamFileText::ReadChar() {
    if (Pos >= text_.size()) fail("read past the end");
    return text_[Pos++];
}

std::string TeamFileText::ReadLine() {
    if (Pos >= text_.size()) fail("read past the end");
    // The length is checked before decoding, because ScrambledReader does not raise an error at
    // the end of its data. A stored 40 means 5 characters, so 6 bytes must remain; a character 26
    // here gives -9 and is refused.
    const int len = uint8_t(text_[Pos]) - scrambled::LengthOffset;
    if (len > 127) fail("line of " + std::to_string(len) + " characters");
    if (len < 0 || Pos + 1 + std::size_t(len) > text_.size()) fail("read past the end");
    ScrambledReader r(std::string_view(text_).substr(Pos));
    std::string line = r.ReadLine();
    // Catches a character 26 within the line. Pos has not moved yet, so the error names the start
    // of the line.
    if (r.pastEnd()) fail("read past the end");
    Pos += r.position();
    return line;
}

int TeamFileText::ReadInt() {
    const std::size_t at = Pos;
    const std::string line = ReadLine();
    try {
        return StrToInt(line);
    } catch (const ConvertError&) {
        // ReadLine has already moved on; going back makes the message point at the number itself.
        Pos = at;
        fail("'" + line + "' is not a whole number");
    }
}

int TeamFileText::ReadByte() {
    if (Pos >= text_.size()) fail("read past the end");
    // Character 26 ends the readable text: a byte field there is the end of
    // the data, not the value -102 (which no file can hold).
    if (uint8_t(text_[Pos]) == scrambled::EndOfFileChar) fail("the data ends inside a byte field");
    return uint8_t(text_[Pos++]) - scrambled::ByteOffset;
}

// Expects Pos just after the marker. The key comes first here, whereas ReadTeam starts with the
// name, so neither can read the other's records.
Ttym TeamFileText::ReadTeamRecord() {
    Ttym t = Game().BlankTeam;
    t.Key = ReadLine();
    t.Name = ReadLine();
    t.ShortName = ReadLine();
    t.StadiumName = ReadLine();
    t.Capacity = ReadInt();
    t.CountryCode = ReadLine();
    t.Level = ReadByte();
    const int count = ReadByte();
    // A stored character below 128 gives a negative count, which is refused like one above the
    // squad size before any slot is touched.
    if (count < 0 || count > kSquadSlots) fail("team " + t.Key.str() + " has " + std::to_string(count) + " players");
    for (int s = 1; s <= count; ++s) {
        Thrac& p = t.Players[s];
        p.Name = ReadLine();
        p.Position = ReadLine();
        p.Nationality = ReadLine();
        p.Age = ReadByte();
        p.FS = ReadByte();
        p.TS = ReadByte();
    }
    return t;
}

}  // namespace tlv
