#include "world/savegame.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/core/asker.h"
#include "platform/core/errors.h"
#include "platform/core/paths.h"
#include "platform/core/text.h"

#include "world/besteleven.h"
#include "platform/core/crash.h"
#include "platform/core/folders.h"
#include "world/busy.h"
#include "world/lookup.h"
#include "world/datafile.h"
#include "world/fingerprint.h"
#include "world/names_format.h"
#include "world/national.h"
#include "world/pictures.h"
#include "world/gamestate.h"
#include "world/savegame_io.h"
#include "world/savegame_sections.h"
#include "world/scrambled.h"
#include "world/teamcache.h"

namespace tlv {

std::function<void()>& DiaryLoadedHook() {
    static std::function<void()> hook;
    return hook;
}

TDiaryTexts& DiaryTexts() {
    static TDiaryTexts d;
    return d;
}

namespace {

using namespace saveforms;


// The tables a save carries and a load replaces whole (sections 1 and 5 to
// 27 but for the match tables of section 9), named once: the fresh tables a
// file is read into are declared from this list as the running game declares
// them, and they go over into the running game by it.
#define TLV_LOADED_TABLES(X)                                                                                  \
    X(UpdateCode) X(ScenarioState) X(RosterVersionLine) X(GameStartTime) X(RecentTeams) X(Career)               \
    X(NationalBoardGoalMet) X(NationalBoardGoal) X(Leagues) X(CurrentLeague) X(LeagueTeams) X(NominatedNames)   \
    X(NationalTeam) X(LeagueSchedule) X(ClubVenues) X(QualifierGroups) X(NationalSquadPool) X(LeagueCount)      \
    X(UserTeamSlot) X(SeasonDay) X(LeagueRound) X(FriendlyNumber) X(NationalCupRound) X(ChampionsLeagueStage)   \
    X(EuropaLeagueStage) X(QualifierGroup) X(TournamentStage) X(SuperCupStage) X(OwnCupStage) X(NominationDue)  \
    X(TournamentNominated) X(TournamentHostCode) X(NationalDayCounter) X(ChampionsLeagueHolder)                 \
    X(EuropaLeagueHolder) X(NationalCupHolder) X(NationalCupDraw) X(ChampionsLeagueDraw) X(EuropaLeagueDraw)    \
    X(ChampionsLeagueGroups) X(EuropaLeagueGroups) X(NationalCupTeams) X(ChampionsLeagueTeams)                  \
    X(EuropaLeagueTeams) X(ExtraSeasonDays) X(NationalStadium) X(ForeignMarket) X(TournamentMatches)            \
    X(EuroHolder) X(WorldCupHolder) X(TournamentDraw) X(TournamentGroupsA) X(TournamentGroupsB)                 \
    X(TournamentTeams) X(EuroQualifierGroupSizes) X(EuroQualifierGroups) X(EuroQualifierFixtures)               \
    X(TournamentHostFlag) X(TournamentHostA) X(TournamentHostB) X(TournamentHostsA) X(TournamentHostsB)         \
    X(TournamentCode) X(ChampionsLeagueFinalStadium) X(EuropaLeagueFinalStadium)                                \
    X(ChampionsLeagueFinalCapacity) X(EuropaLeagueFinalCapacity) X(DayCode) X(TomorrowCode) X(GameOptions)

struct LoadedTables {
#define TLV_DECLARE_TABLE(name) decltype(GameState::name) name{};
    TLV_LOADED_TABLES(TLV_DECLARE_TABLE)
#undef TLV_DECLARE_TABLE
};

// The loaded tables go into the running game. Their rows the file does not
// carry come with them as a fresh game has them, so a load over a running
// game gives the game a load from the title screen gives.
void TakeLoadedTables(GameState& g, LoadedTables& loaded) {
#define TLV_TAKE_TABLE(name) g.name = std::move(loaded.name);
    TLV_LOADED_TABLES(TLV_TAKE_TABLE)
#undef TLV_TAKE_TABLE
}

// Section 9 as a load reads it. Most of its ~4,700 records are blank after a
// season (rounds and stages not reached): the file is read into fresh records
// only for those that are not, and the running game's tables take them, or
// the blank record, record by record once the whole file was read. The rows
// the file does not carry become blank as well.
class LoadedMatches {
public:
    void Read(SaveReader& io, GameState& running) {
        ForEachSeasonMatch(running, [&](TMatchRecord& target, bool stored) {
            int read = -1;
            if (stored && !NextMatchIsBlank(io)) {
                read = int(records_.size());
                StoredMatch(io, records_.emplace_back());
            }
            targets_.push_back({&target, read});
        });
    }
    void Commit() {
        const TMatchRecord& blank = Blank<TMatchRecord>();
        for (const auto& [target, read] : targets_) {
            if (read >= 0) *target = std::move(records_[std::size_t(read)]);
            else if (!(*target == blank)) *target = blank;
        }
    }

private:
    std::vector<std::pair<TMatchRecord*, int>> targets_;  // every record of the tables, with the one read or -1
    std::deque<TMatchRecord> records_;
};

// What a load reads besides the game-state tables. It is held apart while the
// file is read and goes into the caches only once every section was read.
struct SaveExtras {
    std::vector<std::pair<std::string, std::vector<std::string>>> workingFiles;
    // Read: each club as the cache will hold it, handed over whole.
    std::vector<std::unique_ptr<TTymObject>> otherClubs;
    std::vector<std::string> otherClubKeys;  // written, each club as the team cache gives it
    std::vector<std::unique_ptr<TTymObject>> nationalTeams;  // read
    std::vector<std::string> nationalTeamKeys;               // written, as the cache holds them
    LoadedMatches matches;                                   // read
    TDiaryTexts diary;
};

template <class Io>
void StoredWorkingFile(Io& io, std::string& key, std::vector<std::string>& lines) {
    io.S(key);
    int32_t n = int32_t(lines.size());
    io.I(n);
    if constexpr (Io::reading) {
        // The key names the file in the cache: an empty one is refused here,
        // before anything of the running game is replaced.
        if (key.empty()) throw SaveFileError("Poškozený seznam souborů: soubor bez jména");
        if (n < 0 || !io.canHold(n)) throw SaveFileError("Poškozený soubor " + key);
        lines.clear();
        for (int32_t k = 0; k < n; ++k) {
            std::string s;
            io.S(s);
            lines.push_back(std::move(s));
        }
    } else {
        for (auto& s : lines) io.S(s);
    }
}

// Section 5. Reading replaces the text lists (a second load in one run must
// not append to the first one's).
template <class Io>
void StoredScenario(Io& io, TScenarioState& s) {
    io.T(s.Active);
    io.T(s.OffersAllowed);
    io.T(s.ContinueAfterSuccess);
    io.S(s.Name);
    io.S(s.Id);
    for (auto* list : {&s.Text1Lines, &s.Text2Lines}) {
        int n = int(list->size());
        io.B(n);
        if constexpr (Io::reading) {
            if (n < 0) throw SaveFileError("Poškozený scénář");
            list->clear();
            for (int k = 0; k < n; ++k) {
                std::string line;
                io.S(line);
                list->push_back(std::move(line));
            }
        } else {
            for (auto& line : *list) io.S(line);
        }
    }
    io.B(s.GoalCount);
    if constexpr (Io::reading) {
        if (s.GoalCount < 0 || s.GoalCount > kMaxScenarioGoals) throw SaveFileError("Poškozený scénář");
    }
    for (int k = 1; k <= int(s.GoalCount); ++k) {
        auto& goal = s.Goals[k];
        io.S(goal.Keyword);
        io.S(goal.Operator);
        io.S(goal.Value);
        io.S(goal.Description);
        io.B(goal.FromSeason);
        io.B(goal.ToSeason);
        io.B(goal.Group);
        io.T(goal.Met);
    }
}

template <class Io>
void StoredDiary(Io& io, TDiaryTexts& d) {
    io.R(d.Font);
    io.R(d.Color);
    for (auto& text : d.Pages) io.R(text);
}

// Section 10: the leagues. Reading resizes the tables and overwrites in
// place, so what the file does not carry (an entry's country code) keeps the
// value the start-up put there.
template <class Io, class G>
void StoredLeagues(Io& io, G& g) {
    // A world without leagues (before the start-up read them) has none to store.
    int32_t n = std::max(0, g.Leagues.length() - 1);
    io.I(n);
    if constexpr (Io::reading) {
        if (n < 0 || n > 1000 || !io.canHold(n)) throw SaveFileError("Poškozený seznam lig");
        g.Leagues.setLength(n + 1);
    }
    for (int i = 1; i <= n; ++i) {
        auto& l = g.Leagues[i];
        StoredLeagueHead(io, l);
        int count = l.Teams.length() - 1;
        if constexpr (Io::reading) {
            count = int(l.TeamCount);
            if (count < 0) throw SaveFileError("Poškozený seznam lig");
            l.Teams.setLength(count + 1);
        }
        for (int k = 1; k <= count; ++k) {
            auto& e = l.Teams[k];
            io.S(e.Name);
            io.S(e.Key);
            io.B(e.Level);
        }
    }
    StoredLeagueHead(io, g.CurrentLeague);
}

// The whole file, sections 1 to 28: written from the running game, read into
// fresh tables (`G` LoadedTables) and the extras.
template <class Io, class G>
void StoredGame(Io& io, G& g, SaveExtras& x) {
    // 1: header; the Integer is always 0.
    io.section(1);
    std::string dot = ".";
    io.S(dot);
    int32_t zero = 0;
    io.I(zero);
    io.S(g.UpdateCode);
    // 2: the working files; the count read drives the reader, whatever the keys.
    io.section(2);
    int32_t files = int32_t(x.workingFiles.size());
    io.I(files);
    if constexpr (Io::reading) {
        if (files < 0 || files > 10000 || !io.canHold(files)) throw SaveFileError("Poškozený seznam souborů");
        x.workingFiles.resize(std::size_t(files));
    }
    for (auto& [key, lines] : x.workingFiles) StoredWorkingFile(io, key, lines);
    // 3: the clubs of the other leagues (short form); 4: national teams (full form).
    if constexpr (Io::reading) {
        for (auto* list : {&x.otherClubs, &x.nationalTeams}) {
            const bool full = list == &x.nationalTeams;
            io.section(full ? 4 : 3);
            int32_t n = 0;
            io.I(n);
            // A club takes many bytes: a count the rest of the file cannot
            // hold is refused before anything is sized by it.
            if (n < 0 || n > 100000 || !io.canHold(n)) throw SaveFileError("Poškozený seznam týmů");
            list->clear();
            for (int32_t k = 0; k < n; ++k) {
                // The team cache's own stored form of a club.
                io.item(k + 1);
                auto club = std::make_unique<TTymObject>(Game().BlankTeam);
                ReadTeam(io.raw(), full, club->Team);
                list->push_back(std::move(club));
                io.checkNotPastEnd();
            }
        }
    } else {
        // Both written straight from the team cache.
        Ttym scratch;
        for (const auto* keys : {&x.otherClubKeys, &x.nationalTeamKeys}) {
            io.section(keys == &x.nationalTeamKeys ? 4 : 3);
            int32_t n = int32_t(keys->size());
            io.I(n);
            for (const auto& key : *keys) {
                ScrambledWriter w;
                WriteTeam(w, PeekTeam(key, scratch), keys == &x.nationalTeamKeys);
                io.append(w);
            }
        }
    }
    // 5
    io.section(5);
    StoredScenario(io, g.ScenarioState);
    // 6
    io.section(6);
    io.S(g.RosterVersionLine);
    io.S(g.GameStartTime);
    int recent = g.RecentTeams.length();
    io.B(recent);
    if constexpr (Io::reading) {
        if (recent < 0) throw SaveFileError("Poškozený seznam týmů");
        g.RecentTeams.setLength(recent);
    }
    for (int k = 0; k < recent; ++k) io.S(g.RecentTeams[k]);
    // 7 and 8
    io.section(7);
    StoredCareerHeader(io, g.Career);
    io.section(8);
    for (int s = 1; s <= 40; ++s) StoredCareerSeason(io, g.Career.Seasons[s], g);
    // 9
    io.section(9);
    if constexpr (Io::reading) x.matches.Read(io, Game());
    else StoredMatchTables(io, g);
    // 10
    io.section(10);
    StoredLeagues(io, g);
    // 11 to 27
    StoredTablesFrom11(io, g);
    // 28
    io.section(28);
    StoredDiary(io, x.diary);
}

// Everything the writer takes from outside the tables.
SaveExtras CollectExtras(GameState& g) {
    SaveExtras x;
    std::vector<std::string> keys = {"rozpis", "pohary", "evropa"};
    for (int i = 1; i <= int(g.LeagueCount) - 1; ++i) {
        const std::string code = g.Leagues[i].CountryCode.str();
        keys.push_back(code + "pohar");
        keys.push_back(code + "rtymy");
    }
    for (auto& k : keys) x.workingFiles.emplace_back(FileCache::NormalKey(k), *FileCache::Instance().Find(k));
    for (int i = 1; i <= int(g.LeagueCount); ++i) {
        const auto& l = g.Leagues[i];
        if (l.Key == g.CurrentLeague.Key) continue;
        for (int k = 1; k <= int(l.TeamCount); ++k) x.otherClubKeys.push_back(l.Teams[k].Key.str());
    }
    for (int i = 1; i <= int(g.LeagueCount) - 1; ++i) {
        const std::string key = "repre-" + g.Leagues[i].CountryCode.str();
        if (g.TeamCache.contains(key)) x.nationalTeamKeys.push_back(key);
    }
    x.diary = DiaryTexts();
    return x;
}

// The header alone (section 1): the fingerprint.
std::string HeaderUpdateCode(std::string_view bytes) {
    SaveReader r(bytes);
    std::string dot, code;
    r.S(dot);
    r.readInt();
    r.S(code);
    return code;
}

// The rebuild steps of section 10: the name maps of every league entry read.
void RebuildTeamNameMaps(GameState& g) {
    for (int i = 1; i < g.Leagues.length(); ++i) {
        const auto& l = g.Leagues[i];
        for (int k = 1; k < l.Teams.length(); ++k) {
            const auto& e = l.Teams[k];
            if (e.Key.empty() || e.Name.empty()) continue;
            g.TeamNamesByKey.set(AnsiLower(e.Key.str()), e.Name.str());
            g.TeamKitsByName.set(e.Name.str(), e.Key.str() + ";" + JerseyArchiveName(l.Key.str()));
        }
    }
}

// The caches must take every club of the file: a key twice (or a club already
// cached) is a damaged save, found before anything is stored.
void CheckCachedTeams(const SaveExtras& x) {
    std::set<std::string> plain;
    for (const auto& t : x.otherClubs) {
        const std::string key = t->Team.Key.str();
        if (key.empty()) throw SaveFileError("Uložený tým bez klíče");
        if (!plain.insert(key).second) throw SaveFileError(std::string("Tym jiz ulozen je: ") + key);
    }
    for (const auto& t : x.nationalTeams) {
        const std::string key = t->Team.Key.str();
        if (key.empty()) throw SaveFileError("Uložená reprezentace bez klíče");
        if (plain.count(key)) throw SaveFileError(std::string("Tym jiz ulozen je: ") + key);
    }
}

// The loaded world replaces the running one: clubs of an earlier game leave
// the cache.
void AddLoadedTeams(GameState& g, SaveExtras& x) {
    g.TeamCache.clear();
    for (auto& t : x.otherClubs) AddTeamToCache(std::move(t));
    g.TeamStoreMode = "repr";
    for (auto& t : x.nationalTeams) AddTeamToCache(std::move(t));
    g.TeamStoreMode = "";
}

std::string FormatLoadError(const std::exception& e) {
    if (dynamic_cast<const SaveFileError*>(&e)) return e.what();
    return std::string("Poškozený soubor: ") + e.what();
}

// The picture caches that depend on the loaded world: the kits of the league
// played (23 px) and of every top division (16 px), the kits of the other
// teams, the national teams and the scenario's crests. A picture that is
// missing shows nothing; it does not undo a load that has succeeded.
void ReloadWorldPictures(const GameState& g) {
    auto guarded = [](const std::function<void()>& f) {
        try {
            f();
        } catch (const std::exception&) {
        }
    };
    guarded([&] { LoadCrestArchive(KitsPath + g.CurrentLeague.CountryCode.str() + "dresy", 23); });
    for (int i = 1; i <= int(g.LeagueCount) - 1 && i < g.Leagues.length(); ++i) {
        const std::string key = g.Leagues[i].Key.str();
        if (key.size() >= 4 && key[3] == '1')
            guarded([&] { LoadCrestArchive(KitsPath + g.Leagues[i].CountryCode.str() + "dresy", 16); });
    }
    guarded([&] { LoadCrestArchive(KitsPath + "jinedresy", 16); });
    guarded([] { LoadNationalTeams(); });
    guarded([] { LoadScenarioCrests(); });
}

}  // namespace

std::string BuildSaveImage() {
    GameState& g = Game();
    SaveExtras x = CollectExtras(g);
    SaveWriter w;
    StoredGame(w, g, x);
    return w.take();
}

void WriteSaveFile(const std::string& path) {
    std::string bytes = BuildSaveImage();
    QDir().mkpath(QFileInfo(QString::fromStdString(path)).absolutePath());
    WriteFileAtomically(path, bytes);
}

std::string SaveFolder() {
    std::string folder = UserFolder() + "savegames";
    QDir().mkpath(QString::fromStdString(folder));
    return folder;
}

std::string WithSaveExtension(const std::string& path) {
    const std::size_t slash = path.find_last_of("/\\");
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (name.empty() || name.find('.') != std::string::npos) return path;
    return path + ".svc";
}

std::string UserFilePath(const std::string& name) {
    std::string n = name;
    std::replace(n.begin(), n.end(), '\\', '/');
    return UserFolder() + n;
}

bool SaveGame(const std::string& path) {
    BusyScope busy;
    bool ok = true;
    try {
        SaveFolder();
        WriteSaveFile(path);
    } catch (const std::exception& e) {
        ok = false;
        ShowGameMessage("", std::string("Chyba pri ukladani hry: ") + ErrorClassName(e) + ", " + e.what(), {"OK"});
    }
    return ok;
}

void Autosave(const char* name, bool enabled) {
    if (!enabled) return;
    SaveGame(UserFilePath(name));
}

std::string ReadSaveUpdateCode(const std::string& path) { return HeaderUpdateCode(ReadWholeFile(path)); }

// The update folder below the program's own folder (not the current folder).
std::string ProgramUpdateCode() { return CachedUpdateChecksum(ResolvePath("update")); }

void ReadSaveFile(const std::string& path, bool checkUpdate) { ReadSaveImage(ReadWholeFile(path), checkUpdate); }

void ReadSaveImage(const std::string& bytes, bool checkUpdate) {
    if (bytes.empty()) throw SaveFileError("Soubor je prázdný");
    if (checkUpdate && HeaderUpdateCode(bytes) != ProgramUpdateCode())
        throw SaveFileError("Uložená hra byla započata s jiným obsahem adresáře \"update\"");
    GameState& g = Game();
    // The file is read into a fresh state, the running game untouched until
    // every section was read and checked: a refused file leaves it as it was.
    // The leagues are read over the start-up's own (what the file does not
    // carry of them, an entry's country code, stays).
    const auto loaded = std::make_unique<LoadedTables>();
    loaded->Leagues = g.Leagues;
    loaded->CurrentLeague = g.CurrentLeague;
    SaveExtras x;
    SaveReader r(bytes);
    try {
        StoredGame(r, *loaded, x);
    } catch (const LocatedSaveError&) {
        throw;
    } catch (const std::exception& e) {
        // A refusal of the stored forms (a count, a key, a value its field
        // cannot take): the place the reader reached says where.
        throw SaveFileError(FormatLoadError(e) + " (" + r.where() + ")");
    }
    if (!r.atEnd()) throw SaveFileError("Za koncem uložené hry následují další data (bajt " + std::to_string(r.position()) + ")");
    try {
        CheckCachedTeams(x);
    } catch (const std::exception& e) {
        throw SaveFileError(FormatLoadError(e));
    }
    // From here on nothing refuses: the caches take what was checked above.
    TakeLoadedTables(g, *loaded);
    // The file keeps the league's slots 1..24; the national coach's slot 25
    // holds only the key of the team he manages, his league's country.
    if (IsNationalTeamSelected()) g.LeagueTeams[25].Key = g.CurrentLeague.CountryCode.str();
    x.matches.Commit();
    RebuildTeamNameMaps(g);
    AddLoadedTeams(g, x);
    for (auto& [key, lines] : x.workingFiles) FileCache::Instance().Store(key, std::move(lines));
    DiaryTexts() = std::move(x.diary);
    g.TeamCacheBuilt = true;
    if (DiaryLoadedHook()) DiaryLoadedHook()();
}

LoadOutcome LoadGame(const std::string& path) {
    GameState& g = Game();
    BusyScope busy;
    const std::string crashBefore = CrashLocation();
    LoadOutcome outcome = LoadOutcome::Loaded;
    try {
        if (ReadSaveUpdateCode(path) != ProgramUpdateCode()) {
            ShowGameMessage("Chyba v kompatibilitě",
                            "Tato uložená hra byla započata s jiným obsahem adresáře \"update\" a pro její spuštění bude "
                            "třeba tuto složku uvést do původní podoby (typicky nahrát zpět tu verzi aktualizace, pod "
                            "kterou byla tato uložená hra zahájena).",
                            {"OK"});
            outcome = LoadOutcome::Incompatible;
        } else {
            SetCrashLocation("NAHR");
            ReadSaveFile(path, false);
            g.UpdateCodeGuard = UpdateCodeGuardOf(g.UpdateCode);
            g.GameInProgress = true;
            ReloadWorldPictures(g);
            // The league's best eleven is not in the file.
            BuildLeagueBestEleven();
        }
    } catch (const std::exception& e) {
        SetCrashLocation(crashBefore);
        ShowGameMessage("Chyba při nahrávání hry", std::string("Uloženou hru nelze nahrát. ") + e.what(), {"OK"});
        outcome = LoadOutcome::Failed;
    }
    return outcome;
}

std::string ErrorClassName(const std::exception& e) {
    if (dynamic_cast<const SaveFileError*>(&e)) return "ESaveFileError";
    if (dynamic_cast<const IoError*>(&e)) return "EInOutError";
    if (dynamic_cast<const RangeError*>(&e)) return "ERangeError";
    if (dynamic_cast<const ConvertError*>(&e)) return "EConvertError";
    if (dynamic_cast<const KeyNotFound*>(&e)) return "EKeyNotFound";
    return "Exception";
}

}  // namespace tlv
