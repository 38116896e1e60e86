// talvora-dev fingerprint DIR: the update fingerprint of a data root (the
// program folder holding update\), as a save game stores it.
#include <QFileInfo>
#include <cstdio>

#include "command.h"
#include "platform/core/paths.h"
#include "world/fingerprint.h"

namespace dev {
namespace {

int Fingerprint(const Args& args) {
    const Args pos = Positional(args, {});
    if (pos.size() != 1) {
        std::fprintf(stderr, "usage: talvora-dev fingerprint DIR\n");
        return 2;
    }
    const std::string root = QFileInfo(QString::fromStdString(pos[0])).absoluteFilePath().toStdString();
    const std::string update = tlv::ResolvePath("update", root);
    if (!QFileInfo(QString::fromStdString(update)).isDir()) {
        std::fprintf(stderr, "talvora-dev fingerprint: %s has no update folder\n", root.c_str());
        return 1;
    }
    std::printf("%s\n", tlv::ComputeUpdateChecksum(update + "/").c_str());
    return 0;
}

Command reg("fingerprint", "DIR: print the update fingerprint of the data root DIR", &Fingerprint);

}  // namespace
}  // namespace dev
