#pragma once
// Watches the club business while a headless game is played: the books are
// checked around every business step and every season-end advance, and new
// listings, bids and deals are counted.
#include <string>
#include <vector>

namespace dev {

class BusinessWatch {
public:
    // Wraps the business hooks of Services() (when installed) until destroyed.
    BusinessWatch();
    ~BusinessWatch();
    BusinessWatch(const BusinessWatch&) = delete;
    BusinessWatch& operator=(const BusinessWatch&) = delete;

    const std::vector<std::string>& faults() const { return faults_; }
    // "ledger: ok" or the faults, the counts and the money across the
    // league's border; with `log`, every deal of the transfer log.
    void print(bool log) const;

private:
    struct Impl;
    Impl* impl_;
    std::vector<std::string> faults_;
};

}  // namespace dev
