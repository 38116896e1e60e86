// talvora-dev names NATION N [--seed S] [--root DIR]: N random player names of
// a nation, as the game makes them (the "jine" list for a nation without one).
#include <QFileInfo>
#include <cstdio>
#include <cstdlib>

#include "command.h"
#include "platform/core/paths.h"
#include "platform/core/random.h"
#include "platform/core/text.h"
#include "world/names.h"

namespace dev {
namespace {

int Names(const Args& args) {
    const Args pos = Positional(args, {"--seed", "--root"});
    int count = 0;
    if (pos.size() != 2 || !tlv::TryStrToInt(pos[1], count) || count < 0) {
        std::fprintf(stderr, "usage: talvora-dev names NATION N [--seed S] [--root DIR]\n");
        return 2;
    }
    const std::string root =
        QFileInfo(QString::fromStdString(OptionValue(args, "--root", tlv::ProgramFolder()))).absoluteFilePath().toStdString();
    const uint32_t seed = uint32_t(std::strtoul(OptionValue(args, "--seed", "1").c_str(), nullptr, 10));
    tlv::LoadNameFiles(root);
    tlv::FixedSeedScope fixed(seed);
    for (int i = 0; i < count; ++i) std::printf("%s\n", tlv::RandomNameForNation(pos[0]).c_str());
    return 0;
}

Command reg("names", "NATION N [--seed S] [--root DIR]: print N random player names of a nation", &Names);

}  // namespace
}  // namespace dev
