#pragma once
// The team cache: every club of the other leagues, and the national teams
// once called up (under "repre-" + key), as whole club records keyed by text.
// Keys are compared exactly. The map owns its objects: replacing or removing
// an entry frees the old one.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "world/records.h"
#include "world/scrambled.h"
#include "world/teamcachemap.h"

namespace tlv {



// ---------------------------------------------------------------------------
// The team cache of the running game (Game().TeamCache) and the team files.
//
// A league team file, update\tymy\ + league key + "tymy.tlv": a header line,
// then per club a marker character "+" (not scrambled) and the club record:
// key, name, short name, stadium (lines), capacity (Integer), country code
// (line), level and player count (bytes), then per player name, position,
// nationality (lines), age, FS, TS (bytes). The file has no club count: the
// league information file gives it.

// The cache key of a team: its key, or "repre-" + key while TeamStoreMode is "repr".
std::string TeamCacheKey(const Ttym& team);

// Creates the cache unless it exists (TeamCacheBuilt).
void InitTeamCache();
// Fills the cache from the team files of every league but the current one.
// True when done (or done before). On a duplicate key it returns False and
// leaves the cache empty, so that a retry starts from nothing.
bool BuildTeamCache();
// The team with that key: a current-league club from LeagueTeams when the
// cache does not hold the key, else the cached copy with the loan adjustment.
// An absent key raises KeyNotFound. Callers pass "repre-" + code themselves.
Ttym GetTeam(const std::string& key);
void GetTeam(const std::string& key, Ttym& out);
// The team GetTeam gives, without copying it where nothing changes it: the
// cached or current-league club itself, or `scratch` filled by GetTeam when
// the loan adjustment applies. Valid until the cache or the league changes.
const Ttym& PeekTeam(const std::string& key, Ttym& scratch);
// Reads one club out of its league team file (then the loan adjustment).
// Raises GameError when the key does not occur in the file.
Ttym LoadTeamFromFile(const std::string& fileName, const std::string& key);
class TeamFileText;
// The club with that key out of a team file read once for many clubs (no
// loan adjustment). Raises GameError when the key does not occur in the file.
Ttym ReadClubOfFile(TeamFileText& text, const std::string& key);
// Stores a copy with its season fields reset under its cache key, replacing.
void UpdateCachedTeam(const Ttym& team);
// The same for a club of its own (a loaded one), which the cache takes over.
void UpdateCachedTeam(std::unique_ptr<TTymObject> team);
// As UpdateCachedTeam; raises "Tym jiz ulozen je: " + key when the plain key is cached.
void AddTeamToCache(const Ttym& team);
void AddTeamToCache(std::unique_ptr<TTymObject> team);
// Raises "Tym neni ulozen: " + key when absent.
void RemoveTeamFromCache(const std::string& key);
// Clears the season state of a team (kept for national squads in "repr" mode).
void ResetTeamSeasonFields(Ttym& team);
// The players the user's club has borrowed from `team` get the borrower's
// skills, cannot be fielded by the lender, and name the borrower.
void ApplyLoanAdjustment(Ttym& team);

// A team in a save game: eight header fields, then per player slot 1..P the
// short form (6 fields) or the full form (20 fields).
void WriteTeam(ScrambledWriter& f, const Ttym& team, bool full);
Ttym ReadTeam(ScrambledReader& f, bool full);
// The same over `t`, a copy of the blank team (a club the cache will hold).
void ReadTeam(ScrambledReader& f, bool full, Ttym& t);

// A league's club list as the title screen reads it from the team file: per
// club its key, full name, country code and level. Reads `count` clubs.
std::vector<TLeagueTeamEntry> ReadLeagueTeamList(const std::string& leagueKey, int count);

// The in-memory reader of a team file: the whole file as one text, read from
// a position. Lines longer than 127 characters and reads past the end raise
// RangeError.
class TeamFileText {
public:
    // name is the file's game path, which every error about its data names.
    explicit TeamFileText(std::string bytes, std::string name = "team file")
        : text_(std::move(bytes)), name_(std::move(name)) {}
    static TeamFileText Load(const std::string& fileName);
    // 1-based position of the last character consumed (0 = before the first).
    std::size_t Pos = 0;
    std::string ReadLine();
    int ReadInt();
    int ReadByte();
    // Consumes one character as it is (the club marker).
    char ReadChar();
    // Position of the first occurrence of the text (1-based), 0 when absent.
    std::size_t Find(const std::string& bytes) const;
    // Reads a team record (after its marker) into a copy of the blank team.
    Ttym ReadTeamRecord();
    const std::string& text() const { return text_; }
    const std::string& name() const { return name_; }

private:
    [[noreturn]] void fail(const std::string& what) const;
    std::string text_;
    std::string name_;
};

}  // namespace tlv
