#pragma once
// The team cache's map: every club of the other leagues, and the national
// teams once called up (under "repre-" + key), as whole club records keyed by
// text. Keys are compared exactly. The map owns its objects: replacing or
// removing an entry frees the old one. The operations on the running game's
// cache are in teamcache.h.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "world/records.h"

namespace tlv {

class TeamCacheMap {
public:
    bool contains(const std::string& key) const { return m_.count(key) != 0; }
    // The cached object; an absent key raises KeyNotFound, the empty key EmptyKey.
    TTymObject& get(const std::string& key);
    const TTymObject& get(const std::string& key) const;
    // The cached object, or null when the key is absent.
    const TTymObject* find(const std::string& key) const {
        const auto it = m_.find(key);
        return it == m_.end() ? nullptr : it->second.get();
    }
    // Stores (replaces) the entry for the key.
    void put(const std::string& key, const Ttym& team);
    void put(const std::string& key, Ttym&& team);
    void put(const std::string& key, std::unique_ptr<TTymObject> team);
    // Removes the entry; false when the key was not there.
    bool remove(const std::string& key);
    int size() const { return static_cast<int>(m_.size()); }
    // Keys in a fixed (sorted) order, so that every walk over the cache repeats.
    std::vector<std::string> keys() const;
    void clear() { m_.clear(); }

private:
    std::map<std::string, std::unique_ptr<TTymObject>> m_;
};

}  // namespace tlv
