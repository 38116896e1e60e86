/*
 * Draws one youth player's name under a fixed seed and checks its separator and its closing
 * asterisk.
 */
#include <gtest/gtest.h>

#include "platform/core/random.h"
#include "world/youthname.h"
#include "world/gamestate.h"
#include "world/names.h"

TEST(YouthName, StoredFormOfTheLeaguesNationMarkedAsGenerated) {
    tlv::LoadNameFiles(TALVORA_PROGRAM_FOLDER);
    // Calling front() on an empty key list is undefined, so the test stops here.
    ASSERT_FALSE(tlv::NameLists().Keys().empty());
    tlv::ResetGame();
    tlv::Game().CurrentLeague.CountryCode = tlv::NameLists().Keys().front();
    tlv::FixedSeedScope seed(8);
    const std::string name = tlv::MakeYouthPlayerName();
    EXPECT_NE(name.find(" ,"), std::string::npos);
    EXPECT_EQ(name.back(), '*');
}
