// The league step: invents the countries with leagues, their divisions, clubs
// and players, the clubs outside the leagues, the European clubs of countries
// without a league, the European places and the national cups; then the
// writer step puts them into the game's files.
#include "worldgen/lib/world_leagues.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "platform/core/errors.h"
#include "platform/core/text.h"
#include "worldgen/lib/common.h"
#include "worldgen/lib/nations.h"
#include "worldgen/lib/world_names.h"

namespace worldgen {

int GenClub::strength() const {
    // The eleven as the squad filler would pick it: the best goalkeeper and the
    // best ten outfield players.
    std::vector<int> gk, out;
    for (const auto& p : players) (p.position == "B" ? gk : out).push_back(p.fs + p.ts);
    std::sort(gk.rbegin(), gk.rend());
    std::sort(out.rbegin(), out.rend());
    int sum = gk.empty() ? 0 : gk[0];
    for (std::size_t i = 0; i < out.size() && i < 10; ++i) sum += out[i];
    return sum / 22;
}

int CareerSkillFloor(const std::string& position, bool fs) {
    // The most the season change's losses, less its gains, took off a skill
    // between any starting age and retirement in 400,000 simulated careers
    // per position (goalkeepers 12 FS and 7 TS, defenders 16 and 10,
    // midfielders 15 and 10, forwards 12 and 10), plus two: the world holds
    // hundreds of players on these floors, and a career of 40 seasons meets
    // the rare worst case.
    if (position == "B") return fs ? 14 : 9;
    if (position == "O") return fs ? 18 : 12;
    if (position == "Z") return fs ? 17 : 12;
    return fs ? 14 : 12;
}

const GenCountry* GenWorld::country(const std::string& code) const {
    for (const auto& c : countries)
        if (c.code == code) return &c;
    return nullptr;
}

const GenLeague* GenWorld::league(const std::string& key) const {
    for (const auto& l : leagues)
        if (l.key == key) return &l;
    return nullptr;
}

std::vector<const GenClub*> GenWorld::allClubs() const {
    std::vector<const GenClub*> out;
    for (const auto& l : leagues)
        for (const auto& c : l.clubs) out.push_back(&c);
    return out;
}

namespace {

struct CountryPlan {
    const char* code;
    const char* name;       // country name (national team)
    const char* adjective;  // feminine adjective for league and cup names
    std::vector<int> sizes;  // clubs per division, top first
    int topEconomy;
    // European places at stages 5, 4, 3, 2, 1 of the top division
    int cl[5];
    int el[5];
};

// Countries with leagues. The European places add up, over all countries and
// the holders, to the stage sizes of the European cups (group stage 32 and 48
// with the holders and the qualifiers). The first qualifying rounds hold
// clubs of countries with a league, which their final tables change every
// season, beside the clubs of the small countries; the Europa League's first
// round has more places than entrants, and the season change fills them
// with clubs of the rich top divisions.
const std::vector<CountryPlan>& LeagueCountries() {
    static const std::vector<CountryPlan> plan = {
        {"CZE", "Česko", "Česká", {16, 16, 16}, 2, {1, 1, 0, 0, 0}, {2, 1, 0, 0, 1}},
        {"GER", "Německo", "Německá", {18, 18, 20}, 1, {4, 0, 0, 0, 0}, {2, 0, 0, 0, 0}},
        {"ENG", "Anglie", "Anglická", {20, 24, 24}, 1, {4, 0, 0, 0, 0}, {2, 0, 0, 0, 0}},
        {"ESP", "Španělsko", "Španělská", {20, 22}, 1, {4, 0, 0, 0, 0}, {2, 0, 0, 0, 0}},
        {"ITA", "Itálie", "Italská", {20, 20}, 1, {4, 0, 0, 0, 0}, {2, 0, 0, 0, 0}},
        {"FRA", "Francie", "Francouzská", {20, 20}, 1, {3, 0, 0, 0, 0}, {3, 0, 0, 0, 0}},
        {"POL", "Polsko", "Polská", {16, 18}, 2, {1, 0, 0, 0, 0}, {2, 0, 0, 0, 1}},
        {"NED", "Nizozemsko", "Nizozemská", {18}, 1, {2, 0, 0, 0, 0}, {3, 0, 0, 0, 0}},
        {"POR", "Portugalsko", "Portugalská", {18}, 1, {2, 0, 0, 0, 0}, {3, 0, 0, 0, 0}},
        {"BEL", "Belgie", "Belgická", {16}, 2, {1, 0, 0, 0, 0}, {2, 0, 0, 0, 1}},
        {"AUT", "Rakousko", "Rakouská", {10}, 2, {1, 0, 0, 0, 0}, {2, 0, 0, 0, 1}},
        {"SCO", "Skotsko", "Skotská", {12}, 2, {1, 0, 0, 0, 0}, {2, 0, 0, 0, 1}},
        {"SVK", "Slovensko", "Slovenská", {12}, 3, {0, 0, 0, 0, 1}, {0, 1, 0, 0, 0}},
        {"HUN", "Maďarsko", "Maďarská", {14}, 3, {0, 0, 0, 0, 1}, {0, 1, 0, 0, 0}},
        {"DEN", "Dánsko", "Dánská", {14}, 2, {1, 0, 0, 0, 0}, {2, 0, 0, 0, 1}},
        {"SWE", "Švédsko", "Švédská", {16}, 2, {0, 0, 1, 0, 0}, {2, 0, 0, 0, 1}},
    };
    return plan;
}

struct SmallCountry {
    const char* code;
    const char* name;
    bool european;
    int evropaClubs;  // clubs in "evropa" (European countries)
    int jineClubs;    // clubs among the other teams
    int cl[5];
    int el[5];
};

const std::vector<SmallCountry>& SmallCountries() {
    static const std::vector<SmallCountry> list = {
        {"SUI", "Švýcarsko", true, 5, 2, {0, 0, 1, 0, 0}, {2, 0, 0, 0, 0}},
        {"TUR", "Turecko", true, 5, 2, {0, 1, 0, 0, 0}, {2, 0, 0, 0, 0}},
        {"GRE", "Řecko", true, 5, 2, {0, 0, 0, 1, 0}, {2, 0, 0, 0, 0}},
        {"RUS", "Rusko", true, 4, 2, {0, 0, 0, 0, 0}, {2, 0, 0, 0, 0}},
        {"ISR", "Izrael", true, 4, 0, {0, 0, 0, 0, 1}, {0, 0, 0, 0, 1}},
        {"FIN", "Finsko", true, 4, 0, {0, 0, 0, 0, 1}, {0, 0, 0, 0, 1}},
        {"UKR", "Ukrajina", true, 3, 2, {0, 0, 0, 0, 1}, {0, 1, 0, 0, 0}},
        {"CRO", "Chorvatsko", true, 3, 2, {0, 0, 0, 0, 1}, {0, 1, 0, 0, 0}},
        {"SRB", "Srbsko", true, 3, 0, {0, 0, 0, 0, 0}, {0, 1, 0, 0, 0}},
        {"ROU", "Rumunsko", true, 3, 0, {0, 0, 0, 0, 0}, {0, 0, 1, 0, 0}},
        {"BUL", "Bulharsko", true, 3, 0, {0, 0, 0, 0, 0}, {0, 0, 1, 0, 0}},
        {"NOR", "Norsko", true, 3, 0, {0, 0, 0, 0, 0}, {0, 0, 0, 1, 0}},
        {"IRL", "Irsko", true, 4, 0, {0, 0, 0, 0, 0}, {0, 0, 0, 1, 1}},
        {"SVN", "Slovinsko", true, 3, 0, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 1}},
        {"BRA", "Brazílie", false, 0, 3, {}, {}},
        {"ARG", "Argentina", false, 0, 3, {}, {}},
        {"URU", "Uruguay", false, 0, 1, {}, {}},
        {"MEX", "Mexiko", false, 0, 2, {}, {}},
        {"USA", "USA", false, 0, 1, {}, {}},
        {"JPN", "Japonsko", false, 0, 1, {}, {}},
        {"EGY", "Egypt", false, 0, 1, {}, {}},
    };
    return list;
}

const uint32_t kColours[] = {0xC00000, 0x0030A0, 0xFFFFFF, 0x000000, 0x008000, 0xFFD700, 0x7F0000, 0x87CEEB,
                             0xFF8C00, 0x800080, 0x808080, 0x00008B, 0xDC143C, 0x006400};

// Skill mean of a player of a division of an economy class.
int SkillMean(int division, int economy) {
    if (division == 1) return economy == 1 ? 34 : economy == 2 ? 30 : 28;
    if (division == 2) return economy <= 2 ? 26 : 25;
    return 21;
}

std::string Lower(const std::string& s) { return tlv::AnsiLower(s); }

int Clamp(int v, int lo, int hi) { return std::max(lo, std::min(hi, v)); }

// How a league's skill is shaped, so that the match engine plays believable
// football on it. The engine reads the technique (TS) as an absolute level in
// its shot and cross tests and the physical skill (FS) only as a difference
// between players, so the level a player rates at ((FS + TS) / 2) leans
// towards technique: more goals without making a club stronger. Lower
// divisions lean further, so that they keep their lower strength but do not
// lose most of their goals; top divisions of poorer countries lean a little
// further too, for the same reason. Goalkeepers stand below the outfield
// players of their club, and each league has a few clearly stronger clubs, a
// broad middle and a few weak ones.
constexpr double kTierSpread = 7.5;   // offset of a league's strongest and weakest clubs
constexpr double kTierShape = 1.6;    // > 1: most clubs in the middle band
constexpr int kKeeperDrop = 8;        // goalkeepers' level below their club's mean
// The physical skill never drops below these, so no outfield player looks
// like a schoolboy (first, second, lower divisions); CareerSkillFloor raises
// both skills further where a career's losses would take them below 1.
constexpr int kFsFloor[3] = {16, 12, 10};

// Clubs that change places between two divisions each season.
constexpr int kExchangePlaces = 2;

// A top division leans a point further for each point its mean stands below
// 34. In the poorer ones (economy levels 2 and 3) the stronger clubs lean
// less and the weaker clubs more (a point a step of the pecking order): the
// pitch levels a new game gives read the eleven's physical skill, so the
// stronger clubs reach the better pitches, while the league's mean lean, and
// with it its goals, stays. The richest leagues' pitch steps above the
// bottom (an eleven's mean FS of 43) lie above their strongest elevens'
// level, so there the lean would only cost their equipment levels, which
// read the technique.
int TechniqueLean(int division, int economy, int mean, int tier) {
    if (division == 1) return std::max(0, 5 + (34 - mean) - (economy >= 2 ? tier : 0));
    return division == 2 ? 11 : 15;
}

class WorldBuilder {
public:
    explicit WorldBuilder(Context& ctx) : ctx_(ctx) {}

    GenWorld build() {
        GenWorld w;
        for (const auto& c : LeagueCountries())
            w.countries.push_back({c.code, c.name, true, true, int(c.sizes.size())});
        for (const auto& c : SmallCountries()) w.countries.push_back({c.code, c.name, c.european, false, 0});

        for (const auto& c : LeagueCountries()) addCountryLeagues(w, c);
        addOtherTeams(w);
        addEuropeanClubs(w);
        addCupPlaces(w);
        addNationalCups(w);
        return w;
    }

private:
    void addCountryLeagues(GenWorld& w, const CountryPlan& c) {
        const int n = int(c.sizes.size());
        for (int d = 1; d <= n; ++d) {
            GenLeague l;
            l.country = c.code;
            l.key = Lower(c.code) + char('0' + d);
            l.division = d;
            l.countryName = c.name;
            if (const NationInfo* nation = ctx_.data<WorldNations>().find(c.code))
                l.countryName = tlv::Utf8Left(nation->name, 25);
            l.cupName = tlv::Utf8Left(std::string(c.adjective).substr(0) + " pohár", 30);
            // "Česká" -> "Český pohár": the cup is masculine.
            std::string adj = c.adjective;
            if (adj.size() >= 2 && adj.substr(adj.size() - 2) == "á") adj = adj.substr(0, adj.size() - 2) + "ý";
            l.cupName = tlv::Utf8Left(adj + " pohár", 30);
            l.name = d == 1 ? std::string(c.adjective) + " liga" : std::string(c.adjective) + " " + char('0' + d) + ". liga";
            l.economy = Clamp(c.topEconomy + d - 1, 1, 3);
            l.upper = d > 1 ? Lower(c.code) + char('0' + d - 1) : "";
            l.lower = d < n ? Lower(c.code) + char('0' + d + 1) : "";
            // The places a division relegates are the places the one below
            // promotes: the season change swaps that many clubs each way.
            l.promoted = d > 1 ? kExchangePlaces : 0;
            l.relegated = d < n ? kExchangePlaces : 0;
            const int clubs = c.sizes[std::size_t(d - 1)];
            l.meetings = clubs <= 12 ? 4 : 2;
            l.budgetNum = ctx_.between(3, 5);
            l.budgetDen = 4;
            l.credit = "Soupiska: redakce Talvora";
            const std::vector<int> tiers = LeagueTiers(clubs);
            for (int i = 0; i < clubs; ++i) l.clubs.push_back(makeClub(c.code, d, l.economy, true, tiers[std::size_t(i)]));
            w.leagues.push_back(std::move(l));
        }
    }

    void addOtherTeams(GenWorld& w) {
        GenLeague l;
        l.key = "jine";
        l.name = "Ostatní týmy";
        l.country = "";
        l.countryName = "Ostatní";
        l.cupName = "";
        l.division = 1;
        l.economy = 2;
        l.meetings = 2;
        l.credit = "Ostatní týmy světa";
        for (const auto& c : SmallCountries())
            for (int i = 0; i < c.jineClubs; ++i) {
                int economy = ctx_.between(1, 2);
                l.clubs.push_back(makeClub(c.code, 1, economy, false, ctx_.between(-3, 3)));
            }
        w.leagues.push_back(std::move(l));
    }

    // A small country's clubs stand close together (their strengths at most
    // five apart), so that the random part of the season change's seeding
    // (0..5 on a club's strength) decides which of them take the country's
    // European places: not the same clubs every season.
    void addEuropeanClubs(GenWorld& w) {
        for (const auto& c : SmallCountries()) {
            const int country = ctx_.between(26, 36);
            for (int i = 0; i < c.evropaClubs; ++i) {
                GenListClub e;
                e.country = c.code;
                std::string town = InventTown(ctx_, c.code, towns_);
                e.name = uniqueName(ClubNameFor(ctx_, c.code, town), town);
                const int base = country + ctx_.between(-1, 2);
                e.gk = Clamp(base + ctx_.between(-1, 1), 10, 50);
                e.df = Clamp(base + ctx_.between(-1, 1), 10, 50);
                e.mf = Clamp(base + ctx_.between(-1, 1), 10, 50);
                e.fw = Clamp(base + ctx_.between(-1, 1), 10, 50);
                w.evropa.push_back(e);
            }
        }
    }

    void addCupPlaces(GenWorld& w) {
        for (const auto& c : LeagueCountries()) {
            GenCupPlaces p;
            p.country = c.code;
            std::copy(c.cl, c.cl + 5, p.cl);
            std::copy(c.el, c.el + 5, p.el);
            w.pohary.push_back(p);
        }
        for (const auto& c : SmallCountries()) {
            if (!c.european) continue;
            GenCupPlaces p;
            p.country = c.code;
            std::copy(c.cl, c.cl + 5, p.cl);
            std::copy(c.el, c.el + 5, p.el);
            w.pohary.push_back(p);
        }
        GenCupPlaces sac;
        sac.country = "SAC";
        w.pohary.push_back(sac);
    }

    // The national cup of each league country: the top division enters at the
    // second main stage (32 clubs), every club of the lower divisions and the
    // country's further clubs ("rtymy") earlier, so that the winners fill it
    // exactly.
    // A list is read from its start whenever a block names it, so each source
    // stands in one block only.
    void addNationalCups(GenWorld& w) {
        for (const auto& c : LeagueCountries()) {
            GenNationalCup cup;
            cup.country = c.code;
            const std::string code = c.code;
            const std::string lower = Lower(code);
            const std::string rtymy = lower + "rtymy";
            const int top = c.sizes[0];
            const int need = 2 * (32 - top);  // entrants of the first main stage, preliminary winners included
            int further = 0;                  // clubs the rtymy list must hold
            const int n = int(c.sizes.size());
            if (n >= 3 && need - c.sizes[2] / 2 >= c.sizes[1]) {
                const int pre = c.sizes[2];
                cup.stages[0] = {pre, {{lower + "3", pre}}};
                const int left = need - pre / 2;
                cup.stages[1].clubs = left;
                cup.stages[1].blocks.push_back({lower + "2", c.sizes[1]});
                if (left > c.sizes[1]) {
                    further = left - c.sizes[1];
                    cup.stages[1].blocks.push_back({rtymy, further});
                }
            } else if (n >= 3) {
                // The second division does not fit the first main stage
                // beside the third's winners: both divisions play the
                // preliminary stage (the lower one at home), and further
                // clubs join their winners when they are fewer than the
                // stage needs. A stage without clubs of its own still ends
                // its list with "end".
                const int both = c.sizes[1] + c.sizes[2];
                if (both / 2 > need) throw tlv::GameError(code + ": the national cup cannot hold every club of its divisions");
                cup.stages[0] = {both, {{lower + "2", c.sizes[1]}, {lower + "3", c.sizes[2]}}};
                further = need - both / 2;
                if (further > 0) cup.stages[1] = {further, {{rtymy, further}}};
                else cup.stages[1] = {0, {{"end", 0}}};
            } else if (n == 2) {
                const int second = c.sizes[1];
                if (second <= need - 2) {
                    cup.stages[0] = {0, {}};
                    cup.stages[1] = {need, {{lower + "2", second}, {rtymy, need - second}}};
                    further = need - second;
                } else {
                    // The second division plays a preliminary stage.
                    cup.stages[0] = {second, {{lower + "2", second}}};
                    further = need - second / 2;
                    cup.stages[1] = {further, {{rtymy, further}}};
                }
            } else {
                cup.stages[0] = {0, {}};
                cup.stages[1] = {need, {{rtymy, need}}};
                further = need;
            }
            cup.stages[2] = {top, {{lower + "1", top}}};
            w.cups.push_back(cup);

            // The further clubs: amateur sides below the divisions, and a few
            // stronger ones that the European cups may take as the country's
            // generated clubs.
            const int count = std::max(further, 6);
            for (int i = 0; i < count; ++i) {
                GenListClub r;
                r.country = code;
                std::string town = InventTown(ctx_, code, towns_);
                r.name = uniqueName(ClubNameFor(ctx_, code, town), town);
                r.level = n + 1;
                int base = ctx_.between(12, 20);
                r.gk = Clamp(base + ctx_.between(-2, 2), 5, 50);
                r.df = Clamp(base + ctx_.between(-2, 2), 5, 50);
                r.mf = Clamp(base + ctx_.between(-2, 2), 5, 50);
                r.fw = Clamp(base + ctx_.between(-2, 2), 5, 50);
                w.rtymy.push_back(r);
            }
        }
    }

    std::string uniqueName(std::string name, const std::string& town) {
        // Full names are unique world-wide (also against the country names),
        // and none is a town, which is every club's short name: the game
        // finds clubs by either name. A full name is then taken as a town too,
        // so no later town is drawn with it.
        for (int i = 0; i < 50 && (names_.count(tlv::AnsiLower(name)) || towns_.count(tlv::AnsiLower(name))); ++i)
            name = tlv::Utf8Left(town, 30) + " " + std::to_string(1900 + ctx_.between(0, 99));
        names_.insert(tlv::AnsiLower(name));
        towns_.insert(tlv::AnsiLower(name));
        return name;
    }

    std::string uniqueKey(const std::string& country, const std::string& town) {
        std::string base = AsciiKey(town);
        if (base.size() > 12) base.resize(12);
        if (base.size() < 3) base = Lower(country) + base;
        std::string key = base;
        for (int i = 2; keys_.count(key) || countryCodes().count(key); ++i) key = base + std::to_string(i);
        keys_.insert(key);
        return key;
    }

    static const std::set<std::string>& countryCodes() {
        static const std::set<std::string> codes = [] {
            std::set<std::string> s;
            for (const auto& c : LeagueCountries()) s.insert(Lower(c.code));
            for (const auto& c : SmallCountries()) s.insert(Lower(c.code));
            return s;
        }();
        return codes;
    }

    // The clubs' places in a league's pecking order, in a random order of the
    // clubs: a few clearly stronger clubs, a broad middle and a few weak ones.
    // Each is the offset of the club's skill mean from the division's.
    std::vector<int> LeagueTiers(int clubs) {
        std::vector<int> tiers;
        for (int r = 0; r < clubs; ++r) {
            const double z = 1.0 - 2.0 * (r + 0.5) / clubs;  // +1 strongest .. -1 weakest
            const double shaped = (z < 0 ? -1.0 : 1.0) * std::pow(std::abs(z), kTierShape);
            tiers.push_back(int(std::lround(kTierSpread * shaped)));
        }
        for (int i = clubs - 1; i > 0; --i) std::swap(tiers[std::size_t(i)], tiers[std::size_t(ctx_.between(0, i))]);
        return tiers;
    }

    GenClub makeClub(const std::string& country, int division, int economy, bool ownCountry, int tier) {
        GenClub club;
        club.country = country;
        club.town = InventTown(ctx_, country, towns_);
        club.key = uniqueKey(country, club.town);
        club.name = uniqueName(ClubNameFor(ctx_, country, club.town), club.town);
        // Short names: the town, unique world-wide as towns are.
        club.shortName = tlv::Utf8Left(club.town, 25);
        club.stadium = StadiumNameFor(ctx_, country, club.town);
        // A league club carries its division as its level (1 = top), as the
        // season change writes it for the clubs it moves, so the cups show
        // and seed every division apart; the league's economy level keeps
        // the money and the prices. The other teams have no division: their
        // level is the price level of their players.
        club.level = ownCountry ? division : economy;
        if (division == 1)
            club.capacity = economy == 1 ? ctx_.between(15, 75) * 1000 : ctx_.between(6, 30) * 1000;
        else if (division == 2)
            club.capacity = ctx_.between(3, 20) * 1000;
        else
            club.capacity = ctx_.between(10, 80) * 100;
        club.capacity += ctx_.between(0, 9) * 100;
        club.colour1 = kColours[ctx_.between(0, int(std::size(kColours)) - 1)];
        do club.colour2 = kColours[ctx_.between(0, int(std::size(kColours)) - 1)];
        while (club.colour2 == club.colour1);

        const int mean = SkillMean(division, economy) + tier;
        const int lean = TechniqueLean(division, economy, SkillMean(division, economy), tier);
        // Top-division players stay at an average of 22 or more, so that no
        // level-1 price comes out of the lower formula as a negative amount.
        const int floor = division == 1 ? 22 : 8;
        const int counts[4] = {3, 8, 8, 5};
        const char* positions[4] = {"B", "O", "Z", "U"};
        int extra = ctx_.between(0, 4);
        for (int p = 0; p < 4; ++p) {
            int k = counts[p] + (extra > p ? 1 : 0);
            for (int i = 0; i < k; ++i) {
                GenPlayer pl;
                pl.position = positions[p];
                pl.nationality = country;
                if (ownCountry && ctx_.between(1, 100) <= 12) pl.nationality = foreignNation(country);
                pl.age = ctx_.between(17, 36);
                const int drop = p == 0 ? kKeeperDrop : 0;
                int a = Clamp(mean - drop + ctx_.between(-5, 5), floor, 48);
                const int fsFloor = std::max(kFsFloor[std::min(division, 3) - 1], CareerSkillFloor(pl.position, true));
                pl.fs = Clamp(a - lean + ctx_.between(-3, 3), fsFloor, 50);
                pl.ts = Clamp(2 * a - pl.fs + ctx_.between(-1, 1), CareerSkillFloor(pl.position, false), 50);
                if (division == 1 && pl.fs + pl.ts < 2 * floor) pl.ts = 2 * floor - pl.fs;
                // Unique in the whole world already, so within the club too.
                pl.name = RandomPlayerName(ctx_, pl.nationality);
                club.players.push_back(pl);
            }
        }
        OrderSquad(club);
        return club;
    }

    // The squad in line-up order, as the game reads the file into slots 1..n:
    // slot 1 a goalkeeper, 2..11 four defenders, four midfielders and two
    // forwards, the bench 12..16 a goalkeeper, a defender, two midfielders and
    // a forward, the rest behind; each position strongest first.
    static void OrderSquad(GenClub& club) {
        std::map<std::string, std::vector<GenPlayer>> pools;
        for (auto& p : club.players) pools[p.position].push_back(p);
        for (auto& [pos, list] : pools)
            std::stable_sort(list.begin(), list.end(),
                             [](const GenPlayer& a, const GenPlayer& b) { return a.fs + a.ts > b.fs + b.ts; });
        std::vector<GenPlayer> out;
        auto take = [&](const std::string& pos, int n) {
            auto& list = pools[pos];
            for (int i = 0; i < n && !list.empty(); ++i) {
                out.push_back(list.front());
                list.erase(list.begin());
            }
        };
        take("B", 1);
        take("O", 4);
        take("Z", 4);
        take("U", 2);
        take("B", 1);
        take("O", 1);
        take("Z", 2);
        take("U", 1);
        for (const char* pos : {"B", "O", "Z", "U"}) take(pos, 99);
        club.players = std::move(out);
    }

    std::string foreignNation(const std::string& own) {
        for (int i = 0; i < 20; ++i) {
            const auto& list = SmallCountries();
            std::string code = ctx_.between(0, 1) ? LeagueCountries()[std::size_t(ctx_.between(0, int(LeagueCountries().size()) - 1))].code
                                                  : list[std::size_t(ctx_.between(0, int(list.size()) - 1))].code;
            if (code != own) return code;
        }
        return own;
    }

    Context& ctx_;
    std::set<std::string> towns_;
    std::set<std::string> names_;
    std::set<std::string> keys_;
};

// ---------------------------------------------------------------------------
// Writers

// A club record of the team file, after its "+" marker.
void WriteClubRecord(tlv::ScrambledWriter& f, const GenClub& c) {
    f.WriteLine(c.key);
    f.WriteLine(c.name);
    f.WriteLine(c.shortName);
    f.WriteLine(c.stadium);
    f.WriteInt(c.capacity);
    f.WriteLine(c.country);
    f.WriteByte(c.level);
    f.WriteByte(int(c.players.size()));
    for (const auto& p : c.players) {
        f.WriteLine(p.name);
        f.WriteLine(p.position);
        f.WriteLine(p.nationality);
        f.WriteByte(p.age);
        f.WriteByte(p.fs);
        f.WriteByte(p.ts);
    }
}

void WriteLeagueFiles(Context& ctx, const GenWorld& w) {
    tlv::LineList list;
    for (const auto& l : w.leagues) {
        list.push_back(l.name);
        list.push_back(l.key);
        list.push_back(l.country);
        list.push_back(l.credit);
    }
    WriteDataFile(ctx, "update\\data\\ligy.tlv", list);

    for (const auto& l : w.leagues) {
        FileWriter info(ctx, "update\\ligy\\" + l.key + "info.tlv");
        info.Str(".");
        info.Int(18);
        info.Str(l.name);
        info.Str(l.key);
        info.Int(int(l.clubs.size()));
        info.Str(l.country);
        info.Int(l.promoted);
        info.Int(l.relegated);
        info.Str(l.upper);
        info.Str(l.lower);
        info.Str(l.countryName);
        info.Str(l.cupName);
        info.Str(tlv::Utf8Left("Sezóna " + l.key, 20));
        info.Str(tlv::Utf8Left(l.countryName, 20));
        info.Int(l.budgetNum);
        info.Int(l.budgetDen);
        info.Int(l.economy);
        info.Int(l.meetings);
        info.Commit();

        // The team file: a header line, then per club the marker "+" (not
        // scrambled) and the club record.
        tlv::ScrambledWriter out(tlv::LinePolicy::Refuse);
        out.WriteLine(".");
        std::string bytes = out.take();
        for (const auto& c : l.clubs) {
            tlv::ScrambledWriter rec(tlv::LinePolicy::Refuse);
            WriteClubRecord(rec, c);
            bytes += '+';
            bytes += rec.bytes();
        }
        tlv::WriteFileAtomically(ctx.path("update\\tymy\\" + l.key + "tymy.tlv"), bytes);
    }
}

void WriteWorkingFiles(Context& ctx, const GenWorld& w) {
    tlv::LineList pohary;
    for (const auto& p : w.pohary) {
        pohary.push_back(p.country);
        if (p.country == "SAC") {
            // The holders' record carries ten numbers that nobody reads.
            for (int i = 0; i < 10; ++i) pohary.push_back("0");
            continue;
        }
        for (int v : p.cl) pohary.push_back(std::to_string(v));
        for (int v : p.el) pohary.push_back(std::to_string(v));
    }
    WriteDataFile(ctx, "update\\data\\pohary.tlv", pohary);

    tlv::LineList evropa;
    for (const auto& e : w.evropa) {
        evropa.push_back(e.country);
        evropa.push_back(e.name);
        for (int v : {e.gk, e.df, e.mf, e.fw}) evropa.push_back(std::to_string(v));
    }
    WriteDataFile(ctx, "update\\data\\evropa.tlv", evropa);

    for (const auto& c : w.countries) {
        if (!c.hasLeague) continue;
        tlv::LineList rt;
        for (const auto& r : w.rtymy) {
            if (r.country != c.code) continue;
            rt.push_back(r.name);
            for (int v : {r.level, r.gk, r.df, r.mf, r.fw}) rt.push_back(std::to_string(v));
        }
        WriteDataFile(ctx, "update\\ligy\\" + Lower(c.code) + "rtymy.tlv", rt);
    }

    for (const auto& cup : w.cups) {
        tlv::LineList lines;
        for (const auto& s : cup.stages) {
            lines.push_back(std::to_string(s.clubs));
            for (const auto& b : s.blocks) {
                lines.push_back(b.source);
                lines.push_back(std::to_string(b.count));
            }
        }
        WriteDataFile(ctx, "update\\ligy\\" + Lower(cup.country) + "pohar.tlv", lines);
    }
}

Step buildStep(300, "leagues", [](Context& ctx) { ctx.data<GenWorld>() = WorldBuilder(ctx).build(); });

Step writeStep(310, "league files", [](Context& ctx) {
    const GenWorld& w = ctx.data<GenWorld>();
    WriteLeagueFiles(ctx, w);
    WriteWorkingFiles(ctx, w);
});

}  // namespace
}  // namespace worldgen
