/*
 * Builds the season 1 world for a picked league and club: it reads the data files into the shared
 * game state behind Game(), lays an optional scenario over them, shuffles the club slots, draws
 * the competitions and ends with the board's targets. BuildNewGame is the driver and the other
 * functions are its steps, passing results on through that state rather than through return
 * values. The order therefore matters: the current league comes before its clubs, the clubs before
 * the team cache, and the user's slot before the shuffle. The ranking and stadium levels follow
 * the scenario, because they are worked out from the squads it may have changed. Club and player
 * slots count from 1, and club slot 0 serves as scratch space.
 */
#include "world/newgame.h"

#include <QDateTime>
#include <QLocale>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/core/asker.h"
#include "platform/core/errors.h"
#include "platform/core/crash.h"
#include "platform/core/paths.h"
#include "platform/core/random.h"
#include "platform/core/text.h"
#include "world/leaguelookups.h"
#include "world/scenario.h"
#include "world/calendar.h"
#include "world/busy.h"
#include "world/datafile.h"
#include "world/europe.h"
#include "world/fingerprint.h"
#include "world/friendlyoffer.h"
#include "world/gamestate.h"
#include "world/lookup.h"
#include "world/national.h"
#include "world/newgame_scenario.h"
#include "world/pictures.h"
#include "world/qualifying.h"
#include "world/rules.h"
#include "world/scrambled.h"
#include "world/teamcache.h"

namespace tlv {

// The integer division drops the fraction: a sum of 983 over the 22 figures gives 44, not 44.7. An
// empty slot still counts in the divisor, so a club with fewer than eleven players comes out
// weaker.
int StrengthOfEleven(const Ttym& team) {
    int sum = 0;
    for (int j = 1; j <= 11; ++j) sum += team.Players[j].FS + team.Players[j].TS;
    return sum / 22;
}

void AnnounceBuildMessage(const std::string& title, const std::string& text) {
    if (!QueueMessage(text)) ShowGameMessage(title, text, {"OK"});
}

namespace {

std::string LeagueTeamsFileName(const std::string& key) { return "update\\tymy\\" + key + "tymy.tlv"; }

// The holders file: year, the two European holders; on the second read the
// tournament code, holders and hosts.
void ReadHolders(bool second) {
    // Both reads walk the file from its top, because the tournament lines can only be reached past
    // the year and the European holders. The second read parses those first lines again but stores
    // none of them, so season year and club holders stay as the first read left them.
    auto& S = Game();
    ScrambledFileReader f("update\\data\\lmpumsme.tlv");
    f.ReadLine();  // header
    f.ReadLine();  // count
    int year = f.ReadInt();
    std::string clName = f.ReadLine(), clCode = f.ReadLine();
    std::string elName = f.ReadLine(), elCode = f.ReadLine();
    // A cut file would give a holder of half a name, which no list holds.
    f.RequireNotPastEnd("update\\data\\lmpumsme.tlv");
    if (!second) {
        S.Career.SeasonYear = year;
        S.ChampionsLeagueHolder.Name = clName;
        S.ChampionsLeagueHolder.CountryCode = clCode;
        S.EuropaLeagueHolder.Name = elName;
        S.EuropaLeagueHolder.CountryCode = elCode;
        return;
    }
    // The seven lines are positional: tournament code, then name, country and host for the World
    // Cup, then the same three for the Euro. They are collected first and stored only after the
    // end-of-file check, so a cut file leaves the old tournament data whole.
    std::string fields[7];
    for (auto& field : fields) field = f.ReadLine();
    f.RequireNotPastEnd("update\\data\\lmpumsme.tlv");
    S.TournamentCode = fields[0];
    S.WorldCupHolder.Name = fields[1];
    S.WorldCupHolder.CountryCode = fields[2];
    S.TournamentHostsA[1].HostCode = fields[3];
    S.EuroHolder.Name = fields[4];
    S.EuroHolder.CountryCode = fields[5];
    S.TournamentHostsB[1].HostCode = fields[6];
}

// Reads one club record of a league team file (after its marker).
void ReadClubRecord(ScrambledReader& f, Ttym& t) {
    // The reads must follow the order of the lines in the file, since nothing in a record names
    // its fields. Player slots above the record's count are not touched, so the caller has to hand
    // in a blank team.
    t.Key = f.ReadLine();
    t.Name = f.ReadLine();
    t.ShortName = f.ReadLine();
    t.StadiumName = f.ReadLine();
    t.Capacity = f.ReadInt();
    t.CountryCode = f.ReadLine();
    t.Level = f.ReadByte();
    int n = f.ReadByte();
    // Squad slots run from 1 to 30. The count comes from the file, so it is checked before the
    // loop uses it as an index.
    if (n > 30) throw RangeError("team " + t.Key.str() + " has " + std::to_string(n) + " players");
    for (int j = 1; j <= n; ++j) {
        Thrac& p = t.Players[j];
        p.Name = f.ReadLine();
        p.Position = f.ReadLine();
        p.Nationality = f.ReadLine();
        p.Age = f.ReadByte();
        p.FS = f.ReadByte();
        p.TS = f.ReadByte();
        // The starting skills and club also go into the player's history for season 1. The value
        // is added later by ReadLeagueClubs, once the player has been set up for the league.
        TPlayerSeason& h = p.History.at(1);
        h.FS[1] = p.FS;
        h.TS[1] = p.TS;
        h.Club[1] = t.ShortName;
    }
}

}  // namespace

// Needs CurrentLeague in place, which gives the file name, the number of records to read and the
// price level. It works in two passes: first all records are read, then every named player gets
// his starting values.
void ReadLeagueClubs() {
    auto& S = Game();
    const Tliga& league = S.CurrentLeague;
    ScrambledFileReader f(LeagueTeamsFileName(league.Key));
    f.ReadLine();  // header; the file has no count line
    for (int i = 1; i <= league.TeamCount; ++i) {
        // A club slot starts blank, so nothing of an earlier build in the same
        // run survives into this one.
        S.LeagueTeams[i] = S.BlankTeam;
        f.ReadByte();  // the "+" marker
        ReadClubRecord(f, S.LeagueTeams[i]);
    }
    // Each club meets every other club Meetings times, so 16 clubs with 2 meetings play 15 * 2 =
    // 30 rounds. PlanSkillChanges gets this season length for each player.
    const int rounds = (league.TeamCount - 1) * league.Meetings;
    for (int i = 1; i <= league.TeamCount; ++i) {
        for (int j = 1; j <= 30; ++j) {
            Thrac& p = S.LeagueTeams[i].Players[j];
            if (p.Name.empty()) continue;
            SetUpPlayerForLeague(p, j, league.EconomyLevel);
            // Has to follow SetUpPlayerForLeague, so that the history records the value the player
            // holds after that call.
            p.History.at(1).Value[1] = p.Value;
            p.Condition = 100.0;
            PlanSkillChanges(p, rounds);
        }
    }
}

void SetUpLeagueClubs() {
    auto& S = Game();
    for (int i = 1; i <= S.CurrentLeague.TeamCount; ++i) {
        Ttym& t = S.LeagueTeams[i];
        t.Attacking = 50;
        t.PlayStyle = "n";
        int s = StrengthOfEleven(t);
        // One zero is enough to replace both halves of the ratio, so 3:0 becomes 1:1 as well. This
        // happens before InitTeamEconomy receives the league, and it changes only CurrentLeague.
        if (S.CurrentLeague.BudgetRatioNum == 0 || S.CurrentLeague.BudgetRatioDen == 0) {
            S.CurrentLeague.BudgetRatioNum = 1;
            S.CurrentLeague.BudgetRatioDen = 1;
        }
        t = InitTeamEconomy(t, S.CurrentLeague, s);
    }
}

// Each slot in turn is swapped with a randomly drawn one, which may be itself. UserTeamSlot must
// be set beforehand, and `scratch` must not refer to one of the league's slots, because it is read
// again after every swap.
void ShuffleLeagueClubs(int league, const Ttym& scratch) {
    auto& S = Game();
    const int n = S.CurrentLeague.TeamCount;
    auto& list = S.Leagues[league].Teams;
    for (int i = 1; i <= n; ++i) {
        int j = Random(n) + 1;
        // Slot 0 holds the club for the length of the swap. The league's team list goes through
        // the same swap below, so that index i means the same club in both.
        S.LeagueTeams[0] = S.LeagueTeams[i];
        S.LeagueTeams[i] = S.LeagueTeams[j];
        S.LeagueTeams[j] = S.LeagueTeams[0];
        S.LeagueTeams[0] = scratch;
        list[0] = list[i];
        list[i] = list[j];
        list[j] = list[0];
        list[0].Name = "";
        list[0].Key = "";
        // The else matters: with the user in slot 4 and a swap of 4 and 9, the first test moves
        // him to 9, and an independent second test would send him straight back to 4.
        if (S.UserTeamSlot == i) S.UserTeamSlot = j;
        else if (S.UserTeamSlot == j) S.UserTeamSlot = i;
    }
}

namespace {
// v < t1: l0; t1..t2-1: l1; t2..t3-1: l2; t3..50: l3; 51 and more: unchanged.
int Step(int v, int t1, int t2, int t3, int l0, int l1, int l2, int l3, int old) {
    // The tests run upwards, so the thresholds must be ascending. With 34, 36, 39 and levels 4 to
    // 7, a mean of 35 passes the first test, stops at the second and gives 5.
    if (v < t1) return l0;
    if (v < t2) return l1;
    if (v < t3) return l2;
    if (v <= 50) return l3;
    return old;
}
}  // namespace

int StartingPitchLevel(int economyLevel, int meanFs, int old) {
    switch (economyLevel) {
    // <43 7, 43..46 8, 47..50 9.
    case 1: return meanFs < 43 ? 7 : meanFs <= 46 ? 8 : meanFs <= 50 ? 9 : old;
    case 2: return Step(meanFs, 34, 36, 39, 4, 5, 6, 7, old);
    case 3: return Step(meanFs, 26, 30, 33, 1, 2, 3, 4, old);
    default: return old;
    }
}

int StartingEquipmentLevel(int economyLevel, int meanTs, int old) {
    switch (economyLevel) {
    // <43 7, 43..45 8, 46..50 9.
    case 1: return meanTs < 43 ? 7 : meanTs <= 45 ? 8 : meanTs <= 50 ? 9 : old;
    case 2: return Step(meanTs, 34, 36, 39, 4, 5, 6, 7, old);
    case 3: return Step(meanTs, 26, 30, 33, 1, 2, 3, 4, old);
    default: return old;
    }
}

void SetStadiumLevels() {
    auto& S = Game();
    const int n = S.CurrentLeague.TeamCount;
    const int level = S.CurrentLeague.EconomyLevel;
    for (int i = 1; i <= n; ++i) {
        Ttym& t = S.LeagueTeams[i];
        // A club that already has a pitch level, for instance from a scenario's change, keeps what
        // it has and skips the tables.
        if (t.PitchLevel > 0) continue;
        int fs = 0, ts = 0;
        for (int j = 1; j <= 11; ++j) {
            fs += t.Players[j].FS;
            ts += t.Players[j].TS;
        }
        // The means are cut to whole numbers before the lookup: an FS sum of 478 gives 43, which
        // is pitch level 8 at economy level 1.
        t.PitchLevel = StartingPitchLevel(level, fs / 11, int(t.PitchLevel));
        t.EquipmentLevel = StartingEquipmentLevel(level, ts / 11, int(t.EquipmentLevel));
    }
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= n; ++j) {
            if (j == i) continue;
            Ttym& a = S.LeagueTeams[i];
            Ttym& b = S.LeagueTeams[j];
            // Clubs with the same stadium name share the better pair of levels, judged by the sum:
            // 8 and 7 replace 7 and 7. Both levels are copied together, and equal sums change
            // nothing. The loop above must have finished for all clubs, or a club would be
            // compared before it has its levels.
            if (a.StadiumName.str() == b.StadiumName.str() && a.PitchLevel + a.EquipmentLevel > b.PitchLevel + b.EquipmentLevel) {
                b.PitchLevel = int(a.PitchLevel);
                b.EquipmentLevel = int(a.EquipmentLevel);
            }
        }
    }
}

// Ranks by the undivided sum, which is finer than StrengthOfEleven: 1000 and 995 both give a
// strength of 45 but still rank apart. It relies on UserTeamSlot to copy the user's own rank into
// the career.
void RankExpectedPositions() {
    auto& S = Game();
    const int n = S.CurrentLeague.TeamCount;
    std::vector<int> slot(n + 1), sum(n + 1);
    for (int i = 1; i <= n; ++i) {
        slot[i] = i;
        int s = 0;
        for (int j = 1; j <= 11; ++j) s += S.LeagueTeams[i].Players[j].FS + S.LeagueTeams[i].Players[j].TS;
        sum[i] = s;
    }
    // A bubble sort, strongest first, that moves slot numbers along with the sums while the clubs
    // stay in their slots. The strict comparison leaves clubs of equal sum in slot order.
    for (int pass = 0; pass < n; ++pass)
        for (int k = 1; k < n; ++k)
            if (sum[k] < sum[k + 1]) {
                std::swap(sum[k], sum[k + 1]);
                std::swap(slot[k], slot[k + 1]);
            }
    for (int p = 1; p <= n; ++p) S.LeagueTeams[slot[p]].ExpectedPosition = p;
    S.Career.ExpectedPosition = int(S.LeagueTeams[S.UserTeamSlot].ExpectedPosition);
}

// Builds one main target from the expected position and appends the extra wishes with commas.
// ExpectedPosition, PitchLevel and EquipmentLevel must have been set first.
std::string BoardTargetText(const Ttym& club, const Tliga& league) {
    const int e = club.ExpectedPosition;
    const int n = league.TeamCount;
    const bool upper = !league.UpperLeague.empty();
    const bool lower = !league.LowerLeague.empty();
    std::string t;
    if (e < 3) t = upper ? "Postup do vyšší soutěže" : "Mistr ligy";
    if (2 < e && e < 6) t = upper ? "Postup do vyšší soutěže" : "Umístění na špici ligové tabulky";
    if (t.empty()) t = "Střed ligové tabulky";
    // Comes last so that it overrides the texts above. It covers the bottom four places, 13 to 16
    // of 16; in a league of 8 it also takes fifth place, which had just got a top-of-the-table
    // target.
    if (lower && e > n - 4) t = "Udržení se v lize";
    auto add = [&t](const char* s) { t += std::string(", ") + s; };
    // Squad size is read from single slots: an empty slot 21 asks for more players, a filled slot
    // 29 for a steady squad.
    if (club.Players[21].Name.empty()) add("rozšíření kádru");
    if (!club.Players[29].Name.empty()) add("stabilizace kádru");
    // With 16 clubs this holds from sixth place down. The cup wish below then goes to places 4 to
    // 12 of a top league, or to places 1 to 3 where a higher league exists, so it is never added
    // twice.
    if (e > n / 2 - 3) add("příchod posil do týmu");
    if (std::abs(e - n / 2) < 5 && !upper) add("úspěch v národním poháru");
    if (upper && e < 4) add("úspěch v národním poháru");
    // Zero means that no demand is made. Economy level 3 therefore never asks for more capacity,
    // and an unlisted level asks for nothing about the stadium.
    int capacity = 0, pitch = 0, equipment = 0;
    switch (league.EconomyLevel) {
    case 1: capacity = 20000; pitch = 8; equipment = 8; break;
    case 2: capacity = 8000; pitch = 6; equipment = 6; break;
    case 3: capacity = 0; pitch = 3; equipment = 3; break;
    default: break;
    }
    if (capacity > 0 && club.Capacity < capacity) add("zvýšení kapacity stadionu");
    if (pitch > 0 && club.PitchLevel < pitch) add("zlepšení kvality hřiště");
    if (equipment > 0 && club.EquipmentLevel < equipment) add("vylepšení kvality vybavení stadionu");
    return t;
}

void AnnounceBoardTargets() {
    auto& S = Game();
    if (IsNationalTeamSelected()) return;
    const std::string target = BoardTargetText(S.LeagueTeams[S.UserTeamSlot], S.CurrentLeague);
    // The queued line carries its own heading, while the message box shows it as the title.
    if (!QueueMessage("Požadavky vedení: " + target + "."))
        ShowGameMessage("Požadavky vedení klubu", target + ".", {"OK"});
}

void SetDefaultOptions() {
    auto& o = Game().GameOptions;
    o.SettingMatchAnimations = 1;
    o.SettingOriginalScoreFont = 0;
    o.SettingCupKits = 1;
    o.SettingLeagueKits = 1;
    o.SettingNationalFlags = 1;
    o.SettingTournamentKits = 1;
    o.SettingPreviewLeague = 1;
    o.SettingPreviewCups = 1;
    o.SettingPreviewNational = 1;
    o.SettingPreviewTournaments = 1;
    o.SettingAutosaveSeasonEnd = 1;
    o.SettingAutosaveSeasonStart = 1;
    o.SettingAutosaveEachRound = 0;
}

namespace {

std::string NowText() {
    // The game's own format, not the machine's locale: the career file shows
    // this text beside its export time, which is written the same way.
    const QDateTime now = QDateTime::currentDateTime();
    // The seconds are always a colon and two digits. BuildNewGame relies on that when it cuts
    // three characters off to get the career's start text.
    char seconds[8];
    std::snprintf(seconds, sizeof seconds, ":%02d", now.time().second());
    return GameDateTimeText(now.date().year(), now.date().month(), now.date().day(), now.time().hour(), now.time().minute()) +
           seconds;
}

void CacheWorkingFiles() {
    auto& S = Game();
    CacheDataFile("data\\rozpis.tlv", "rozpis");
    CacheDataFile("update\\data\\evropa.tlv", "evropa");
    CacheDataFile("update\\data\\pohary.tlv", "pohary");
    for (int l = 1; l <= S.LeagueCount - 1; ++l) {
        const std::string c = S.Leagues[l].CountryCode;
        CacheDataFile("update\\ligy\\" + c + "rtymy.tlv", c + "rtymy");
        CacheDataFile("update\\ligy\\" + c + "pohar.tlv", c + "pohar");
    }
}

void LoadPictureCaches() {
    auto& S = Game();
    // File names are appended directly, so a configured KitsPath has to end with its separator.
    const std::string kits = KitsPath.empty() ? BelowProgramFolder("update\\dresy\\") : KitsPath;
    // A damaged kit archive costs its pictures, as it does when a game loads.
    LoadCrestArchiveIfWhole(kits + S.CurrentLeague.CountryCode.str() + "dresy", 23);
    for (int l = 1; l <= S.LeagueCount - 1; ++l) {
        const std::string key = S.Leagues[l].Key;
        // The archive is named by country, so only a league with '1' as the fourth character of
        // its key loads it, and the country's other leagues do not ask again. The length test
        // guards that index.
        if (key.size() >= 4 && key[3] == '1') LoadCrestArchiveIfWhole(kits + S.Leagues[l].CountryCode.str() + "dresy", 16);
    }
    LoadCrestArchiveIfWhole(kits + "jinedresy", 16);
    LoadNationalTeams();
    LoadScenarioCrests();
}

}  // namespace

NewGameResult BuildNewGame(const NewGameChoice& choice) {
    auto& S = Game();
    // Without a picked club the scratch slot would become the user's club.
    if (choice.clubIndex < 0 || choice.league < 1 || choice.league > S.LeagueCount ||
        choice.clubIndex >= S.Leagues[choice.league].TeamCount)
        return NewGameResult::NoClubSelected;

    // 1-2
    S.GameInProgress = true;
    S.GameStartedFlag = true;
    Randomize();
    SetCrashLocation("NOVA");
    // The busy screen stays up until the build ends, however it ends.
    BusyScope busy;
    // 3
    S.UpdateCode = CachedUpdateChecksum(ResolvePath("update"));
    // The guard is derived from the code, so the two must be set together.
    S.UpdateCodeGuard = UpdateCodeGuardOf(S.UpdateCode);
    // 4
    std::unique_ptr<ScenarioBody> scenario;
    // Opened early, so a scenario number without a file throws before any club is read. The
    // changes themselves wait until the clubs and the team cache exist.
    if (choice.scenario > 0) scenario = OpenScenarioForBuild(choice.scenario);
    // 5
    ReadHolders(false);
    // 6
    S.CurrentLeague = S.Leagues[choice.league];
    // 7
    S.NationalStadium.Name = NationalStadiumInfo(S.CurrentLeague.CountryCode, "n");
    S.NationalStadium.Capacity = StrToInt(NationalStadiumInfo(S.CurrentLeague.CountryCode, "k"));
    // 8
    ReadLeagueClubs();
    // 9
    if (!BuildTeamCache()) {
        ShowGameMessage("Chyba v update",
                        "V update se nachazeji tymy s duplikatnim identifikatorem. Nelze tak hru spustit.", {"OK"});
        // No game exists after the failure: clear the flags and the half-filled
        // cache so that a retry starts clean.
        S.GameInProgress = false;
        S.GameStartedFlag = false;
        S.TeamCache.clear();
        S.TeamCacheBuilt = false;
        return NewGameResult::DuplicateKeys;
    }
    // 10
    S.GameStartTime = NowText();
    // 11
    CacheWorkingFiles();
    // 12
    ReadLeagueFixtures();
    // 13
    SetUpLeagueClubs();
    // The clubs still stand in file order here, so the 0-based choice plus one is the user's slot.
    // From now on ShuffleLeagueClubs keeps it right.
    S.UserTeamSlot = choice.clubIndex + 1;
    // 14
    if (scenario) {
        // Runs after SetUpLeagueClubs, so a scenario's money figure is laid over the computed
        // economy, and after BuildTeamCache, because clubs outside the played league are changed
        // in the cache.
        ApplyScenarioBody(*scenario);
        scenario.reset();
    }
    // 15
    ShuffleLeagueClubs(choice.league, S.WorkTeam);
    // 16
    LoadPictureCaches();
    // 17
    S.TournamentHostA = 1;
    S.TournamentHostB = 1;
    ReadHolders(true);
    // 18
    SetUpNationalQualifying();
    // 19
    Randomize();
    ArrangeComputerFriendlies();
    S.FriendlyNumber = 1;
    S.Career.Season = 1;
    // 20
    Randomize();
    DrawNationalCup();
    // 21
    SetUpSuperCup();
    // 22
    InventFinalTables();
    PickNextEuropeanClubs();
    // 23
    S.Career.EuropeanLevel = 0;
    Randomize();
    DrawEuropeanCompetitions();
    // 24
    DrawEuropeanFinalStadiums();
    // 25
    RankExpectedPositions();
    S.Career.Season = 1;
    // 26
    {
        std::string now = NowText();
        // Cuts the ":SS" ending. The length test keeps the subtraction from wrapping round on a
        // shorter text.
        if (now.size() >= 3) now.resize(now.size() - 3);
        S.Career.StartText = now;
    }
    S.Career.PointsPercent = 0;
    // Clears what an earlier scenario game in the same run may have left; in a scenario game the
    // state loaded with the file stays.
    if (choice.scenario == 0) S.ScenarioState.Active = false;
    // 27
    SetStadiumLevels();
    // 28-30
    SetDefaultOptions();
    S.ScenarioNumber = 0;
    // Has to come after RankExpectedPositions and SetStadiumLevels, whose results decide the text.
    AnnounceBoardTargets();
    // 31: the screens hand over; the build's part of it (GameReady comes with
    // the busy screen's close).
    S.GameStartedFlag = false;
    SetCrashLocation("NORM");
    return NewGameResult::Built;
}

}  // namespace tlv
