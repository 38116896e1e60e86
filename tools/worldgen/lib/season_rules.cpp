// Checker rules of what the season change relies on in the world: the
// promotion places agree between neighbouring divisions and fit the exchange
// buffers, every league has another league of its class for the job offers,
// clubs are found by name without mixing a full name with a short one, and a
// youth player's stored name fits the deal lists.
#include <filesystem>
#include <map>
#include <set>

#include "platform/core/text.h"
#include "world/names.h"
#include "worldgen/lib/common.h"
#include "worldgen/lib/world_checked.h"

namespace worldgen {
namespace {

// At most this many clubs change places between two divisions.
constexpr int kMaxExchange = 4;
// The deal lists keep a player's stored name in 60 characters; a youth
// player's is a list name and "*" with the season (at most 40).
constexpr int kDealNameLength = 60;
constexpr int kYouthSuffixLength = 3;  // "*40"

const tlv::Tliga* FindLeague(const CheckedWorld& w, const std::string& key) {
    for (std::size_t i = 0; i + 1 < w.leagues.size(); ++i)
        if (w.leagues[i].league.Key.str() == key) return &w.leagues[i].league;
    return nullptr;
}

void CheckPromotionPlaces(CheckContext& ctx) {
    const CheckedWorld& w = ReadCheckedWorld(ctx);
    for (std::size_t i = 0; i + 1 < w.leagues.size(); ++i) {
        const tlv::Tliga& lower = w.leagues[i].league;
        const std::string key = lower.Key.str();
        if (key.size() != 4 || key[3] == '1') continue;
        const tlv::Tliga* upper = FindLeague(w, key.substr(0, 3) + char(key[3] - 1));
        if (!upper) {
            ctx.fail("league " + key + ": no upper league " + key.substr(0, 3) + char(key[3] - 1));
            continue;
        }
        const int n = lower.Promoted;
        if (int(upper->Relegated) != n)
            ctx.fail("league " + key + " promotes " + std::to_string(n) + ", " + upper->Key.str() + " relegates " +
                     std::to_string(int(upper->Relegated)));
        if (n < 0 || n > kMaxExchange || 2 * n > lower.TeamCount || 2 * n > upper->TeamCount)
            ctx.fail("league " + key + " promotes " + std::to_string(n) + ": at most " + std::to_string(kMaxExchange) +
                     " and half of either league's clubs");
    }
}

// The class the job offers give a league, and whether a league counts for a
// class when another league's offers are drawn.
int ClassOf(const tlv::Tliga& l) {
    return l.EconomyLevel == 1 && !l.UpperLeague.empty() ? 12 : int(l.EconomyLevel);
}
bool CountsFor(const tlv::Tliga& l, int cls) {
    const bool two = l.Key.str().find('2') != std::string::npos;
    if (cls == 12) return l.EconomyLevel == 1 && two;
    if (cls == 1 && two) return false;
    return l.EconomyLevel == cls;
}

void CheckLeagueClasses(CheckContext& ctx) {
    const CheckedWorld& w = ReadCheckedWorld(ctx);
    for (std::size_t i = 0; i + 1 < w.leagues.size(); ++i) {
        const tlv::Tliga& l = w.leagues[i].league;
        const int cls = ClassOf(l);
        bool other = false;
        for (std::size_t j = 0; j + 1 < w.leagues.size() && !other; ++j)
            other = j != i && CountsFor(w.leagues[j].league, cls);
        if (!other) ctx.fail("league " + l.Key.str() + ": no other league of its class " + std::to_string(cls));
    }
}

void CheckNamesApart(CheckContext& ctx) {
    const CheckedWorld& w = ReadCheckedWorld(ctx);
    std::map<std::string, std::string> shortNames;  // lower-case short name -> club key
    for (const auto& cl : w.leagues)
        for (const auto& c : cl.clubs)
            if (!c.ShortName.empty()) shortNames.emplace(tlv::AnsiLower(c.ShortName.str()), c.Key.str());
    for (const auto& cl : w.leagues)
        for (const auto& c : cl.clubs) {
            auto it = shortNames.find(tlv::AnsiLower(c.Name.str()));
            if (it != shortNames.end() && it->second != c.Key.str())
                ctx.fail("club " + c.Key.str() + ": full name \"" + c.Name.str() + "\" is the short name of " + it->second);
        }
}

void CheckYouthNames(CheckContext& ctx) {
    namespace fs = std::filesystem;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(ctx.path("update\\jmena"), ec)) {
        const std::string name = e.path().filename().string();
        if (name.size() < 9 || name.compare(name.size() - 9, 9, "jmena.tlv") != 0) continue;
        const tlv::TJmena list(e.path().string());
        int first = 0, sur = 0;
        for (const auto& n : list.FirstNames) first = std::max(first, n.length());
        for (const auto& n : list.Surnames) sur = std::max(sur, n.length());
        const int longest = first + 2 + sur + kYouthSuffixLength;  // "First ,Surname*40"
        if (longest > kDealNameLength)
            ctx.fail(name + ": the longest youth name has " + std::to_string(longest) + " characters, more than " +
                     std::to_string(kDealNameLength));
    }
    if (ec) ctx.fail("cannot list update\\jmena: " + ec.message());
}

Rule promotionRule("season: promotion and relegation places", &CheckPromotionPlaces);
Rule classRule("season: another league of each class", &CheckLeagueClasses);
Rule namesRule("season: full names apart from short names", &CheckNamesApart);
Rule youthRule("season: youth names fit the deal lists", &CheckYouthNames);

}  // namespace
}  // namespace worldgen
