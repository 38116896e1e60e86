#pragma once
// The checker's test of a list of pictures: each entry is in its archive,
// decodes, and has the size the screens place it at (0 x 0: any size).
#include <string>
#include <vector>

#include "worldgen/lib/worldgen.h"

namespace worldgen {

struct PictureWant {
    std::string archive, entry;
    int w = 0, h = 0;
};

void CheckPictures(CheckContext& ctx, const std::vector<PictureWant>& wants);

}  // namespace worldgen
