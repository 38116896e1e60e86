// talvora-dev scenarios [--check N] [--root DIR]: the scenario list as the
// scenario screen shows it (name, identifier, tick of the user folder's
// completed list) and, with --check, scenario N's Play check: "ok" or the two
// messages that refuse it.
#include <QFileInfo>
#include <cstdio>

#include "command.h"
#include "platform/core/errors.h"
#include "platform/core/paths.h"
#include "platform/core/text.h"
#include "shell/scenariolist.h"
#include "shell/title.h"
#include "world/gamestate.h"
#include "world/scenario.h"

namespace dev {
namespace {

int Scenarios(const Args& args) {
    const std::string root = OptionValue(args, "--root", tlv::ProgramFolder());
    tlv::SetProgramFolder(QFileInfo(QString::fromStdString(root)).absoluteFilePath().toStdString());
    const auto list = tlv::ListScenarios();
    for (std::size_t k = 0; k < list.size(); ++k)
        std::printf("%zu\t%s\t%s\t%s\n", k + 1, list[k].name.c_str(), list[k].id.c_str(), list[k].completed ? "✓" : "");
    if (!HasFlag(args, "--check")) return 0;
    int n = 0;
    if (!tlv::TryStrToInt(OptionValue(args, "--check"), n) || n < 1 || n > int(list.size())) {
        std::fprintf(stderr, "usage: talvora-dev scenarios [--check N] [--root DIR] (N from 1 to %zu)\n", list.size());
        return 2;
    }
    try {
        tlv::ResetGame();
        tlv::LoadBaseData();
        const tlv::ScenarioPlayCheck c = tlv::CheckScenarioPlayable(tlv::ReadScenarioFile(list[std::size_t(n - 1)].path));
        if (c.ok) {
            std::printf("ok\n");
            return 0;
        }
        for (const auto& text : tlv::ScenarioRefusalTexts(c)) std::printf("Nekompatabilita: %s\n", text.c_str());
        return 1;
    } catch (const tlv::GameError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}

Command reg("scenarios", "[--check N] [--root DIR]: the scenario list with completed ticks; scenario N's Play check",
            &Scenarios);

}  // namespace
}  // namespace dev
