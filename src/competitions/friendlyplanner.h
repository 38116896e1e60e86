#pragma once
// The national team's friendlies planner (Treppratf): ten lists offering
// every nation of "update\data\narodni.tlv" but the user's own; the plan is
// accepted when all ten are chosen and no nation twice, and the ten codes go
// to NationalFriendlyOpponents for the season transition.
#include <array>
#include <string>
#include <vector>

namespace tlv {

inline constexpr const char* kPlannerTitle = "Reprezentační přáteláky";

struct FriendlyPlanner {
    // NationStrengths: entry 0 the empty choice, entry i the nation of item i
    // of every list; `names` the items' texts.
    std::vector<std::string> NationStrengths;
    std::vector<std::string> names;
};

// Reads every record of the nationalities file (the file layer's error when
// it is missing or damaged; nothing is changed then).
FriendlyPlanner LoadFriendlyPlanner();

// The continue button with the lists' chosen items (0 = empty). Each list in
// order writes its code into NationalFriendlyOpponents; the first empty list
// or repeated nation stops with its message (shown through the message box)
// and false, the codes written before it staying written.
bool AcceptFriendlyPlan(const FriendlyPlanner& planner, const std::array<int, 10>& chosen);

}  // namespace tlv
