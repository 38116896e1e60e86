#pragma once
// The world generator: writes a complete fictional world, in the game's own
// file formats, below a program folder. The same seed gives the same bytes.
//
// It is a list of steps, each in a file of its own that registers itself:
//
//   static worldgen::Step reg(200, "leagues", [](worldgen::Context& ctx) { ... });
//
// Steps run in the order of their numbers. Each step draws from a random
// engine of its own (ctx.rng), seeded from the world seed and the step's name,
// so adding or changing one step does not change what the others write. Steps
// hand data to later steps through ctx.data<T>() (one object per type T,
// declared in the header of the step that fills it).
//
// Beside it, the checker verifies the rules the game's readers rely on; each
// rule registers itself the same way:
//
//   static worldgen::Rule rule("unique nation codes", [](worldgen::CheckContext& ctx) { ... });
#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <typeindex>
#include <vector>

namespace worldgen {

struct Options {
    uint32_t seed = 1;
    std::string out;  // program folder to write into
};

class Context {
public:
    Context(const Options& options, const std::string& step);
    const Options& options() const { return options_; }
    // Real path of a logical game path ("update\data\narodni.tlv") below the
    // output folder; folders are created on demand.
    std::string path(const std::string& logical) const;
    std::mt19937& rng() { return rng_; }
    // Uniform integer lo..hi (inclusive) from the step's engine.
    int between(int lo, int hi);
    template <typename T>
    const T& pick(const std::vector<T>& v) { return v[std::size_t(between(0, int(v.size()) - 1))]; }

    template <typename T>
    T& data() {
        auto& slot = Shared()[std::type_index(typeid(T))];
        if (!slot.has_value()) slot = T{};
        return std::any_cast<T&>(slot);
    }
    void reseed(const std::string& step);
    static void ResetShared() { Shared().clear(); }

private:
    static std::map<std::type_index, std::any>& Shared();
    Options options_;
    std::mt19937 rng_;
};

using StepFn = std::function<void(Context&)>;
struct Step {
    Step(int order, const char* name, StepFn fn);
};

// Writes the world; raises tlv::GameError when a value cannot be stored.
void Generate(const Options& options);

struct CheckedWorld;

class CheckContext {
public:
    explicit CheckContext(std::string root) : root_(std::move(root)) {}
    const std::string& root() const { return root_; }
    std::string path(const std::string& logical) const;
    // Records a broken rule; the check goes on and fails at the end.
    void fail(const std::string& message);
    const std::vector<std::string>& failures() const { return failures_; }
    std::string currentRule;
    // The leagues, clubs and nations as ReadCheckedWorld read them, kept for
    // the other rules of the same check.
    mutable std::shared_ptr<const CheckedWorld> checkedWorld;

private:
    std::string root_;
    std::vector<std::string> failures_;
};

using RuleFn = std::function<void(CheckContext&)>;
struct Rule {
    Rule(const char* name, RuleFn fn);
};

// Runs every rule over a generated program folder; returns the failures, each
// prefixed with the rule's name. A rule that throws fails with the error text.
std::vector<std::string> Check(const std::string& root);

}  // namespace worldgen
