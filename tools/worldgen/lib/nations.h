#pragma once
// The nations of the generated world and their name lists. The nations step
// fills WorldNations; later steps (leagues, clubs, national teams) read it
// through ctx.data<WorldNations>() and name their players with RandomPlayerName.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "worldgen/lib/worldgen.h"

namespace worldgen {

struct NationInfo {
    std::string code;      // three upper-case letters
    std::string name;      // the country's name in the game's language
    bool european = false; // a member of the European federation
    int strength[4] = {};  // goalkeeper, defenders, midfielders, forwards: 4..50
    std::string family;    // the naming family its name list is drawn from
};

struct NameList {
    std::vector<std::string> firstNames;
    std::vector<std::string> surnames;
};

struct WorldNations {
    std::vector<NationInfo> nations;        // in file order
    std::map<std::string, NameList> lists;  // by lower-case nation key, "jine" included
    std::set<std::string> usedNames;        // the stored names RandomPlayerName gave
    const NationInfo* find(const std::string& code) const;
};

// The fixed table the nations step starts from (code, name, European, family,
// strength tier 1..5).
struct NationSeed {
    const char* code;
    const char* name;
    bool european;
    const char* family;
    int tier;
};
const std::vector<NationSeed>& NationTable();
// The first names and surnames of a naming family: its common names first,
// then the names its grammar grows from them (family_names.cpp).
NameList FamilyPool(const std::string& family);
// The common names grown into the family's whole pool.
NameList GrowFamily(const std::string& family, const NameList& common);
// The words of a text split on '|' (empty words dropped).
std::vector<std::string> SplitWords(const char* words);
// Families of the fallback list "jine".
const std::vector<std::string>& FallbackFamilies();

// A stored player name "First ,Surname" for a nation from its generated list
// (the "jine" list when it has none), drawn from the caller's engine; a name
// it gave before is drawn again.
std::string RandomPlayerName(Context& ctx, const std::string& code);

}  // namespace worldgen
