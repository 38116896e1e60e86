#pragma once
// The national teams' squads: the candidates of a nationality gathered from
// the clubs of every league, the squad drawn from them by the squad template
// ("data\repsest.tlv"), the nomination of any country's squad and its place in
// the team cache under "repre-" + code.
#include <string>
#include <vector>

#include "world/records.h"

namespace tlv {

// The squad template: the position code 1..4 (B, O, Z, U) of squad places
// 1..25. IoError when the file is missing, ConvertError on a non-number.
std::vector<int> ReadNationalSquadTemplate();

// Clears entries 1..15 of the four candidate lists.
void ClearNationalCandidates();
// Fills NationalCandidates with the best uninjured players of the nationality
// of every club of every league (equal scores keep the order they were met).
void GatherNationalCandidates(const std::string& country);
// Draws a filled entry among the first 3 / 8 / 9 / 5 of list `position` as the
// game draws it (again until the entry is filled, bounded), then the best of
// the rest of the list; 0 when the list is empty. The caller clears it.
int DrawNationalCandidate(int position);

// "X", "X a Y", "X, Y a Z": the next name joined to a list of the user's
// called-up players, at most 255 characters.
void AppendCalledUpName(std::string& list, const std::string& storedName);

// A player of the position for a place no candidate fills, of the country and
// about the level of the squad drawn so far.
Thrac GeneratedNationalPlayer(const Ttym& squad, const std::string& country, const std::string& position);

// Builds the 25-man squad of the country from club players of every league.
void NominateNationalSquad(const std::string& country, Ttym& squad);

// Fills every empty place 1..25 of a national side with a generated player
// of the position the squad template gives the place.
void FillEmptyNationalPlaces(Ttym& side, const std::string& country);

// A side of a nation from "update\data\narodni.tlv": eleven of the four
// strengths and a bench three weaker, aged 22..34. GameError "Zeme %s neni v
// narodnich tymech" when the file has no record of the code.
Ttym GeneratedNationalSide(const std::string& code);

// The cached squad "repre-" + code (read in "repr" mode); a squad nobody
// stored yet is nominated and stored first.
Ttym CachedNationalSquad(const std::string& code);

// Stores the squad in the team cache under "repre-" + its key, replacing an
// earlier one; part of the running day's undo.
void StoreNationalSquad(const Ttym& squad);

}  // namespace tlv
