/*
 * Owns the one state object of the running program and the accessors of its option and text
 * tables. Game() builds the object on first use and ResetGame() swaps in a new one, both through
 * the same hidden pointer. A reference taken from Game() therefore dangles once ResetGame() has
 * run and must be fetched again.
 */
#include "world/gamestate.h"

namespace tlv {

TGameOptions TGameOptions::NewGameDefaults() {
    TGameOptions o;
    o.SettingMatchAnimations = true;
    o.SettingCupKits = true;
    o.SettingLeagueKits = true;
    o.SettingNationalFlags = true;
    o.SettingTournamentKits = true;
    o.SettingOriginalScoreFont = false;
    o.SettingAutosaveSeasonEnd = true;
    o.SettingAutosaveSeasonStart = true;
    o.SettingAutosaveEachRound = false;
    o.SettingPreviewLeague = true;
    o.SettingPreviewCups = true;
    o.SettingPreviewTournaments = true;
    o.SettingPreviewNational = true;
    return o;
}

// The save goes by these numbers, so renumbering a case would put stored values into other
// options. The result is a reference, so one call serves reading and writing; 13 or -1 throws.
bool& TGameOptions::byIndex(int i) {
    switch (i) {
        case 0: return SettingMatchAnimations;
        case 1: return SettingCupKits;
        case 2: return SettingLeagueKits;
        case 3: return SettingNationalFlags;
        case 4: return SettingTournamentKits;
        case 5: return SettingOriginalScoreFont;
        case 6: return SettingAutosaveSeasonEnd;
        case 7: return SettingAutosaveSeasonStart;
        case 8: return SettingAutosaveEachRound;
        case 9: return SettingPreviewLeague;
        case 10: return SettingPreviewCups;
        case 11: return SettingPreviewTournaments;
        case 12: return SettingPreviewNational;
        default: throw RangeError("option " + std::to_string(i) + " outside 0..12");
    }
}

// The reference stays valid until its key is removed or the map is cleared; a later set() of the
// same key changes the text it shows.
const std::string& StringMap::get(const std::string& key) const {
    if (key.empty()) throw EmptyKey();
    auto it = m_.find(key);
    if (it == m_.end()) throw KeyNotFound(key);
    return it->second;
}

void StringMap::set(const std::string& key, const std::string& value) {
    if (key.empty()) throw EmptyKey();
    m_[key] = value;
}

// An absent key gives false here, where get() would throw.
bool StringMap::remove(const std::string& key) {
    if (key.empty()) throw EmptyKey();
    return m_.erase(key) != 0;
}

GameState::GameState() = default;

namespace {
std::unique_ptr<GameState>& StatePtr() {
    static std::unique_ptr<GameState> p;
    return p;
}
}  // namespace

GameState& Game() {
    auto& p = StatePtr();
    if (!p) p = std::make_unique<GameState>();
    return *p;
}

void ResetGame() {
    auto& p = StatePtr();
    p.reset();  // free the old tables before the new ones take their memory
    // If this construction throws, the pointer stays empty and the next Game() call builds the
    // state.
    p = std::make_unique<GameState>();
}

}  // namespace tlv
