// Worlds of other seeds than the build's pass the checker, and the build's
// name lists keep a career's youth players apart.
#include <gtest/gtest.h>

#include <map>

#include "common/tempdir.h"
#include "platform/core/random.h"
#include "world/names.h"
#include "world/names_format.h"
#include "worldgen/lib/worldgen.h"

// Seeds whose strongest nations once stood more than 8 above all but nine
// others, leaving the new season's friendlies short of opponents (seed 27
// for four countries at once).
TEST(WorldSeeds, StrongestNationsKeepTheirFriendlyPartners) {
    for (const uint32_t seed : {4u, 27u}) {
        SCOPED_TRACE(seed);
        tlvtest::TempDir dir;
        worldgen::Generate({seed, dir.path()});
        for (const auto& f : worldgen::Check(dir.path())) ADD_FAILURE() << f;
    }
}

// The youth intake draws a first name and a surname from the club's nation's
// list; a whole squad of every club of the largest nations replaced that way
// (what forty seasons do) leaves hardly any two players of a nation under
// one full name.
TEST(WorldNames, YouthOfACareerStayApart) {
    tlv::LoadNameFiles(TALVORA_PROGRAM_FOLDER);
    tlv::FixedSeedScope fixed(11);
    const struct {
        const char* nation;
        int players;
    } cases[] = {{"ENG", 1800}, {"GER", 1500}, {"CZE", 1300}, {"ITA", 1100}, {"POL", 900}, {"BEL", 450}};
    for (const auto& c : cases) {
        std::map<std::string, int> seen;
        for (int i = 0; i < c.players; ++i) ++seen[tlv::PlayerFullName(tlv::RandomNameForNation(c.nation) + "*40")];
        int sharing = 0;
        for (const auto& [name, count] : seen)
            if (count > 1) sharing += count;
        // A list of n full names gives about players / n of them a namesake.
        EXPECT_LE(sharing * 1000, 25 * c.players) << c.nation << ": " << sharing << " of " << c.players;
    }
}
