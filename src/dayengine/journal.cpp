#include "dayengine/journal.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "dayengine/dayframe.h"
#include "world/gamestate.h"

namespace tlv {
namespace journal {

// The club fields outside the five tables, copied as one block of fields. A
// new club field must be added here, or the day's undo would not keep it.
static_assert(sizeof(Ttym) == 83936, "a club field was added or changed: keep it in KeepClub (dayengine/journal.cpp)");

void KeepClub(Ttym& c, const Ttym& n) {
    KeepCopy(c.Players, n.Players);
    KeepCopy(c.Friendlies, n.Friendlies);
    KeepCopy(c.Purchases, n.Purchases);
    KeepCopy(c.SaleList, n.SaleList);
    KeepCopy(c.Exchanges, n.Exchanges);
    c.Key = n.Key;
    c.Name = n.Name;
    c.ShortName = n.ShortName;
    c.Level = n.Level;
    c.StadiumName = n.StadiumName;
    c.Capacity = n.Capacity;
    c.CountryCode = n.CountryCode;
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
    c.Captain = n.Captain;
    c.GoalsFor = n.GoalsFor;
    c.GoalsAgainst = n.GoalsAgainst;
    c.Finance = n.Finance;
    c.SetPieceTakers = n.SetPieceTakers;
    c.PlayStyle = n.PlayStyle;
    c.Attacking = n.Attacking;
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
