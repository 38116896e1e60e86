#include "dayengine/national.h"

#include <algorithm>

#include "dayengine/dayframe.h"
#include "dayengine/world_access.h"
#include "platform/core/random.h"
#include "platform/core/text.h"
#include "world/names.h"
#include "world/national.h"
#include "platform/core/errors.h"
#include "world/keptfile.h"
#include "world/scrambled.h"

namespace tlv {
namespace {

// Positions 1..4 in the order of the candidate lists.
const char* const kPositionLetters[5] = {"", "B", "O", "Z", "U"};
// Length of each list, and how many of its best the squad draws among.
const int kListLength[5] = {0, 4, 13, 15, 8};
const int kDrawWindow[5] = {0, 3, 8, 9, 5};
// Tries of the game's draw before an under-filled window is drawn another way.
constexpr int kDrawTries = 100;

int PositionOfLetter(const std::string& letter) {
    for (int c = 1; c <= 4; ++c)
        if (letter == kPositionLetters[c]) return c;
    return 0;
}

// Puts the player into the list of his position when he beats its last entry.
void OfferCandidate(const Thrac& p, int fs, int ts, const std::string& clubKey, const std::string& leagueKey) {
    auto& g = Game();
    const int c = PositionOfLetter(p.Position.str());
    if (c == 0) return;
    const int r = fs + ts;
    const int last = kListLength[c];
    if (r <= g.NationalCandidates[c][last].Score) return;
    int k = 1;
    while (k < last && g.NationalCandidates[c][k].Score >= r) ++k;
    for (int i = last; i > k; --i) g.NationalCandidates[c][i] = g.NationalCandidates[c][i - 1];
    TNationalCandidate& e = g.NationalCandidates[c][k];
    e.Name = p.Name.str();
    e.Score = r;
    e.ClubKey = clubKey;
    e.LeagueKey = leagueKey;
}

void GatherFromClub(const Ttym& club, const std::string& country, const std::string& leagueKey) {
    for (int s = 1; s <= kSquadSlots; ++s) {
        const Thrac& p = club.Players[s];
        if (p.Name.empty() || p.Injury != 0 || p.Nationality.str() != country) continue;
        OfferCandidate(p, p.FS, p.TS, club.Key.str(), leagueKey);
    }
}

// The user's club has borrowed a player of this club: the cached record
// needs the loan adjustment, so it is read through a copy.
bool LendsToUser(const std::string& key) {
    auto& g = Game();
    if (g.UserTeamSlot < 1 || g.UserTeamSlot > 25) return false;
    const Ttym& user = g.UserTeam();
    for (int j = 1; j <= kSquadSlots; ++j)
        if (user.Players[j].LoanFromClub.str() == key) return true;
    return false;
}

bool IsCurrentLeague(const std::string& leagueKey) { return !leagueKey.empty() && Game().CurrentLeague.Key.str() == leagueKey; }

// The price level of a player of that league: the league's economy level,
// the club's level for the clubs outside the leagues (the last one).
int PriceLevelOf(const std::string& leagueKey, const Ttym& club) {
    auto& g = Game();
    for (int l = 1; l <= g.LeagueCount - 1; ++l)
        if (g.Leagues[l].Key.str() == leagueKey) return g.Leagues[l].EconomyLevel;
    return club.Level;
}

}  // namespace

std::vector<int> ReadNationalSquadTemplate() {
    ScrambledFileReader f("data\\repsest.tlv");
    f.ReadLine();
    f.ReadInt();
    std::vector<int> codes;
    for (int k = 1; k <= 25; ++k) codes.push_back(f.ReadInt());
    f.RequireNotPastEnd("data\\repsest.tlv");
    return codes;
}

void ClearNationalCandidates() {
    auto& g = Game();
    JournalValue(g.NationalCandidates);
    for (int c = 1; c <= 4; ++c)
        for (int k = 1; k <= 15; ++k) g.NationalCandidates[c][k] = g.NationalCandidates[0][0];
}

void GatherNationalCandidates(const std::string& country) {
    auto& g = Game();
    JournalValue(g.NationalCandidates);
    for (int l = 1; l <= g.LeagueCount; ++l) {
        const Tliga& league = g.Leagues[l];
        const std::string leagueKey = league.Key.str();
        for (int t = 1; t <= league.TeamCount; ++t) {
            if (IsCurrentLeague(leagueKey)) {
                GatherFromClub(g.LeagueTeams[t], country, leagueKey);
                continue;
            }
            const std::string key = league.Teams[t].Key.str();
            // A cached club is read where it lies; copying every club of the
            // world for a look at its nationalities would cost the most here.
            if (g.TeamCache.contains(key) && !LendsToUser(key)) GatherFromClub(g.TeamCache.get(key).Team, country, leagueKey);
            else GatherFromClub(GetTeam(key), country, leagueKey);
        }
    }
}

int DrawNationalCandidate(int position) {
    auto& g = Game();
    if (position < 1 || position > 4) return 0;
    const int window = kDrawWindow[position];
    bool any = false;
    for (int k = 1; k <= window; ++k) any = any || !g.NationalCandidates[position][k].Name.empty();
    if (any)
        for (int i = 0; i < kDrawTries; ++i) {
            const int k = Random(window) + 1;
            if (!g.NationalCandidates[position][k].Name.empty()) return k;
        }
    // The window is empty or the draw kept missing: the first filled entry
    // (of the window, then of the rest), so a short list never stalls the day.
    for (int k = 1; k <= kListLength[position]; ++k)
        if (!g.NationalCandidates[position][k].Name.empty()) return k;
    return 0;
}

void AppendCalledUpName(std::string& list, const std::string& storedName) {
    const std::string name = PlayerInitial(storedName) + PlayerSurname(storedName);
    if (list.empty()) list = name;
    else {
        const std::size_t and_ = list.find(" a ");
        if (and_ != std::string::npos) list.replace(and_, 3, ", ");
        list += " a " + name;
    }
    list = Utf8Left(list, 255);
}

Thrac GeneratedNationalPlayer(const Ttym& squad, const std::string& country, const std::string& position) {
    int sum = 0, n = 0;
    for (int k = 1; k <= 25; ++k)
        if (!squad.Players[k].Name.empty()) {
            sum += squad.Players[k].FS + squad.Players[k].TS;
            n += 2;
        }
    const int level = std::clamp(n ? sum / n - 5 : 30, 5, 95);
    Thrac p = BlankPlayer();
    p.Name = RandomNameForNation(country);
    p.Position = position;
    p.Nationality = country;
    p.FS = level;
    p.TS = level;
    p.Age = 22 + Random(13);
    p.Form = 4 + Random(12);
    p.Condition = 100.0;
    p.PriceLevel = 1;
    p.Value = PlayerPrice(level, level, 1, 1);
    return p;
}

void NominateNationalSquad(const std::string& country, Ttym& out) {
    auto& g = Game();
    JournalValue(g.TournamentNominated);
    JournalValue(g.TournamentHostCode);
    // The squad is built apart and handed over at the end: `out` may be a
    // side of the match buffer, which the squad completion below borrows.
    Ttym squad = g.BlankTeam;
    ClearNationalCandidates();
    GatherNationalCandidates(country);

    squad.Key = "repr";
    squad.CountryCode = country;
    const std::string name = CountryNameOfCode(country);
    squad.Name = name;
    squad.ShortName = name;
    squad.StadiumName = NationalStadiumInfo(country, "n");
    squad.Capacity = StrToInt(NationalStadiumInfo(country, "k"));
    squad.Level = 1;

    struct Origin {
        std::string club, league;
    };
    Origin origin[26];
    const std::vector<int> codes = ReadNationalSquadTemplate();
    for (int k = 1; k <= 25; ++k) {
        const int c = codes[std::size_t(k - 1)];
        const int e = DrawNationalCandidate(c);
        if (e == 0) continue;
        TNationalCandidate& cand = g.NationalCandidates[c][e];
        Thrac& p = squad.Players[k];
        p.Name = cand.Name.str();
        p.Position = kPositionLetters[c];
        p.FS = cand.Score / 2;
        p.TS = cand.Score / 2;
        origin[k] = {cand.ClubKey.str(), cand.LeagueKey.str()};
        cand = g.NationalCandidates[0][0];
    }

    std::string calledUp;
    const std::string userKey =
        g.UserTeamSlot >= 1 && g.UserTeamSlot <= 25 ? g.UserTeam().Key.str() : std::string();
    for (int k = 1; k <= 25; ++k) {
        Thrac& p = squad.Players[k];
        if (origin[k].club.empty()) continue;
        Ttym copy;
        const Ttym* club = nullptr;
        if (IsCurrentLeague(origin[k].league)) club = &g.LeagueTeams[LeagueTeamIndex(origin[k].club)];
        else {
            GetTeam(origin[k].club, copy);
            club = &copy;
        }
        const int slot = FindPlayerSlot(*club, p.Name.str());
        if (slot == 0) continue;
        const Thrac& src = club->Players[slot];
        p.Name = src.Name.str();
        p.FS = int(src.FS);
        p.TS = int(src.TS);
        p.Age = int(src.Age);
        p.Nationality = src.Nationality.str();
        p.Position = src.Position.str();
        p.Form = int(src.Form);
        p.Value = src.Value;
        p.Condition = 100.0;
        if (p.Form == 0) p.Form = RandomStartForm(k, 0);
        p.PriceLevel = PriceLevelOf(origin[k].league, *club);
        p.HomeClub = club->ShortName.str();
        if (g.DayCode.str() != "o" && !userKey.empty() && club->Key.str() == userKey) AppendCalledUpName(calledUp, p.Name.str());
        if (src.Value == 0) p.Value = PlayerPrice(p.FS, p.TS, p.PriceLevel, 1);
    }
    // A place no candidate filled (a country short of players of a position)
    // gets a generated player, so the side never plays with a hole in 1..16.
    FillEmptyNationalPlaces(squad, country);

    // The completion works on the home side of the match buffer: whatever
    // stood there (a side already set up for a match) is put back after it.
    JournalValue(g.MatchBuffer);
    const Ttym held = g.MatchBuffer[1];
    g.MatchBuffer[1] = squad;
    CompleteMatchSquads();
    squad = g.MatchBuffer[1];
    g.MatchBuffer[1] = held;
    g.LeagueTeams[0] = g.BlankTeam;
    squad.Key = country;
    out = squad;

    g.TournamentHostCode = country;
    if (g.CurrentLeague.CountryCode.str() != country) g.TournamentNominated = true;

    if (!calledUp.empty() && !g.DayCode.empty()) {
        const std::string text = calledUp.find(" a ") == std::string::npos
                                     ? "Váš hráč %s byl nominován do reprezentace týmu %s."
                                     : "Vaši hráči %s byli nominováni do reprezentace týmu %s.";
        QueueMessage(Fmt(text, {calledUp, name}));
    }
}

void FillEmptyNationalPlaces(Ttym& side, const std::string& country) {
    std::vector<int> codes;
    for (int k = 1; k <= 25; ++k)
        if (side.Players[k].Name.empty()) {
            if (codes.empty()) codes = ReadNationalSquadTemplate();
            const int c = codes[std::size_t(k - 1)];
            side.Players[k] = GeneratedNationalPlayer(side, country, kPositionLetters[c >= 1 && c <= 4 ? c : 3]);
        }
}

Ttym GeneratedNationalSide(const std::string& code) {
    auto& g = Game();
    // Every qualifier day asks for some forty sides: the file is decoded once.
    const std::shared_ptr<const DataFile> file = KeptDataFile("update\\data\\narodni.tlv");
    const DataFile& nations = *file;
    std::size_t at = nations.Lines.size();
    for (std::size_t i = 0; i + 5 < nations.Lines.size(); i += 6)
        if (nations.Lines[i] == code) {
            at = i;
            break;
        }
    if (at == nations.Lines.size()) throw GameError("Zeme " + code + " neni v narodnich tymech");
    const int gk = StrToInt(nations.Lines[at + 2]), df = StrToInt(nations.Lines[at + 3]);
    const int mf = StrToInt(nations.Lines[at + 4]), fw = StrToInt(nations.Lines[at + 5]);
    Ttym side = g.BlankTeam;
    side.Name = nations.Lines[at + 1];
    side.ShortName = Utf8Left(nations.Lines[at + 1], 25);
    side.StadiumName = NationalStadiumInfo(code, "n");
    side.Capacity = StrToInt(NationalStadiumInfo(code, "k"));
    side.CountryCode = code;
    struct Slot {
        std::string name, pos;
        int skill;
    };
    const Slot slots[17] = {{},
                            {",Brankář", "B", gk},
                            {",1. obránce", "O", df},
                            {",2. obránce", "O", df},
                            {",3. obránce", "O", df},
                            {",4. obránce", "O", df},
                            {",1. záložník", "Z", mf},
                            {",2. záložník", "Z", mf},
                            {",3. záložník", "Z", mf},
                            {",4. záložník", "Z", mf},
                            {",1. útočník", "U", fw},
                            {",2. útočník", "U", fw},
                            {",2. brankář", "B", gk - 3},
                            {",5. obránce", "O", df - 3},
                            {",5. záložník", "Z", mf - 3},
                            {",6. záložník", "Z", mf - 3},
                            {",3. útočník", "U", fw - 3}};
    for (int k = 1; k <= 16; ++k) {
        Thrac& p = side.Players[k];
        p.Name = slots[k].name;
        p.Position = slots[k].pos;
        p.FS = slots[k].skill;
        p.TS = slots[k].skill;
        p.Nationality = code;
        p.Age = Random(13) + 22;
    }
    return side;
}

Ttym CachedNationalSquad(const std::string& code) {
    auto& g = Game();
    const std::string key = "repre-" + code;
    if (!g.TeamCache.contains(key)) {
        // A squad the call-ups or the preparation did not store (an older
        // save, a skipped day) is nominated now rather than failing the day.
        Ttym squad;
        NominateNationalSquad(code, squad);
        StoreNationalSquad(squad);
    }
    const std::string mode = g.TeamStoreMode.str();
    g.TeamStoreMode = "repr";
    Ttym side;
    try {
        GetTeam(key, side);
    } catch (...) {
        g.TeamStoreMode = mode;
        throw;
    }
    g.TeamStoreMode = mode;
    return side;
}

void StoreNationalSquad(const Ttym& squad) {
    auto& g = Game();
    JournalCachedTeam("repre-" + squad.Key.str());
    const std::string mode = g.TeamStoreMode.str();
    g.TeamStoreMode = "repr";
    try {
        AddTeamToCache(squad);
    } catch (...) {
        g.TeamStoreMode = mode;
        throw;
    }
    g.TeamStoreMode = mode;
}

}  // namespace tlv
