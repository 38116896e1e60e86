// The national teams' files of this area: the national stadiums
// (update\data\narstad.tlv) and the qualifying group schedule
// (update\repre\loskval.tlv: a double round robin of rows 1..6).
#include <algorithm>
#include <set>

#include "platform/core/text.h"
#include "worldgen/lib/common.h"
#include "worldgen/lib/nations.h"
#include "worldgen/lib/world_leagues.h"
#include "worldgen/lib/world_names.h"
#include "worldgen/lib/world_national.h"

namespace worldgen {

// The first half of the qualifying schedule: five matchdays of three pairs
// (home row, away row); the second half repeats it with home and away exchanged.
const int kQualifyingRounds[5][3][2] = {
    {{1, 6}, {2, 5}, {3, 4}}, {{6, 4}, {5, 3}, {1, 2}}, {{2, 6}, {3, 1}, {4, 5}},
    {{6, 5}, {1, 4}, {2, 3}}, {{3, 6}, {4, 2}, {5, 1}},
};

int NationSizeOf(const std::string& code) {
    // Microstates, small countries and the large ones; the rest are middling.
    static const std::set<std::string> micro = {"AND", "SMR", "LIE", "FRO", "GIB", "LUX", "MLT"};
    static const std::set<std::string> small = {"ISL", "MNE", "MKD", "KOS", "CYP", "EST", "LVA", "LTU", "MDA", "NIR",
                                                "WAL", "SVN", "ARM", "JAM", "TRI", "PAN", "CRC", "GAB", "TOG", "QAT",
                                                "OMA", "NZL", "ALB", "BIH", "GEO", "URU", "IRL", "SLV", "HON", "JOR"};
    static const std::set<std::string> large = {"GER", "ENG", "FRA", "ITA", "ESP", "BRA", "ARG", "MEX", "USA", "RUS",
                                                "TUR", "UKR", "POL", "COL", "NGA", "EGY", "JPN", "KOR", "CHN", "IND",
                                                "IRN", "RSA", "KSA"};
    if (micro.count(code)) return 1;
    if (small.count(code)) return 2;
    if (large.count(code)) return 4;
    return 3;
}

int NationStrengthOf(const NationInfo& n) {
    return (n.strength[0] + n.strength[1] + n.strength[2] + n.strength[3]) / 4;
}

int NationalStadiumCapacity(int strength, int size) {
    static const int percent[] = {0, 35, 70, 100, 120};
    const int base = 8000 + 1500 * std::max(0, strength - 8);
    return std::clamp(base * percent[std::clamp(size, 1, 4)] / 100, 2000, 99000);
}

namespace {

void WriteNationalFiles(Context& ctx) {
    const WorldNations& nations = ctx.data<WorldNations>();
    // Every nation has its national stadium, as large as its size and its
    // football call for, give or take a tenth.
    tlv::LineList stadiums;
    std::set<std::string> towns;
    for (const auto& n : nations.nations) {
        stadiums.push_back(n.code);
        stadiums.push_back(tlv::Utf8Left("Národní stadion " + InventTown(ctx, n.code, towns), 40));
        const int expected = NationalStadiumCapacity(NationStrengthOf(n), NationSizeOf(n.code));
        stadiums.push_back(std::to_string(expected * ctx.between(90, 110) / 100 / 100 * 100));
    }
    WriteDataFile(ctx, "update\\data\\narstad.tlv", stadiums);

    FileWriter los(ctx, "update\\repre\\loskval.tlv");
    los.Str(".");
    los.Int(10);
    for (int half = 0; half < 2; ++half)
        for (const auto& day : kQualifyingRounds)
            for (const auto& pair : day) {
                los.Byte(half == 0 ? pair[0] : pair[1]);
                los.Byte(half == 0 ? pair[1] : pair[0]);
            }
    los.Commit();
}

Step step(320, "national stadiums and qualifying schedule", &WriteNationalFiles);

}  // namespace
}  // namespace worldgen
