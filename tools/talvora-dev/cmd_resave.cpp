// talvora-dev resave IN OUT: loads a save game and saves it again. A save
// that the game reads back whole gives the same bytes.
#include <cstdio>

#include "command.h"
#include "platform/core/paths.h"
#include "world/savegame.h"

namespace {

int Resave(const dev::Args& args) {
    const dev::Args files = dev::Positional(args, {"--program"});
    if (files.size() != 2) {
        std::fprintf(stderr, "usage: talvora-dev resave IN OUT [--program DIR] [--any-update]\n");
        return 2;
    }
    const std::string program = dev::OptionValue(args, "--program");
    if (!program.empty()) tlv::SetProgramFolder(program);
    // The fingerprint is checked against the program folder's update data,
    // as the game's load command does, unless told otherwise.
    tlv::ReadSaveFile(files[0], !dev::HasFlag(args, "--any-update"));
    tlv::WriteSaveFile(files[1]);
    return 0;
}

dev::Command reg("resave", "IN OUT [--program DIR] [--any-update]: loads a save game and saves it again", &Resave);

}  // namespace
