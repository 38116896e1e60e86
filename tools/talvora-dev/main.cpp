// talvora-dev: the developer command. `talvora-dev help` lists its subcommands.
#include <QCoreApplication>
#include <QGuiApplication>
#include <algorithm>
#include <cstdio>
#include <exception>
#include <map>
#include <memory>

#include "command.h"
#include "platform/core/errors.h"

namespace dev {
namespace {
// `draws` marks a command that needs a QGuiApplication; main reads it before creating the
// application object.
struct Entry {
    std::string usage;
    Handler handler;
    bool draws = false;
};
// A function-local static is built on first use, so a Command constructed during static
// initialisation finds the map ready whatever the order of the source files.
std::map<std::string, Entry>& Registry() {
    static std::map<std::string, Entry> r;
    return r;
}
}  // namespace

// Assigns through operator[], so a second command of the same name replaces the first.
Command::Command(const char* name, const char* usage, Handler handler, bool draws) {
    Registry()[name] = Entry{usage, handler, draws};
}

bool HasFlag(const Args& args, const std::string& flag) { return std::find(args.begin(), args.end(), flag) != args.end(); }

std::string OptionValue(const Args& args, const std::string& option, const std::string& fallback) {
    // The first occurrence wins. An option standing last has no value and yields the fallback;
    // otherwise the next word is taken even if it starts with "--".
    for (std::size_t i = 0; i + 1 < args.size(); ++i)
        if (args[i] == option) return args[i + 1];
    return fallback;
}

Args Positional(const Args& args, const std::vector<std::string>& valued) {
    Args out;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i].rfind("--", 0) == 0) {
            // Skips the option's value too. With "--days" in `valued`, "--days 5 file" leaves only
            // "file"; without it, "5" would count as positional.
            if (std::find(valued.begin(), valued.end(), args[i]) != valued.end()) ++i;
            continue;
        }
        out.push_back(args[i]);
    }
    return out;
}

}  // namespace dev

int main(int argc, char** argv) {
    auto& reg = dev::Registry();
    const auto named = argc >= 2 ? reg.find(argv[1]) : reg.end();
    std::unique_ptr<QCoreApplication> app;
    if (named != reg.end() && named->second.draws) {
        // Must happen before the QGuiApplication is constructed, which picks its platform plugin
        // then. A platform already set by the user is kept.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    if (argc < 2 || std::string(argv[1]) == "help" || std::string(argv[1]) == "--help") {
        std::printf("usage: talvora-dev COMMAND ...\n");
        for (const auto& [name, e] : reg) std::printf("  %s %s\n", name.c_str(), e.usage.c_str());
        // Help that was asked for succeeds; a missing command prints the same list but returns 2,
        // as an unknown command does.
        return argc < 2 ? 2 : 0;
    }
    auto it = reg.find(argv[1]);
    if (it == reg.end()) {
        std::fprintf(stderr, "talvora-dev: unknown command '%s' (see talvora-dev help)\n", argv[1]);
        return 2;
    }
    dev::Args args(argv + 2, argv + argc);
    try {
        return it->second.handler(args);
    } catch (const tlv::SilentAbort&) {
        return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "talvora-dev %s: %s\n", argv[1], e.what());
        return 1;
    }
}
