// talvora-dev diary SAVE [--preview N OUT]: a save's diary (its font and
// colour as the window reads them, and each page that holds text) and, with
// --preview, page N's preview page written to OUT.
#include <QFile>
#include <cstdio>

#include "command.h"
#include "platform/core/errors.h"
#include "platform/core/text.h"
#include "shell/diary.h"
#include "shell/title.h"
#include "world/gamestate.h"
#include "world/savegame.h"

namespace dev {
namespace {

// Checks its arguments before it touches game state, so a bad page number or a missing OUT ends
// with code 2 and nothing loaded. ReadSaveFile then fills the global game, and the listing and the
// preview both draw on it through DiaryTexts and the CurrentDiary calls. A failed load or a failed
// write of OUT returns 1. Page numbers are 1-based on the command line and 0-based in Pages.
int Diary(const Args& args) {
    const Args files = Positional(args, {"--preview"});
    int page = 0;
    std::string out;
    // For "SAVE --preview 3 p.html", k = 1 matches and args[3] becomes out. With fewer than two
    // arguments after the option, out stays empty and the usage check rejects it.
    if (HasFlag(args, "--preview")) {
        // --preview N OUT: N is the option's value, OUT the next argument.
        for (std::size_t k = 0; k + 2 < args.size(); ++k)
            if (args[k] == "--preview") out = args[k + 2];
    }
    if (files.empty() || (HasFlag(args, "--preview") && (!tlv::TryStrToInt(OptionValue(args, "--preview"), page) ||
                                                        page < 1 || page > tlv::kDiaryPages || out.empty()))) {
        std::fprintf(stderr, "usage: talvora-dev diary SAVE [--preview N OUT] (N from 1 to %d)\n", tlv::kDiaryPages);
        return 2;
    }
    try {
        tlv::ResetGame();
        tlv::LoadTitleData();
        tlv::ReadSaveFile(files[0], false);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "talvora-dev diary: %s\n", e.what());
        return 1;
    }
    const tlv::TDiaryTexts& d = tlv::DiaryTexts();
    // These flags only choose the notes; the printed values come from the CurrentDiary calls.
    const bool fontReads = tlv::StringToFont(d.Font).has_value(), colourReads = tlv::StringToColor(d.Color).has_value();
    std::printf("font: %s%s\n", tlv::FontToString(tlv::CurrentDiaryFont()).c_str(), fontReads ? "" : " (the save's does not read)");
    std::printf("colour: %s%s\n", tlv::ColorToString(tlv::CurrentDiaryColor()).c_str(),
                colourReads ? "" : " (the save's does not read)");
    for (int k = 0; k < tlv::kDiaryPages; ++k) {
        const std::string& text = d.Pages[std::size_t(k)];
        if (text.empty()) continue;
        std::printf("page %s:\n", k < 40 ? std::to_string(k + 1).c_str() : "Notes");
        for (const auto& line : tlv::DiaryLines(text)) std::printf("  %s\n", line.c_str());
    }
    if (page == 0) return 0;
    std::string html = tlv::DiaryPreviewHtml(tlv::DiaryLines(d.Pages[std::size_t(page - 1)]));
    // The fixed offset 6 is the length of a bare html opening tag, so this depends on how
    // DiaryPreviewHtml begins its text.
    html.insert(6, "<meta charset=\"utf-8\">");
    QFile f(QString::fromStdString(out));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(html.data(), qint64(html.size())) != qint64(html.size())) {
        std::fprintf(stderr, "talvora-dev diary: cannot write %s\n", out.c_str());
        return 1;
    }
    std::printf("preview of page %d: %s%s\n", page, out.c_str(), tlv::DiaryPreviewEnabled(page - 1) ? "" : " (Náhled is off there)");
    return 0;
}

Command reg("diary", "SAVE [--preview N OUT]: a save's diary font, colour and pages; page N's preview page written to OUT",
            &Diary);

}  // namespace
}  // namespace dev
