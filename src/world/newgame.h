#pragma once
// The new-game build: from the chosen league and club (and an optional
// scenario) it reads the game's data files and fills every table of the world
// for season 1, draws all competitions, announces the draws and the board's
// targets and sets the default options. It is a plain function: the chooser's
// OK action calls it, and so do the tests and `talvora-dev newgame`.
#include <string>

#include "world/records.h"

namespace tlv {

struct NewGameChoice {
    int league = 0;     // index in Leagues of the chosen league (SelectedLeague)
    int clubIndex = -1; // 0-based position of the club in the league's team file (the chooser's ItemIndex)
    int scenario = 0;   // 0 = normal game, n = the n-th "*.sce" of update\scenare\ by file name
};

enum class NewGameResult {
    Built,          // the world of season 1 stands; hand over to the main menu
    NoClubSelected, // nothing happened: no club was picked
    DuplicateKeys,  // the update holds two clubs of one key; no game exists
};

// Runs the whole build. Messages go to the news lines (the message box when
// they are full); data-file errors propagate as exceptions.
NewGameResult BuildNewGame(const NewGameChoice& choice);

// A club's strength: (sum of FS + TS over squad slots 1..11) div 22.
int StrengthOfEleven(const Ttym& team);

// Queues a message of the build; when the news lines are full it is shown in
// the message box with the given title and one button "OK".
void AnnounceBuildMessage(const std::string& title, const std::string& text);

// The board's target text for the user's club (without the final full stop).
std::string BoardTargetText(const Ttym& club, const Tliga& league);
// Tells the user the board's targets for his club ("Požadavky vedení: ...");
// nothing while he manages the national team.
void AnnounceBoardTargets();

// The steps of the build that other Parts of the build call in order; exposed
// for the tests.
void ReadLeagueClubs();              // league team file into LeagueTeams, starting values
void SetUpLeagueClubs();             // play style, attacking, economy
// Gives the clubs of the played league (Leagues index `league`) a random order
// of slots, the league's team list alike; UserTeamSlot follows the user's
// club and slot 0 ends as a copy of `scratch`.
void ShuffleLeagueClubs(int league, const Ttym& scratch);
// The pitch and equipment levels a new game gives a club of a league of
// that economy level from its eleven's mean FS (pitch) and mean TS
// (equipment); `old` where the tables give none.
int StartingPitchLevel(int economyLevel, int meanFs, int old);
int StartingEquipmentLevel(int economyLevel, int meanTs, int old);
void SetStadiumLevels();
void RankExpectedPositions();
void SetDefaultOptions();

}  // namespace tlv
