#pragma once
// Subcommands of talvora-dev. A command file defines a function and registers
// it with a static Command object:
//   static dev::Command reg("dump", "FILE [--bytes] [--raw]: ...", &Dump);
#include <string>
#include <vector>

namespace dev {

using Args = std::vector<std::string>;
// Returns the process exit code; output goes to stdout, errors to stderr.
using Handler = int (*)(const Args& args);

struct Command {
    // `draws`: the command paints text on pictures and needs a GUI
    // application (started on the offscreen platform unless one is named).
    Command(const char* name, const char* usage, Handler handler, bool draws = false);
};

// Options of the form --name VALUE and flags --name.
bool HasFlag(const Args& args, const std::string& flag);
std::string OptionValue(const Args& args, const std::string& option, const std::string& fallback = {});
// Arguments that are neither options nor their values. `valued` lists the
// options that take a value.
Args Positional(const Args& args, const std::vector<std::string>& valued);

}  // namespace dev
