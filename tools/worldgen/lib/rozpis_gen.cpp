/*
 * Builds the season's day plan as one-letter lines, writes it to data\rozpis.tlv and checks the
 * result. The step and the rule meet only through that file: the rule reads it back and never
 * calls the builder, so a change to the plan must be matched in the rule's expected numbers. The
 * rule walks the lines once with running counters, then compares the totals and the order of the
 * cup stages.
 */
#include "worldgen/lib/rozpis_gen.h"

namespace worldgen {

const std::vector<std::string>& SeasonTemplateLines() {
    static const std::vector<std::string> lines = [] {
        // The literals join into one string of 9 + 37 + 11 + 14 + 10 + 38 = 119 characters, and
        // each character becomes a line of its own.
        const std::string codes =
            "ppcucuspp"                                  // pre-season
            "lculculnlculrlculcurlnlculculnrlrlcun"    // first half: 13 league days
            "p**********"                                // fifth friendly, optional league days
            "curcurppppocup"                             // winter
            "**********"                                 // optional league days
            "lculnlculrlcurlculnlculrlcurlculcuulnu";  // second half: 13 league days
        std::vector<std::string> v;
        for (char c : codes) v.emplace_back(1, c);
        return v;
    }();
    return lines;
}

}  // namespace worldgen

// ---------------------------------------------------------------------------
// The step that writes it and the checker's rule.

#include <map>

#include "worldgen/lib/common.h"

namespace worldgen {
namespace {

const Step writeTemplate(650, "rozpis", [](Context& ctx) { WriteDataFile(ctx, "data\\rozpis.tlv", SeasonTemplateLines()); });

const Rule checkTemplate("season template data\\rozpis.tlv", [](CheckContext& ctx) {
    const tlv::DataFile file = ReadDataFile(ctx, "data\\rozpis.tlv");
    const auto& lines = file.Lines;
    if (lines.size() > 127) ctx.fail("more than 127 lines");
    std::map<char, int> count;
    int stageC = 0, stageU = 0, friendlies = 0, leagueSinceBlock = 0, blocks = 0;
    std::map<int, int> cAt, uAt;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& l = lines[i];
        if (l.size() != 1 || std::string("lpcunrso*").find(l[0]) == std::string::npos) {
            ctx.fail("line " + std::to_string(i + 1) + " is not a day code: '" + l + "'");
            continue;
        }
        const char c = l[0];
        ++count[c];
        // Stages are numbered by occurrence: the third "c" is stage 3, whatever day it falls on.
        if (c == 'c') cAt[++stageC] = int(i);
        if (c == 'u') uAt[++stageU] = int(i);
        if (c == 'p') ++friendlies;
        if (c == 'l') ++leagueSinceBlock;
        // Only the first "*" of a run enters here. Testing i == 0 first keeps lines[i - 1] inside
        // the list.
        if (c == '*' && (i == 0 || lines[i - 1] != "*")) {
            // A block of optional league days follows the 5th or the 10th
            // friendly and 13 fixed league days of its half.
            if (friendlies != 5 && friendlies != 10)
                ctx.fail("optional league days after friendly " + std::to_string(friendlies));
            // League days between the two blocks show up in the total instead: 26 wanted, less 13
            // before and 13 after, leaves none.
            if (++blocks == 1 && leagueSinceBlock != 13)
                ctx.fail("a first half with " + std::to_string(leagueSinceBlock) + " fixed league days");
            leagueSinceBlock = 0;
        }
        if (c == 'r' && (i == 0 || lines[i - 1] == "r"))
            ctx.fail("a qualifier day on day 1 or right after another (line " + std::to_string(i + 1) + ")");
        if (c == 'o' && (i + 1 >= lines.size() || lines[i + 1] != "c"))
            ctx.fail("the own cup day is not followed by a Champions League day");
    }
    if (blocks != 2) ctx.fail(std::to_string(blocks) + " blocks of optional league days, expected 2");
    if (leagueSinceBlock != 13) ctx.fail("a last half with " + std::to_string(leagueSinceBlock) + " fixed league days");
    const std::map<char, int> want{{'l', 26}, {'*', 20}, {'c', 21}, {'u', 23}, {'n', 7}, {'r', 10}, {'p', 10}, {'s', 1}, {'o', 1}};
    // A code that never occurred gets a zero entry from count[c] and is reported with 0 lines.
    for (const auto& [c, n] : want)
        if (count[c] != n)
            ctx.fail(std::string("code ") + c + ": " + std::to_string(count[c]) + " lines, expected " + std::to_string(n));
    // Pairs the nth "c" with the nth "u". With 21 against 23, the last two "u" have no partner and
    // are not compared.
    for (const auto& [stage, at] : cAt)
        if (uAt.count(stage) && uAt[stage] < at)
            ctx.fail("Europa League stage " + std::to_string(stage) + " comes before the Champions League's");
});

}  // namespace
}  // namespace worldgen
