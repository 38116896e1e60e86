// The name lists update\jmena\<nation>jmena.tlv, one per nation of the world,
// and jinejmena.tlv, the list of every nation without one. A nation's list is
// a share of the common names of its naming family, so that neighbours that
// share a family still differ.
#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include "platform/core/text.h"
#include "world/names.h"
#include "worldgen/lib/common.h"
#include "worldgen/lib/nations.h"

namespace worldgen {
namespace {

constexpr int kMinNames = 12;
constexpr int kMaxNameLength = 64;

std::vector<std::string> Share(Context& ctx, const std::vector<std::string>& pool) {
    std::vector<std::string> out;
    for (const std::string& n : pool)
        if (ctx.between(0, 99) < 80) out.push_back(n);
    // Too small a share: take the whole pool.
    if (int(out.size()) < kMinNames) out = pool;
    return out;
}

void WriteList(Context& ctx, const std::string& key, const NameList& l) {
    FileWriter f(ctx, "update\\jmena\\" + key + "jmena.tlv");
    f.Str(".");
    f.Int(0);
    f.Str("krestni");
    for (const std::string& n : l.firstNames) f.Str(n);
    f.Str("end");
    f.Str("prijmeni");
    for (const std::string& n : l.surnames) f.Str(n);
    f.Str("end");
    f.Commit();
}

void GenerateNameLists(Context& ctx) {
    WorldNations& w = ctx.data<WorldNations>();
    w.lists.clear();
    // The first nation of a family in the table is its home, where most of
    // its players play: it keeps the whole pool, its neighbours a share.
    std::set<std::string> homes;
    // Many nations share a family: each family's pool is grown once.
    std::map<std::string, NameList> pools;
    auto poolOf = [&pools](const std::string& family) -> const NameList& {
        auto it = pools.find(family);
        if (it == pools.end()) it = pools.emplace(family, FamilyPool(family)).first;
        return it->second;
    };
    for (const NationInfo& n : w.nations) {
        const NameList& pool = poolOf(n.family);
        NameList l = pool;
        if (!homes.insert(n.family).second) l = NameList{Share(ctx, pool.firstNames), Share(ctx, pool.surnames)};
        const std::string key = tlv::AnsiLower(n.code);
        WriteList(ctx, key, l);
        w.lists[key] = std::move(l);
    }
    NameList jine;
    for (const std::string& family : FallbackFamilies()) {
        const NameList& pool = poolOf(family);
        for (int i = 0; i < 5; ++i) {
            jine.firstNames.push_back(pool.firstNames[std::size_t(i)]);
            jine.surnames.push_back(pool.surnames[std::size_t(i)]);
        }
    }
    // One name of each only: families share names (Daniel, Martin ...).
    auto unique = [](std::vector<std::string>& v) {
        std::vector<std::string> out;
        std::set<std::string> seen;
        for (auto& s : v)
            if (seen.insert(s).second) out.push_back(s);
        v = out;
    };
    unique(jine.firstNames);
    unique(jine.surnames);
    WriteList(ctx, "jine", jine);
    w.lists["jine"] = std::move(jine);
}

Step step(110, "name lists", &GenerateNameLists);

bool BadName(const std::string& n) {
    return n.empty() || n == "end" || tlv::Utf8Length(n) > kMaxNameLength ||
           n.find_first_of(",*;|") != std::string::npos;
}

void CheckNameLists(CheckContext& ctx) {
    namespace fs = std::filesystem;
    const std::string folder = ctx.path("update\\jmena");
    std::set<std::string> keys;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(folder, ec)) {
        const std::string name = e.path().filename().string();
        if (name.size() < 9 || name.compare(name.size() - 9, 9, "jmena.tlv") != 0) continue;
        tlv::TJmena list(e.path().string());
        const std::string key = tlv::TJmena::NationOfPath("update\\jmena\\" + name);
        keys.insert(key);
        if (list.FirstNames.empty() || list.Surnames.empty()) ctx.fail(name + ": a list is empty");
        // Both lists must end with their "end" line: read the file again and
        // count them.
        tlv::ScrambledFileReader in(e.path().string());
        int ends = 0;
        while (!in.atEnd())
            if (in.ReadLine() == "end") ++ends;
        if (ends != 2) ctx.fail(name + ": " + std::to_string(ends) + " \"end\" lines instead of 2");
        for (const auto* v : {&list.FirstNames, &list.Surnames})
            for (const auto& n : *v)
                if (BadName(n.str())) ctx.fail(name + ": bad name \"" + n.str() + "\"");
    }
    if (ec) ctx.fail("cannot list " + folder + ": " + ec.message());
    if (!keys.count("jine")) ctx.fail("the fallback list jinejmena.tlv is missing");
    // Every nation has a list of its own.
    tlv::DataFile nations = ReadDataFile(ctx, "update\\data\\narodni.tlv");
    for (std::size_t i = 0; i + 5 < nations.Lines.size(); i += 6)
        if (!keys.count(tlv::AnsiLower(nations.Lines[i]))) ctx.fail("nation " + nations.Lines[i] + " has no name list");
}

Rule rule("name lists: jmena", &CheckNameLists);

}  // namespace
}  // namespace worldgen
