#pragma once
// National-team and European helpers: the national stadium of a country, the
// zones and the draw partner of the World Cup qualification, the rows and the
// outcome of the qualification groups, nationality names, nation strength,
// the national teams' names, kits and flags for the screens, a scenario's own
// crests, and the list of European countries.
//
// Files (scrambled, header and count line first):
//   "update\data\narstad.tlv"  3-line records: code, stadium name, capacity
//   "update\repre\mskont.tlv"  one zone name per line
//   "update\repre\loskval.tlv" per matchday three pairs of bytes (home row, away row)
//   "update\data\narodni.tlv"  6-line records: code, name, four strength figures
//   "update\data\oet.tlv"      one European country code per line
#include <string>

namespace tlv {

// kind "n": the stadium name (default "Národní stadion"); any other kind: the
// capacity text (default "30000"). The last record of the country wins.
std::string NationalStadiumInfo(const std::string& countryCode, const std::string& kind);
// The n-th zone name; for n < 1 `fallback` (the caller's text) comes back unread.
std::string WorldCupZoneName(int n, const std::string& fallback = {});
// The row paired with row 6 on matchday r (0 when row 6 plays in none of the pairs read).
int QualifyingDrawPartner(int matchday);
// The last row 1..6 of the qualifying group whose code equals, 0 when none.
int EuroGroupRow(int group, const std::string& countryCode);
// NationalityName of the code; raises "Zeme " + code + " neni v narodnich tymech" when it has none.
std::string NationalityNameOrFail(const std::string& code);
// As above; when not required an unknown code comes back as itself.
std::string NationalityNameOrCode(const std::string& code, bool required);
// The country's name from "update\data\narodni.tlv"; "" when absent.
std::string CountryNameOfCode(const std::string& code);
// The average of the four strength figures of the country's record, a real number.
double NationStrength(const std::string& countryCode);
// Registers every national team's name (TeamNamesByKey[lower code]) and kit
// (TeamKitsByName[name] = code + ";dresyrepre", the same "key;archive" form as
// the clubs'), then loads the flags (height 19) and national kits (16) into the
// crest cache.
void LoadNationalTeams();
// The running scenario's own crests, "update\scenare\grafika\" + id + "_s_*.png", at 16 and 23.
void LoadScenarioCrests();
// The code is one of the lines of "update\data\oet.tlv".
bool IsOetCountry(const std::string& countryCode);
// Ranks a qualifying group's rows in place: points, then goal difference,
// then goals for; equal rows keep their order.
void RankQualifyingGroup(int group);
// The national team qualifies from the running qualification ("ks" 16 groups,
// "ke" 8): first two of a group of six, the winner of any other group, or the
// holder or host of the tournament. Sorts the group tables in place.
bool TeamQualifiesFromEuroGroups(const std::string& countryCode);

}  // namespace tlv
