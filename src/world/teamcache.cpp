#include "world/teamcache.h"

#include "platform/core/errors.h"

namespace tlv {

TTymObject& TeamCacheMap::get(const std::string& key) {
    if (key.empty()) throw EmptyKey();
    auto it = m_.find(key);
    if (it == m_.end()) throw KeyNotFound(key);
    return *it->second;
}

const TTymObject& TeamCacheMap::get(const std::string& key) const {
    return const_cast<TeamCacheMap*>(this)->get(key);
}

void TeamCacheMap::put(const std::string& key, const Ttym& team) {
    if (key.empty()) throw EmptyKey();
    m_[key] = std::make_unique<TTymObject>(team);
}

bool TeamCacheMap::remove(const std::string& key) {
    if (key.empty()) throw EmptyKey();
    return m_.erase(key) != 0;
}

std::vector<std::string> TeamCacheMap::keys() const {
    std::vector<std::string> out;
    out.reserve(m_.size());
    for (const auto& [k, v] : m_) out.push_back(k);
    return out;
}

}  // namespace tlv
