/*
 * Two draws decide the result: no change in 12 of 15 calls on average, the standard picture in 1,
 * an archive entry in 2.
 */
#include "dayengine/menubackground.h"

#include "platform/core/errors.h"
#include "platform/core/random.h"
#include "world/pictures.h"

namespace tlv {

std::string ChooseMenuBackground() {
    if (Random(5) != 0) return {};
    if (Random(3) == 0) return kStandardMenuBackground;
    const std::string archive = MainMenuPicsPath.empty() ? std::string("stream\\bhlm") : MainMenuPicsPath;
    try {
        const auto index = ReadArchiveIndex(archive);
        // An empty index must stop here, since the draw below needs at least one entry.
        if (index.empty()) return kStandardMenuBackground;
        return index[std::size_t(Random(int(index.size())))].first;
    } catch (const IoError&) {
        // A background archive without its index leaves the standard picture.
        return kStandardMenuBackground;
    }
}

}  // namespace tlv
