/*
 * Keeps two process-wide registries, filled by the constructors of Step and Rule, and runs their
 * entries in a fixed order. Generate gives each step a fresh Context, while data handed between
 * steps sits in one static map that outlives the contexts. Check passes a single CheckContext
 * through the rules and returns the failures it gathered.
 */
#include "worldgen/lib/worldgen.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <exception>

#include "platform/core/paths.h"

namespace worldgen {
namespace {

struct StepEntry {
    int order;
    std::string name;
    StepFn fn;
};
// A local static is built on first use, so static Step objects in other source files can register
// in whatever order those files are initialised.
std::vector<StepEntry>& Steps() {
    static std::vector<StepEntry> s;
    return s;
}

struct RuleEntry {
    std::string name;
    RuleFn fn;
};
std::vector<RuleEntry>& Rules() {
    static std::vector<RuleEntry> r;
    return r;
}

uint32_t StepSeed(uint32_t seed, const std::string& name) {
    uint32_t h = 2166136261u ^ seed;  // FNV-1a over the name, started from the seed
    for (unsigned char c : name) h = (h ^ c) * 16777619u;
    return h;
}

}  // namespace

std::map<std::type_index, std::any>& Context::Shared() {
    static std::map<std::type_index, std::any> m;
    return m;
}

Context::Context(const Options& options, const std::string& step) : options_(options) { reseed(step); }

void Context::reseed(const std::string& step) { rng_.seed(StepSeed(options_.seed, step)); }

int Context::between(int lo, int hi) {
    // An empty or one-value range draws nothing, so the engine does not advance.
    if (hi <= lo) return lo;
    // Our own mapping: std::uniform_int_distribution differs between libraries.
    uint64_t span = uint64_t(hi - lo) + 1;
    // Scales the 32-bit draw to the span: for 0..99, a draw of 2147483648 gives 2147483648 * 100
    // >> 32 = 50.
    return lo + int((uint64_t(rng_()) * span) >> 32);
}

std::string Context::path(const std::string& logical) const {
    std::string real = tlv::ResolvePath(logical, options_.out);
    QDir().mkpath(QFileInfo(QString::fromStdString(real)).absolutePath());
    return real;
}

Step::Step(int order, const char* name, StepFn fn) { Steps().push_back({order, name, std::move(fn)}); }

namespace {
// Readers resolve a relative path below the program folder: roots are made absolute.
std::string Absolute(const std::string& path) {
    return QFileInfo(QString::fromStdString(path)).absoluteFilePath().toStdString();
}
}  // namespace

void Generate(const Options& given) {
    Options options = given;
    options.out = Absolute(options.out);
    QDir().mkpath(QString::fromStdString(options.out));
    // Clearing first also drops what an earlier run left behind when one of its steps threw.
    Context::ResetShared();
    auto steps = Steps();
    // Equal numbers fall back to the name, because registration order across source files is not
    // fixed.
    std::stable_sort(steps.begin(), steps.end(), [](const StepEntry& a, const StepEntry& b) {
        return a.order != b.order ? a.order < b.order : a.name < b.name;
    });
    for (const StepEntry& s : steps) {
        Context ctx(options, s.name);
        s.fn(ctx);
    }
    Context::ResetShared();
}

std::string CheckContext::path(const std::string& logical) const { return tlv::ResolvePath(logical, root_); }

void CheckContext::fail(const std::string& message) { failures_.push_back(currentRule + ": " + message); }

Rule::Rule(const char* name, RuleFn fn) { Rules().push_back({name, std::move(fn)}); }

std::vector<std::string> Check(const std::string& root) {
    CheckContext ctx(Absolute(root));
    auto rules = Rules();
    std::stable_sort(rules.begin(), rules.end(), [](const RuleEntry& a, const RuleEntry& b) { return a.name < b.name; });
    for (const RuleEntry& r : rules) {
        // Set before the rule runs, since fail() puts it in front of each message.
        ctx.currentRule = r.name;
        try {
            r.fn(ctx);
        } catch (const std::exception& e) {
            // The error becomes a failure of this rule, and the remaining rules still run.
            ctx.fail(e.what());
        }
    }
    return ctx.failures();
}

}  // namespace worldgen
