#pragma once
// The career screen's logic: what one season of the career shows, and the
// export of the whole career to a career file. The screen (Tkarf) only puts
// these texts on screen; the export builds the career file's model from the
// game state and writes it through the shared career-file module.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "squad/careerfile.h"

namespace tlv {

// What the career screen needs of one season besides the career file's own
// season block: facts that the file does not carry.
struct CareerSeasonFacts {
    KarSeason season;           // the season as the career file holds it
    bool isNational = false;    // managed with the national team
    std::string countryCode;    // of the season's league (crest archive)
    std::array<bool, 4> finalPlayed{};  // finals with a stored result (capacity not 0)
    bool current = false;       // the running season
    int leagueRound = 0;        // LeagueRound (the next round to play)
    int userPosition = 0;       // the user's club's table position now
    int currentRounds = 0;      // rounds of a season of the league being played
};

// The texts and visibility of the career screen for one season.
struct CareerSeasonView {
    std::string team, league, seasonNumber, successText;
    int success = 0;
    bool national = false;
    std::string crestArchive, crestEntry;  // flag or crest picture
    std::array<std::string, 3> cups;
    std::array<std::array<std::string, 6>, 4> finals;  // rows 1..4, columns 0..5
    bool finalButton = false;  // the first final row has a first team
    bool played = false;       // table, chart, records and top lists shown
    bool chartShown = false;
    // Only a club season of a played season decides these; otherwise they
    // keep the visibility they had.
    bool decidesCupsAndFrame = false;
    bool cupsAndFrameShown = false;
    std::array<std::array<std::string, 3>, 5> records;
    std::array<std::array<std::string, 3>, 3> scorers, players, goalkeepers;
    std::vector<std::array<std::string, 4>> table;
    bool tableWide = false;
    int selectedRow = 0;  // 0: no row selected
    std::array<int, kKarRounds> positions{};
    int teamCount = 0, roundsAxis = 0;
};
CareerSeasonView BuildCareerSeasonView(const CareerSeasonFacts& facts, int seasonNumber);

// The main screen's texts that the career file records.
struct MainScreenTexts {
    int completenessPercent = 0;
    std::string nextRound, opponent, opponentStanding, seasonText;
};
// The main menu installs the function that reads its labels; without one the
// texts are empty.
void SetMainScreenTextsProvider(std::function<MainScreenTexts()> provider);
MainScreenTexts CurrentMainScreenTexts();

// The season completeness of the main screen's gauge: progress x 100 / max,
// rounded to the nearest integer, halves to even.
int CompletenessPercent(int progress, int maximum);

}  // namespace tlv
