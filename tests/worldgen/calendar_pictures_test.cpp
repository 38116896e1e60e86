// The season calendar's background is generated where the screen reads it,
// and the checker misses it when it is not there.
#include <gtest/gtest.h>

#include <algorithm>

#include "common/tempdir.h"
#include "platform/core/paths.h"
#include "world/pictures.h"
#include "worldgen/lib/picture_archives.h"
#include "worldgen/lib/worldgen.h"

namespace {
bool Mentions(const std::vector<std::string>& failures, const std::string& text) {
    return std::any_of(failures.begin(), failures.end(),
                       [&](const std::string& f) { return f.find(text) != std::string::npos; });
}
}  // namespace

TEST(CalendarPictures, TheBackgroundIsWhereTheScreenReadsIt) {
    tlvtest::TempDir temp;
    tlv::SetProgramFolder(TALVORA_PROGRAM_FOLDER);
    tlv::SetArchivePaths(tlv::ProgramFolder(), temp.path());
    QImage background;
    tlv::LoadPicture(background, tlv::MatchPicsPath, "program.jpg");
    EXPECT_EQ(background.size(), QSize(640, 480));
    EXPECT_FALSE(Mentions(worldgen::Check(TALVORA_PROGRAM_FOLDER), "season calendar pictures"));

    // No archive at all, then an archive without the picture.
    tlvtest::TempDir broken;
    EXPECT_TRUE(Mentions(worldgen::Check(broken.path()), "season calendar pictures: Cannot open file"));
    QImage other(8, 8, QImage::Format_RGB32);
    other.fill(Qt::gray);
    worldgen::WriteArchive(broken.path(), "stream\\bmatch", {{"jine.jpg", worldgen::EncodeJpeg(other)}});
    EXPECT_TRUE(Mentions(worldgen::Check(broken.path()), "season calendar pictures: stream\\bmatch lacks program.jpg"));
}
