#include "worldgen/lib/names_rules.h"


#include <filesystem>

#include "platform/core/text.h"
#include "world/names.h"
#include "world/names_format.h"
#include "worldgen/lib/world_checked.h"

namespace worldgen {

NamesakeCount CountNamesakes(const std::vector<const tlv::Ttym*>& clubs) {
    NamesakeCount n;
    std::map<std::string, int> world;                          // full name -> players
    std::map<std::pair<std::string, std::string>, int> nation;  // (nation, full name) -> players
    for (const tlv::Ttym* c : clubs)
        for (int s = 1; s <= c->playerCount(); ++s) {
            const tlv::Thrac& p = c->Players[s];
            const std::string full = tlv::PlayerFullName(p.Name.str());
            ++world[full];
            ++nation[{p.Nationality.str(), full}];
            ++n.byNation[p.Nationality.str()];
            ++n.players;
        }
    for (const auto& [name, count] : world)
        if (count > 1) {
            n.sharing += count;
            ++n.names;
        }
    for (const auto& [key, count] : nation)
        if (count > 1) {
            n.sharingInNation += count;
            n.inNation.push_back(key.first + " " + key.second);
        }
    return n;
}

}  // namespace worldgen

namespace worldgen {
namespace {

// A new world: no two players of one nation share a full name, and hardly
// any two of the whole world.
constexpr double kWorldNamesakesPerThousand = 2.0;
// A nation's list against the players its clubs hold: a career replaces
// them all with youth players drawn from the list, first name and surname
// apart, so the namesakes among n living players come to about
// n / (first names x surnames) of them.
constexpr double kFullNamesPerPlayer = 150.0;

void CheckNamesakes(CheckContext& ctx) {
    const CheckedWorld& w = ReadCheckedWorld(ctx);
    std::vector<const tlv::Ttym*> clubs;
    for (const auto& l : w.leagues)
        for (const auto& c : l.clubs) clubs.push_back(&c);
    const NamesakeCount n = CountNamesakes(clubs);
    std::size_t shown = 0;
    for (const std::string& name : n.inNation)
        if (shown++ < 5) ctx.fail("two players of one nation named " + name);
    if (n.inNation.size() > 5) ctx.fail(std::to_string(n.inNation.size()) + " full names shared within a nation");
    if (n.perThousand() > kWorldNamesakesPerThousand)
        ctx.fail(std::to_string(n.sharing) + " of " + std::to_string(n.players) + " players share their full name");
}

void CheckListRoom(CheckContext& ctx) {
    const CheckedWorld& w = ReadCheckedWorld(ctx);
    std::map<std::string, int> players;  // lower-case club country -> players
    for (const auto& l : w.leagues)
        for (const auto& c : l.clubs) players[tlv::AnsiLower(c.CountryCode.str())] += c.playerCount();
    for (const auto& [code, count] : players) {
        std::string key = code;
        if (!std::filesystem::exists(ctx.path("update\\jmena\\" + key + "jmena.tlv"))) key = "jine";
        const tlv::TJmena list(ctx.path("update\\jmena\\" + key + "jmena.tlv"));
        const double names = double(list.FirstNames.size()) * double(list.Surnames.size());
        if (names < kFullNamesPerPlayer * count)
            ctx.fail(key + "jmena.tlv: " + std::to_string(list.FirstNames.size()) + " first names and " +
                     std::to_string(list.Surnames.size()) + " surnames for the " + std::to_string(count) +
                     " players of " + tlv::AnsiUpper(code) + "'s clubs");
    }
}

Rule namesakesRule("names: full names apart", &CheckNamesakes);
Rule roomRule("names: lists for a career's youth", &CheckListRoom);

}  // namespace
}  // namespace worldgen
