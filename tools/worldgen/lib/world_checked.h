#pragma once
// The generated world as the checker reads it back from the files: the league
// list with each league's information and clubs, and the nations.
#include <map>
#include <string>
#include <vector>

#include "world/records.h"
#include "worldgen/lib/worldgen.h"

namespace worldgen {

struct CheckedLeague {
    std::string listKey;       // the key as the league list gives it
    tlv::Tliga league;         // name, key, country code and the information file
    std::vector<tlv::Ttym> clubs;  // the team file's clubs
};

struct CheckedWorld {
    std::vector<CheckedLeague> leagues;
    std::map<std::string, std::string> nations;  // code -> name (narodni.tlv)
};

// The eleven as the game's squad filler picks it: the best goalkeeper and the
// ten best outfield players by FS + TS. `strength` is their sum div 22, as
// the game rates a club; `keeper` and `outfield` the goalkeeper's and the
// outfield players' mean (FS + TS) / 2.
struct ElevenLevel {
    int strength = 0;
    double keeper = 0, outfield = 0;
};
ElevenLevel LevelOfEleven(const tlv::Ttym& club);

// Reads the leagues, their files and the nations of a generated tree, once
// per check (the context keeps them); the file layer's errors fail the rule
// that asked.
const CheckedWorld& ReadCheckedWorld(const CheckContext& ctx);

}  // namespace worldgen
