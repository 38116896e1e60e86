// The season transition driver: the one operation that turns a finished
// season into the next. It runs every stage in its order under the busy
// screen; should any stage fail, the game is read back from the image taken
// before the first step, so a retried Continue starts from the untouched
// season end.
#include <cmath>

#include "platform/core/asker.h"
#include "platform/core/crash.h"
#include "platform/core/errors.h"
#include "platform/core/random.h"
#include "season/newseason.h"
#include "season/seasonend.h"
#include "world/busy.h"
#include "world/gamestate.h"
#include "world/lookup.h"
#include "world/names_format.h"
#include "world/rules.h"
#include "world/savegame.h"

namespace tlv {

namespace {

// One text shared by the whole run: SetSeasonStage writes it, the catch block of
// RunSeasonTransition reads it to name the failed stage, and a started run empties it whether it
// succeeds or fails.
std::string& StageText() {
    static std::string s;
    return s;
}

// The low 32 bits of a product, as the game's Integer arithmetic keeps them.
int32_t Int32Of(long long v) { return int32_t(uint32_t(uint64_t(v))); }

// A set drops the earlier delta because the new value already replaces it: set 900, then add 50,
// leaves base 900 and delta 50. A key first seen by an add starts from base 0, so its base says
// nothing about the club's real money.
void Book(const std::string& key, bool set, int64_t amount) {
    auto& ledger = LastSeasonReport().ledger;
    auto it = ledger.find(key);
    if (it == ledger.end()) it = ledger.emplace(key, SeasonLedgerEntry{}).first;
    if (set) {
        it->second.set = true;
        it->second.base = amount;
        it->second.delta = 0;
    } else {
        it->second.delta += amount;
    }
}

// Steps 2 to 9: the computer clubs' budgets, European income, the stadium
// funds back to the accounts, the season counters.
void SettleClubMoney() {
    auto& g = Game();
    Tliga& L = g.CurrentLeague;
    const int T = L.TeamCount;
    SetSeasonStage("KS_PENIZE");
    // Restarts each club's entry at its present money before anything changes, so the later
    // bookings count from there.
    for (int s = 1; s <= T; ++s) {
        const Ttym& t = g.LeagueTeams[s];
        LastSeasonReport().ledger[t.Key.str()] = SeasonLedgerEntry{false, t.Money, 0};
    }
    for (int s = 1; s <= T; ++s) {
        // The user's club keeps the money it earned and receives only the two additions below.
        if (s == g.UserTeamSlot) continue;
        Ttym& t = g.LeagueTeams[s];
        if (L.BudgetRatioNum == 0 || L.BudgetRatioDen == 0) {
            L.BudgetRatioNum = 1;
            L.BudgetRatioDen = 1;
        }
        // This replaces the money at economy levels 1 to 3, so it must precede the European income
        // and the stadium funds, which it would otherwise wipe out.
        t.Money = ComputerClubBudget(ClubStrength(t), L.BudgetRatioNum, L.BudgetRatioDen, L.EconomyLevel, t.Money);
        Book(t.Key.str(), true, t.Money);
    }
    SetSeasonStage("KS_EVROPA");
    for (int s = 1; s <= T; ++s) {
        Ttym& t = g.LeagueTeams[s];
        t.Money += t.EuropeanIncome;
        Book(t.Key.str(), false, t.EuropeanIncome);
    }
    const Ttym& user = g.LeagueTeams[g.UserTeamSlot];
    if (user.EuropeanIncome > 0 && !g.SimulationMode)
        ShowGameMessage("Peníze",
                        "Příjem za zápasy v evropských pohárech činí " + FormatThousands(std::to_string(user.EuropeanIncome)) + "€.",
                        {"OK"});
    SetSeasonStage("KS_STADION");
    for (int s = 1; s <= T; ++s) {
        Ttym& t = g.LeagueTeams[s];
        const int refund = LeagueMoneyScale(t.StadiumFund);
        t.Money += refund;
        Book(t.Key.str(), false, refund);
    }
    if (user.StadiumFund > 0 && !g.SimulationMode)
        ShowGameMessage("Peníze na stadion",
                        "Na přelomu sezóny se Vaše peníze, určené pro stavbu stadionu, přesouvají zpět na vaše konto.",
                        {"OK"});
    SetSeasonStage("KS_SEZONA");
    // The counters advance before ProcessSeasonEnd, so the season-end stages already see the new
    // season's number and year.
    g.Career.Season = int(g.Career.Season) + 1;
    g.Career.SeasonYear += 1;
    Randomize();
}

void RunStages() {
    auto& g = Game();
    g.TeamScreenMode = "uloz";
    SetSeasonStage("KS_ULOZ");
    Autosave(AutosaveSeasonEnd, g.GameOptions.SettingAutosaveSeasonEnd);
    g.TeamScreenMode = "";
    {
        BusyScope busy;
        SetBusyProgress(1);
        SettleClubMoney();
        SetSeasonStage("00%");
        SetBusyProgress(2);
        ProcessSeasonEnd();
        SetSeasonStage("4%");
        ResetSeasonSchedules();
        // What the season end booked stands before the new season's set-up.
        auto& report = LastSeasonReport();
        // Taken after promotion and relegation, so the keys are those of the clubs that will play
        // the new season.
        report.moneyBeforeNewSeason.clear();
        for (int s = 1; s <= g.CurrentLeague.TeamCount; ++s)
            report.moneyBeforeNewSeason[g.LeagueTeams[s].Key.str()] = g.LeagueTeams[s].Money;
        SetSeasonStage("5%");
        SetUpNewSeason();
        // The computer squads are arranged under the set-up's last code, "20%".
        ArrangeAiSquads();
        SetSeasonStage("21%");
        SetBusyProgress(100);
        if (SeasonServices().prepareMainMenu) SeasonServices().prepareMainMenu();
    }
    g.TeamScreenMode = "uloz";
    SetSeasonStage("KS_ULOZ2");
    Autosave(AutosaveSeasonStart, g.GameOptions.SettingAutosaveSeasonStart);
    g.TeamScreenMode = "";
}

}  // namespace

const std::string& SeasonStage() { return StageText(); }

void SetSeasonStage(const std::string& stage) {
    StageText() = stage;
    SetCrashLocation(stage);
    const std::string& fail = SeasonRunOptions().failAtStage;
    if (!fail.empty() && fail == stage) throw GameError("Přerušeno ve fázi " + stage);
}

void BookMoneySet(const std::string& key, int64_t value) { Book(key, true, value); }
void BookMoneyAdd(const std::string& key, int64_t amount) { Book(key, false, amount); }

SeasonOptions& SeasonRunOptions() {
    static SeasonOptions o;
    return o;
}

// Only levels 1 to 3 have a formula; any other level returns the money unchanged. A zero on either
// side of the ratio counts as 1:1, which avoids dividing by zero.
int64_t ComputerClubBudget(int r, int ratioNum, int ratioDen, int economyLevel, int64_t money) {
    if (ratioNum == 0 || ratioDen == 0) ratioNum = ratioDen = 1;
    const double q = double(ratioNum) / double(ratioDen);
    switch (economyLevel) {
        case 1: {
            // The product is cut to 32 bits before the floating-point part. It fits up to r = 127;
            // 128 gives 2,147,483,648 and wraps negative. With r = 80 and ratio 1:1 the part is
            // 327,680,000 and the budget about 196.6 million.
            const int32_t part = Int32Of(8LL * r * r * r * r);
            return int64_t(std::trunc(double(part) * 0.8 * 3.0 * q / 4.0));
        }
        case 2: {
            // Zero at r = 20 and negative below it. The quotient is truncated before the integer
            // division by 55: r = 60 at 1:1 gives 360,000,000, then 90,000,000, then 1,636,363.
            const int32_t part = Int32Of(3LL * (3000000LL * r - 60000000LL));
            return int64_t(std::trunc(q * double(part) / 4.0)) / 55;
        }
        case 3: {
            // With r = 60 at 1:1 the part is 129,600,000, a quarter is 32,400,000, and the result
            // 589,090.
            const int32_t part = Int32Of(36000LL * r * r);
            return int64_t(std::trunc(q * double(part) / 4.0)) / 55;
        }
        default: return money;
    }
}

void RunSeasonTransition() {
    auto& g = Game();
    // Both refusals come before the report is cleared or any stage runs, so a rejected call leaves
    // the last report and the game as they were.
    if (g.TomorrowCode.str() != "k")
        throw GameError("Přechod sezóny je možný jen na konci sezóny (zítra \"k\", je \"" + g.TomorrowCode.str() + "\")");
    if (int(g.Career.Season) >= kMaxSeasons)
        throw GameError("Kariéra končí " + std::to_string(kMaxSeasons) + ". sezónou: další sezóna není");
    LastSeasonReport().clear();
    // The image must exist before RunStages, whose first steps already change the game; the catch
    // block restores from it.
    const std::string image = BuildSaveImage();
    const bool simulation = g.SimulationMode;
    try {
        RunStages();
    } catch (const std::exception& e) {
        // The new season's set-up writes its own codes to the crash location.
        std::string stage = StageText();
        // The crash location holds only the first 10 characters, hence the shortened comparison. A
        // difference means a later code was written there directly: text "5%" with location "20%"
        // reports "20%".
        if (CrashLocation() != stage.substr(0, 10)) stage = CrashLocation();
        const std::string what = e.what();
        ReadSaveImage(image, false);
        g.SimulationMode = simulation;
        g.GameReady = true;
        SetCrashLocation(stage);
        StageText().clear();
        throw GameError(what + " (přechod sezóny, fáze " + stage + ")");
    }
    // Outside a run the crash location reads "NORM" while SeasonStage() is empty.
    SetSeasonStage("NORM");
    StageText().clear();
}

}  // namespace tlv
