#pragma once
// The generated football world: countries, their leagues, clubs and players,
// the clubs outside the leagues ("jine"), the European clubs of countries
// without a league ("evropa"), the European places per country ("pohary") and
// the national cups. The league step (order 300) fills GenWorld; the steps
// after it write the files from it, and other areas' steps read it through
// ctx.data<GenWorld>().
#include <cstdint>
#include <string>
#include <vector>

namespace worldgen {

struct GenPlayer {
    std::string name;         // stored form "First ,Surname"
    std::string position;     // "B", "O", "Z", "U"
    std::string nationality;  // nation code
    int age = 0;
    int fs = 0;
    int ts = 0;
};

struct GenClub {
    std::string key;        // unique world-wide, lower case, at most 16 characters
    std::string name;       // full name, at most 36 characters
    std::string shortName;  // at most 25 characters
    std::string town;
    std::string stadium;
    int capacity = 0;
    std::string country;    // country code
    int level = 1;          // division 1..3 of a league club; price level of a "jine" club
    uint32_t colour1 = 0;   // kit and crest colours, 0xRRGGBB
    uint32_t colour2 = 0;
    std::vector<GenPlayer> players;
    // (sum of FS + TS of the best eleven) div 22, as the game rates a club.
    int strength() const;
};

struct GenLeague {
    std::string key;          // country code + division digit; "jine" for the other teams
    std::string name;
    std::string country;      // country code ("" for "jine")
    std::string countryName;
    std::string cupName;
    std::string upper, lower; // keys of the leagues above and below
    int division = 1;         // 1 = top
    int economy = 1;          // money class 1..3
    int promoted = 0;
    int relegated = 0;
    int meetings = 2;
    int budgetNum = 1, budgetDen = 1;
    std::string credit;       // credit line of the league list
    std::vector<GenClub> clubs;
};

// A country of the world as the league step knows it.
struct GenCountry {
    std::string code;
    std::string name;       // country (national team) name
    bool european = true;
    bool hasLeague = false;
    int divisions = 0;
};

// One record of "pohary": European places at stages 5, 4, 3, 2, 1.
struct GenCupPlaces {
    std::string country;  // "SAC" for the title holders (always last)
    int cl[5] = {0, 0, 0, 0, 0};
    int el[5] = {0, 0, 0, 0, 0};
};

// A generated club of "evropa" or of a country's "rtymy" list.
struct GenListClub {
    std::string country;
    std::string name;
    int level = 0;  // rtymy only
    int gk = 0, df = 0, mf = 0, fw = 0;
};

// A country's national cup plan ("pohar"): three stages of blocks.
struct GenCupBlock {
    std::string source;  // a league key or a cached list ("czertymy")
    int count = 0;
};
struct GenCupStage {
    int clubs = 0;
    std::vector<GenCupBlock> blocks;
};
struct GenNationalCup {
    std::string country;
    GenCupStage stages[3];  // preliminary, first main, second main
};

// The lowest FS (fs) or TS a generated player of that position starts with,
// so that the losses of the seasons he plays never take a skill below 1.
int CareerSkillFloor(const std::string& position, bool fs);

struct GenWorld {
    std::vector<GenCountry> countries;
    std::vector<GenLeague> leagues;  // in list order; "jine" last
    std::vector<GenCupPlaces> pohary;
    std::vector<GenListClub> evropa;
    std::vector<GenListClub> rtymy;  // every country's further clubs
    std::vector<GenNationalCup> cups;

    const GenCountry* country(const std::string& code) const;
    const GenLeague* league(const std::string& key) const;
    // Every club of every league, "jine" included, in list order.
    std::vector<const GenClub*> allClubs() const;
};

}  // namespace worldgen
