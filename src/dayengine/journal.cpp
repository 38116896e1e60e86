#include "dayengine/journal.h"

#include <cstring>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "dayengine/dayframe.h"
#include "world/gamestate.h"

namespace tlv {
namespace journal {

namespace {

// A text is compared before it is copied: most stay as they were, and many
// are empty.
template <int N>
[[gnu::always_inline]] inline void KeepText(FixedText<N>& copy, const FixedText<N>& now) {
    const std::string& a = copy.str();
    const std::string& b = now.str();
    if (a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size()) == 0)) return;
    copy = now;
}

}  // namespace

std::uint64_t NewMark() {
    static std::uint64_t last = 0;
    return ++last;
}

// The fields of a club and of a player, one by one. A new field must be added
// here, or the day's undo would not keep it: the sizes below catch most
// additions, and Debug builds check that the copy equals the object
// (every player, every 16th club).
static_assert(sizeof(Ttym) == 28328, "a club field was added or changed: keep it in KeepClub (dayengine/journal.cpp)");
static_assert(sizeof(Thrac) == 696, "a player field was added or changed: keep it in KeepPlayer (dayengine/journal.cpp)");

void KeepPlayer(Thrac& c, const Thrac& n) {
    KeepText(c.Name, n.Name);
    KeepText(c.Position, n.Position);
    KeepText(c.Nationality, n.Nationality);
    c.Value = n.Value;
    c.FS = n.FS;
    c.TS = n.TS;
    c.MatchesUnavailable = n.MatchesUnavailable;
    c.SeasonMatches = n.SeasonMatches;
    c.SeasonGoals = n.SeasonGoals;
    c.Age = n.Age;
    c.SeasonRedCards = n.SeasonRedCards;
    c.SeasonYellowCards = n.SeasonYellowCards;
    c.LeagueRedCard = n.LeagueRedCard;
    c.LeagueYellowCards = n.LeagueYellowCards;
    c.CupRedCard = n.CupRedCard;
    c.CupYellowCards = n.CupYellowCards;
    c.EuroRedCard = n.EuroRedCard;
    c.EuroYellowCards = n.EuroYellowCards;
    c.Injury = n.Injury;
    c.LeagueBan = n.LeagueBan;
    c.CupBan = n.CupBan;
    c.EuroBan = n.EuroBan;
    c.ScorerRank = n.ScorerRank;
    c.MarkRank = n.MarkRank;
    c.NationalSquadPlace = n.NationalSquadPlace;
    c.ReservedStat = n.ReservedStat;
    c.PriceLevel = n.PriceLevel;
    c.LevelShiftCount = n.LevelShiftCount;
    c.LevelShiftStep = n.LevelShiftStep;
    c.ContractYears = n.ContractYears;
    c.Wage = n.Wage;
    c.PlayedInMatch = n.PlayedInMatch;
    KeepText(c.HomeClub, n.HomeClub);
    KeepText(c.MinutesText, n.MinutesText);
    KeepText(c.LoanFromClubName, n.LoanFromClubName);
    c.LoanFromLeague = n.LoanFromLeague;
    KeepText(c.LoanFromClub, n.LoanFromClub);
    KeepText(c.LoanedToClub, n.LoanedToClub);
    c.LoanMatchesLeft = n.LoanMatchesLeft;
    c.Condition = n.Condition;
    c.BookedInMatch = n.BookedInMatch;
    c.SentOffInMatch = n.SentOffInMatch;
    c.CleanSheets = n.CleanSheets;
    c.Form = n.Form;
    c.MarkSum = n.MarkSum;
    // The history is shared, not copied: the object's first write to a season
    // gives the object a copy of that season and leaves this one as it was.
    if (!c.History.sharesWith(n.History)) c.History = n.History;
    KeepCopy(c.SkillGains, n.SkillGains);
    KeepCopy(c.SkillLosses, n.SkillLosses);
#ifndef NDEBUG
    if (!(c == n)) throw std::logic_error("KeepPlayer misses a player field (dayengine/journal.cpp)");
#endif
}

void KeepClub(Ttym& c, const Ttym& n) {
    KeepCopy(c.Players, n.Players);
    KeepCopy(c.Friendlies, n.Friendlies);
    KeepCopy(c.Purchases, n.Purchases);
    KeepCopy(c.SaleList, n.SaleList);
    KeepCopy(c.Exchanges, n.Exchanges);
    KeepText(c.Key, n.Key);
    KeepText(c.Name, n.Name);
    KeepText(c.ShortName, n.ShortName);
    c.Level = n.Level;
    KeepText(c.StadiumName, n.StadiumName);
    c.Capacity = n.Capacity;
    KeepText(c.CountryCode, n.CountryCode);
    c.TicketPriceLeague = n.TicketPriceLeague;
    c.TicketPriceCup = n.TicketPriceCup;
    c.TicketPriceChampionsLeague = n.TicketPriceChampionsLeague;
    c.TicketPriceEuropaLeague = n.TicketPriceEuropaLeague;
    c.Points = n.Points;
    c.Money = n.Money;
    c.Position = n.Position;
    c.Won = n.Won;
    c.Drawn = n.Drawn;
    c.Lost = n.Lost;
    c.StadiumFund = n.StadiumFund;
    c.EuropeanIncome = n.EuropeanIncome;
    c.ExpectedPosition = n.ExpectedPosition;
    c.HalfSeasonPosition = n.HalfSeasonPosition;
    c.EquipmentLevel = n.EquipmentLevel;
    c.PitchLevel = n.PitchLevel;
    c.PointsPercent = n.PointsPercent;
    KeepText(c.Captain, n.Captain);
    c.GoalsFor = n.GoalsFor;
    c.GoalsAgainst = n.GoalsAgainst;
    c.Finance = n.Finance;
    c.SetPieceTakers = n.SetPieceTakers;
    KeepText(c.PlayStyle, n.PlayStyle);
    c.Attacking = n.Attacking;
#ifndef NDEBUG
    // Comparing whole clubs is slow in Debug builds: every 16th club is enough
    // to catch a field left out.
    static unsigned checks = 0;
    if (++checks % 16 == 0 && !(c == n)) throw std::logic_error("KeepClub misses a club field (dayengine/journal.cpp)");
#endif
}

namespace {

// What a kept object of the old form puts back (JournalObject).
class KeptFunction final : public Kept {
public:
    explicit KeptFunction(std::function<void()> put) : put_(std::move(put)) {}
    void refresh() override {}
    void restore() override { put_(); }

private:
    std::function<void()> put_;
};

// A cached club as it was before the day first wrote it (absent: not cached).
class KeptCachedTeam final : public Kept {
public:
    explicit KeptCachedTeam(std::string key) : key_(std::move(key)) {
        auto& g = Game();
        if (g.TeamCache.contains(key_)) team_ = g.TeamCache.get(key_).Team;
    }
    void refresh() override {}
    void restore() override {
        auto& g = Game();
        if (team_) g.TeamCache.put(key_, *team_);
        else g.TeamCache.remove(key_);
    }

private:
    std::string key_;
    std::optional<Ttym> team_;
};

struct KeyHash {
    std::size_t operator()(const std::pair<const void*, std::type_index>& k) const {
        return std::hash<const void*>()(k.first) ^ (k.second.hash_code() * 31u);
    }
};

// Objects not named for this many days lose their copy (a table of a game
// that was left); they are copied afresh when named again.
constexpr long kForgetAfterDays = 128;

struct Journal {
    std::unordered_map<std::pair<const void*, std::type_index>, std::unique_ptr<Kept>, KeyHash> kept;
    long day = 0;                              // number of the running (or last) day
    bool running = false;
    std::vector<Kept*> today;                  // named by the running day, in order
    std::vector<std::unique_ptr<Kept>> owned;  // the running day's one-day keepers
    std::map<std::string, bool> cachedTeams;   // cached clubs named today
    std::vector<const void*> oldForm;          // addresses named through JournalObject today

    void forgetOld() {
        for (auto it = kept.begin(); it != kept.end();)
            if (it->second->lastDay < day - kForgetAfterDays) it = kept.erase(it);
            else ++it;
    }
    void endDay() {
        running = false;
        today.clear();
        owned.clear();
        cachedTeams.clear();
        oldForm.clear();
        if (day % 64 == 0) forgetOld();
    }
};

Journal& J() {
    static Journal j;
    return j;
}

}  // namespace

void Keep(void* address, const std::type_info& type, std::unique_ptr<Kept> (*make)(void*)) {
    auto& j = J();
    if (!j.running) return;
    auto [it, fresh] = j.kept.try_emplace({address, std::type_index(type)});
    if (fresh) it->second = make(address);
    Kept& k = *it->second;
    if (k.lastDay == j.day && !fresh) return;
    if (!fresh) k.refresh();
    k.lastDay = j.day;
    j.today.push_back(&k);
}

void BeginDay() {
    auto& j = J();
    j.endDay();
    ++j.day;
    j.running = true;
}

void EndDay() { J().endDay(); }

void RollBackDay() {
    auto& j = J();
    for (auto it = j.today.rbegin(); it != j.today.rend(); ++it) (*it)->restore();
    j.endDay();
}

bool DayRunning() { return J().running; }

}  // namespace journal

void JournalCachedTeam(const std::string& key) {
    auto& j = journal::J();
    if (!j.running || !j.cachedTeams.emplace(key, true).second) return;
    j.owned.push_back(std::make_unique<journal::KeptCachedTeam>(key));
    j.today.push_back(j.owned.back().get());
}

void JournalObject(const void* address, std::function<std::function<void()>()> keep) {
    auto& j = journal::J();
    if (!j.running) return;
    for (const void* a : j.oldForm)
        if (a == address) return;
    j.oldForm.push_back(address);
    j.owned.push_back(std::make_unique<journal::KeptFunction>(keep()));
    j.today.push_back(j.owned.back().get());
}

}  // namespace tlv
