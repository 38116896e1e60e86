/*
 * Supplies the game-specific part of crash reporting: the state fields attached to a report and
 * the texts shown to the player. The fields are read from the live game at the moment of the call,
 * and the stage code set by the season transition arrives through CrashLocation().
 */
#include "shell/crash.h"

#include "platform/core/text.h"
#include "world/gamestate.h"

namespace tlv {

bool GameErrorBoxActive = false;

namespace {
// The address of the game's forum, where players report errors.
constexpr const char* ForumAddress = "forum.talvora.example";
constexpr const char* ContactAddress = "chyby@talvora.example";
}  // namespace

std::vector<std::pair<std::string, std::string>> CrashReportFields() {
    const GameState& g = Game();
    std::string team;
    const int slot = g.UserTeamSlot;
    // A slot outside 0 to 25 would index past the teams while a report is being built; the field
    // "tym" then stays empty but is still sent.
    if (slot >= 0 && slot <= 25) team = g.LeagueTeams[slot].Name.str();
    return {
        {"navesti", CrashLocation()},
        {"sezona", std::to_string(int(g.Career.Season))},
        {"verze", ProgramVersion},
        {"update", g.RosterVersionLine.str()},
        {"liga", g.CurrentLeague.Key.str()},
        {"tym", team},
        {"kolo", std::to_string(int(g.SeasonDay))},
        {"tk", g.DayCode.str()},
        {"tpk", g.TomorrowCode.str()},
        {"scenar", g.ScenarioState.Name.str()},
    };
}

std::string crashtext::BoxText() {
    // Inserts the button's own caption constant, so the text and the button cannot drift apart.
    return std::string("Ve hře nastala chyba. Stiskněte prosím tlačítko \"") + SaveLog +
           "\", uložte chybový log a pošlete ho na adresu " + ContactAddress +
           " spolu se screenshotem této hlášky a posledními uloženými hrami.\n\n"
           "JEN DÍKY REPORTOVÁNÍ OD HRÁČŮ MŮŽEME CHYBY OPRAVOVAT";
}

std::string CrashInstructionText(const std::string& location) {
    const std::string code = location.empty() ? std::string("NORM") : location;
    std::string text = std::string("Prosíme, napište všechny informace o chybě na fórum ") + ForumAddress +
                       ". PŘIPOJTE: Podrobné okolnosti chyby, screenshot chybové hlášky (ještě jednou se zobrazí), kód \"" +
                       code + "\", poslední uloženou hru a oba autosavy. Díky!";
    // The code stands before the closing words, so an overlong text loses its ending first.
    return Utf8Left(text, 255);
}

}  // namespace tlv
