// The competition logos of the cups screen carry their names whole: clear of
// the ball on the left and inside the inner rim on the right.
#include <gtest/gtest.h>

#include <QImage>

#include "common/tempdir.h"
#include "platform/core/paths.h"
#include "world/pictures.h"

TEST(CompetitionPictures, LogoNamesStandBetweenTheBallAndTheRim) {
    tlvtest::TempDir temp;
    tlv::SetProgramFolder(TALVORA_PROGRAM_FOLDER);
    tlv::SetArchivePaths(tlv::ProgramFolder(), temp.path());
    // The longest names ("EVROPSKÁ LIGA", "SUPERPOHÁR") among them.
    for (const char* entry : {"i_uefa.png", "i_supercup.png", "i_lm.png", "i_tlv.png", "i_fifa.png", "i_friendly.png",
                              "i_cup_cze.png"}) {
        QImage logo;
        tlv::LoadPicture(logo, tlv::LogosPath, entry);
        ASSERT_EQ(logo.size(), QSize(105, 42)) << entry;
        // The ball ends at x 21 and the name's place starts at 24; the inner
        // rim is at x 100. Letters are white: no light pixel in the gaps.
        int light = 0;
        for (int x : {22, 23, 102, 103})
            for (int y = 6; y < 36; ++y) {
                const QColor c = logo.pixelColor(x, y);
                light += c.alpha() > 128 && c.lightness() > 215;
            }
        EXPECT_EQ(light, 0) << entry;
    }
}
