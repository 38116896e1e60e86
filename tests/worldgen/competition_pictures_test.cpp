// Generated pictures as the screens show them: the cups screen's competition
// logos carry their names whole, clear of the ball on the left and inside the
// inner rim on the right; a country's flag is the same on every screen.
#include <gtest/gtest.h>

#include <QImage>
#include <cstdlib>
#include <utility>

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
        // The ball ends at x 21, the name's place is 24..98 and the inner rim
        // stands at x 100. The white letters keep off the place's edges: a
        // name cut there would leave a letter's stroke on them.
        int light = 0;
        for (int x : {22, 23, 24, 98, 99, 100})
            for (int y = 6; y < 36; ++y) {
                const QColor c = logo.pixelColor(x, y);
                light += c.alpha() > 128 && c.lightness() > 215;
            }
        EXPECT_EQ(light, 0) << entry;
    }
}

// A country has one flag: the chooser's row flag shows the nation's flag.
TEST(CountryPictures, TheChooserFlagIsTheNationsFlag) {
    tlvtest::TempDir temp;
    tlv::SetProgramFolder(TALVORA_PROGRAM_FOLDER);
    tlv::SetArchivePaths(tlv::ProgramFolder(), temp.path());
    for (const char* code : {"CZE", "ENG", "GER", "ITA"}) {
        QImage chooser, nation;
        tlv::LoadPicture(chooser, tlv::LeagueFlagsPath, std::string(code) + ".gif");
        tlv::LoadPicture(nation, tlv::NationFlagsPath, std::string(code) + ".png");
        ASSERT_FALSE(chooser.isNull()) << code;
        ASSERT_FALSE(nation.isNull()) << code;
        // The middles of the three stripes either way agree in colour.
        for (const auto& [fx, fy] : {std::pair{0.17, 0.5}, std::pair{0.5, 0.5}, std::pair{0.83, 0.5}, std::pair{0.5, 0.17},
                                     std::pair{0.5, 0.83}}) {
            const QColor a = chooser.pixelColor(int(fx * chooser.width()), int(fy * chooser.height()));
            const QColor b = nation.pixelColor(int(fx * nation.width()), int(fy * nation.height()));
            const int distance = std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
            EXPECT_LT(distance, 60) << code << " at " << fx << "," << fy;
        }
    }
}
