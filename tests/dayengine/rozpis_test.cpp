/*
 * Tests the season template rule from both sides: the data in the program folder must equal the
 * generator's lines and raise no template failure, while deliberately broken copies must be
 * reported. The broken ones are derived from the generator's lines and written to a temporary
 * folder. Both tests then filter what worldgen::Check returns.
 */
#include <gtest/gtest.h>

#include <QDir>

#include "common/tempdir.h"
#include "world/datafile.h"
#include "worldgen/lib/rozpis_gen.h"
#include "worldgen/lib/worldgen.h"

namespace {

std::vector<std::string> TemplateFailures(const std::string& root) {
    std::vector<std::string> mine;
    // Matching at position 0 keeps other rules' failures out, which matters for a folder given
    // only the template.
    for (const auto& f : worldgen::Check(root))
        if (f.rfind("season template", 0) == 0) mine.push_back(f);
    return mine;
}

void WriteTemplate(const std::string& root, const std::string& codes) {
    tlv::LineList lines;
    // One line per code: "lr" is written as the lines "l" and "r".
    for (char c : codes) lines.emplace_back(1, c);
    QDir().mkpath(QString::fromStdString(root + "/data"));
    tlv::DataFile::WriteFile(root + "/data/rozpis.tlv", lines);
}

}  // namespace

TEST(SeasonTemplate, GeneratedWorldPassesTheRule) {
    const std::string root = TALVORA_PROGRAM_FOLDER;
    auto file = tlv::DataFile::Read(root + "/data/rozpis.tlv");
    EXPECT_EQ(file.Lines, worldgen::SeasonTemplateLines());
    for (const auto& f : TemplateFailures(root)) ADD_FAILURE() << f;
}

TEST(SeasonTemplate, RuleFindsBrokenTemplates) {
    std::string good;
    for (const auto& l : worldgen::SeasonTemplateLines()) good += l;
    // Each replace edits a copy of good. The code searched for must occur there, since replace
    // throws std::out_of_range on npos.
    struct Case {
        std::string codes, expect;
    } cases[] = {
        {good + "x", "not a day code"},
        {std::string(good).replace(good.find("oc"), 2, "co"), "own cup"},
        {std::string(good).replace(good.find('u'), 1, "c"), "code c"},
        {"l" + good, "fixed league days"},
        {"r" + good, "qualifier day on day 1"},
        {std::string(good).replace(good.find("lr"), 2, "rr"), "right after another"},
    };
    for (const auto& c : cases) {
        tlvtest::TempDir dir;
        WriteTemplate(dir.path(), c.codes);
        auto failures = TemplateFailures(dir.path());
        bool found = false;
        // One matching failure is enough; a broken template may raise others too.
        for (const auto& f : failures) found |= f.find(c.expect) != std::string::npos;
        EXPECT_TRUE(found) << c.expect;
    }
}
