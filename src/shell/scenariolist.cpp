/*
 * Lists the scenario files for selection and checks before play that what a scenario names can be
 * found. The list reads only the first lines of each file and compares the identifier with the
 * list that the goal rules write on completion. The check walks a loaded scenario from its header
 * through club changes and transfers to player edits, collecting missing names in one result. That
 * order matters, because the edits rely on the transfers noted before them. The refusal functions
 * turn the result into messages.
 */
#include "shell/scenariolist.h"

#include <QFileInfo>
#include <set>
#include <tuple>

#include "platform/core/asker.h"
#include "platform/core/errors.h"
#include "platform/core/text.h"
#include "shell/scenariogoals.h"
#include "world/lookup.h"
#include "world/scenario.h"
#include "world/scrambled.h"
#include "world/teamcache.h"

namespace tlv {

namespace {

bool LeagueKnown(const std::string& league) { return LeagueIndexByKey(league) > 0; }
bool ClubKnown(const std::string& league, const std::string& club) { return TeamEntryInLeague(league, club) > 0; }

// Whether the league's team file holds the player at that club.
bool PlayerInTeamFile(const std::string& league, const std::string& club, const std::string& player) {
    try {
        const Ttym team = LoadTeamFromFile("update\\tymy\\" + league + "tymy.tlv", club);
        return FindPlayerSlot(team, player) != 0;
    } catch (const GameError&) {
        return false;  // the file or the club in it is missing
    }
}

}  // namespace

std::vector<ScenarioListEntry> ListScenarios() {
    std::vector<std::string> completed;
    try {
        completed = ReadCompletedScenarios(CompletedScenariosPath());
    } catch (const GameError&) {
        // A damaged completed list ticks nothing.
    }
    std::vector<ScenarioListEntry> out;
    for (const std::string& path : ListScenarioFiles()) {
        ScenarioListEntry e;
        e.path = path;
        try {
            ScrambledFileReader f(path);
            // The lines are read strictly in order; the first is passed over to reach the name and
            // the identifier.
            f.ReadLine();
            e.name = f.ReadLine();
            // The identifier is shortened before it is compared, so a longer one gets its tick
            // only if the completed list holds the shortened form.
            e.id = Utf8Left(f.ReadLine(), 20);
        } catch (const GameError&) {
            // This also replaces a name already read when the third line fails. The identifier is
            // then still empty, and the test below keeps such an entry from being ticked.
            e.name = QFileInfo(QString::fromStdString(path)).fileName().toStdString();
        }
        for (const auto& id : completed)
            if (!e.id.empty() && id == e.id) e.completed = true;
        out.push_back(std::move(e));
    }
    return out;
}

std::string ScenarioPlayCheck::MissingText() const {
    std::string text;
    for (const auto& m : missing) {
        if (!text.empty()) text += ", ";
        text += "\"" + m + "\"";
    }
    return text;
}

ScenarioPlayCheck CheckScenarioPlayable(const ScenarioFile& s) {
    ScenarioPlayCheck c;
    // Goes through one place so that ok is false exactly when something has been listed as
    // missing.
    auto miss = [&c](const std::string& what) {
        c.missing.push_back(what);
        c.ok = false;
    };
    // The header's league and club.
    if (ScenarioValueGiven(s.leagueKey) && !LeagueKnown(s.leagueKey)) miss(s.leagueKey);
    if (ScenarioValueGiven(s.clubKey) && !ClubKnown(s.leagueKey, s.clubKey)) miss(s.leagueKey + "/" + s.clubKey);
    // A club named by a record: its league first, then the club in it.
    auto club = [&](const std::string& league, const std::string& key, bool keyAlone) {
        // Once anything is missing, later records are no longer looked up here. An unknown league
        // is therefore reported alone, without its club, whereas the header checks above can
        // report both.
        if (c.ok && !LeagueKnown(league)) miss(league);
        if (c.ok && !ClubKnown(league, key)) miss(keyAlone ? key : league + "/" + key);
    };
    for (const auto& ch : s.clubChanges) club(ch.leagueKey, ch.clubKey, false);
    // Players moved by transfers, so that a later edit at the new club finds them.
    std::set<std::tuple<std::string, std::string, std::string>> moved;
    for (const auto& t : s.transfers) {
        club(t.fromLeague, t.fromClub, false);
        // The destination is checked only where one is given, and even after an earlier miss.
        if (ScenarioValueGiven(t.toLeague) && !LeagueKnown(t.toLeague)) miss(t.toLeague);
        if (ScenarioValueGiven(t.toClub) && !ClubKnown(t.toLeague, t.toClub)) miss(t.toLeague + "/" + t.toClub);
        if (c.ok && !PlayerInTeamFile(t.fromLeague, t.fromClub, t.player)) miss(t.player);
        if (c.ok) moved.emplace(t.toLeague, t.toClub, t.player);
    }
    for (const auto& p : s.playerEdits) {
        club(p.leagueKey, p.clubKey, true);
        // The mode is compared without regard to case. Edits in any other mode need only their
        // club to exist.
        if (!c.ok || AnsiUpper(p.mode) != "Z") continue;
        // The name before ";" names the player; the part after it renames him.
        const std::string name = p.nameLine.substr(0, p.nameLine.find(';'));
        // If a transfer takes a player from X to Y, the file of Y does not list him, but the note
        // in moved lets an edit at Y pass.
        if (!PlayerInTeamFile(p.leagueKey, p.clubKey, name) && !moved.count({p.leagueKey, p.clubKey, name}))
            miss(p.nameLine);
    }
    return c;
}

std::vector<std::string> ScenarioRefusalTexts(const ScenarioPlayCheck& c) {
    return {"Tento scénář je bohužel nekompatabilní se současnými soupiskami ve hře, není proto možné jej hrát.",
            "Objekt nenalezen: " + c.MissingText()};
}

void ShowScenarioRefusal(const ScenarioPlayCheck& c) {
    // Each text gets its own box, the general refusal first and the missing objects second.
    for (const auto& text : ScenarioRefusalTexts(c)) ShowGameMessage("Nekompatabilita", text, {"OK"});
}

}  // namespace tlv
