/*
 * Gives the deal steps a common way to talk to the user and to look up clubs and players. While a
 * simulation mode is set, messages are dropped and questions answer themselves. A failed club
 * lookup comes back as false or null, so a step can give up on a deal without handling exceptions.
 * Players are found by their stored name alone.
 */
#include "business/dealtalk.h"

#include "dayengine/dayframe.h"
#include "platform/core/asker.h"
#include "platform/core/errors.h"
#include "world/gamestate.h"
#include "world/lookup.h"
#include "world/names_format.h"
#include "world/teamcache.h"

namespace tlv {

namespace {
// The assignment to the fixed text does the cutting.
std::string Cut255(const std::string& text) {
    FixedText<255> t;
    t = text;
    return t.str();
}
}  // namespace

void DealMessage(const std::string& title, const std::string& text) {
    if (Game().SimulationMode) return;
    ShowGameMessage(title, Cut255(text), {"OK"});
}

std::string DealQuestion(const std::string& title, const std::string& text, const std::vector<std::string>& buttons) {
    // The list must not be empty. With the buttons from WaitButtons the answer is "Ne".
    if (Game().SimulationMode) return buttons.back();
    return ShowGameMessage(title, Cut255(text), buttons);
}

std::vector<std::string> WaitButtons(int waitUsed) {
    if (waitUsed == 0) return {"Ano", "Počkat", "Ne"};
    return {"Ano", "Ne"};
}

int LeagueLevel(const std::string& key, int fallback) {
    auto& g = Game();
    const int idx = LeagueIndexByKey(key);
    if (idx >= 1 && idx < g.LeagueCount) return g.Leagues[idx].EconomyLevel;
    return fallback;
}

// Only the two lookup errors are turned into false; any other exception passes through to the
// caller.
bool TryGetTeam(const std::string& key, Ttym& out) {
    try {
        GetTeam(key, out);
        return true;
    } catch (const KeyNotFound&) {
        return false;
    } catch (const EmptyKey&) {
        return false;
    }
}

const Ttym* TryPeekTeam(const std::string& key, Ttym& scratch) {
    try {
        // The result may refer to scratch, so scratch has to live as long as the pointer is used.
        return &PeekTeam(key, scratch);
    } catch (const KeyNotFound&) {
        return nullptr;
    } catch (const EmptyKey&) {
        return nullptr;
    }
}

int SlotOf(const Ttym& club, const std::string& name) {
    // Free slots have empty names, so an empty name would otherwise match the first free slot.
    if (name.empty()) return 0;
    for (int s = 1; s <= 30; ++s)
        if (club.Players[s].Name.str() == name) return s;
    return 0;
}

bool HoldsNamesake(const Ttym& club, const std::string& name, int except) {
    if (name.empty()) return false;
    for (int s = 1; s <= 30; ++s)
        if (s != except && club.Players[s].Name.str() == name) return true;
    return false;
}

std::string NamesakeSentence(const Ttym& club, bool usersClub, const std::string& name) {
    const std::string full = PlayerFullName(name);
    return usersClub ? Fmt("Ve Vašem týmu už hraje hráč jménem %s.", {full})
                     : Fmt("V týmu %s už hraje hráč jménem %s.", {club.Name.str(), full});
}

std::string UserClubKey() {
    auto& g = Game();
    if (g.UserTeamSlot < 1 || g.UserTeamSlot > g.CurrentLeague.TeamCount) return {};
    return g.LeagueTeams[g.UserTeamSlot].Key.str();
}

int SeasonRounds() {
    const auto& l = Game().CurrentLeague;
    // 16 teams that meet twice give 15 * 2 = 30 rounds.
    return (int(l.TeamCount) - 1) * int(l.Meetings);
}

}  // namespace tlv
