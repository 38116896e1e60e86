// talvora-dev match --watch: a seeded match played as the live window plays
// it (no delays), what the screens show printed, and the proof that watching
// changed the game as the silent match does; the screens of a stored round
// for talvora-dev play --details.
#include <QDir>
#include <cstdio>
#include <memory>
#include <string>

#include "command.h"
#include "matchprint.h"
#include "dayengine/sandbox.h"
#include "match/engine/engine.h"
#include "match/present/details.h"
#include "match/present/liveview.h"
#include "match/present/pitch.h"
#include "platform/core/asker.h"
#include "platform/core/random.h"
#include "platform/core/text.h"
#include "world/gamestate.h"
#include "world/pictures.h"

namespace dev {

using namespace tlv;

namespace {

// The text padded with blanks to `width` characters (UTF-8 counted whole).
std::string Pad(const std::string& s, int width) {
    std::string out = s;
    for (int n = Utf8Length(s); n < width; ++n) out += ' ';
    return out;
}

std::string Ref(const PictureRef& r) {
    if (r.empty()) return "-";
    const auto slash = r.archive.find_last_of('\\');
    return (slash == std::string::npos ? r.archive : r.archive.substr(slash + 1)) + "*" + r.entry;
}

// Prints what the live window and the presentation screen would show.
class PrintSink : public LiveMatchSink {
public:
    const LiveMatchView* view = nullptr;
    std::string framesDir;
    int frames = 0;

    void commentLine(const std::string& text, uint32_t) override {
        std::printf("  [%d] %s\n", view ? view->colourKind() : 0, text.c_str());
    }
    void score(const std::string& text, const std::string& home, const std::string& away) override {
        const ScoreImages s = ScoreImageLayout(home, away, Game().GameOptions.SettingOriginalScoreFont);
        std::printf("  score %s (%s %s %s)\n", text.c_str(), s.home.c_str(), s.colon.c_str(), s.away.c_str());
    }
    void event(int side, int minute, const std::string& text, const std::string& icon) override {
        const EventLineLayout l = LayoutEventLine(0, 0, 1, false, {minute, text, icon});
        std::printf("  event %s %s %s %s\n", side == 1 ? "home" : "away", l.minuteText.c_str(), l.text.c_str(),
                    l.iconShown ? l.icon.c_str() : "-");
    }
    void showPitch(const QImage& picture) override {
        ++frames;
        if (!framesDir.empty()) picture.save(QDir(QString::fromStdString(framesDir)).filePath(QString::asprintf("%06d.png", frames)));
    }
    void report(const std::string& what) override { std::printf("  report: %s\n", what.c_str()); }
};

struct Outcome {
    TMatchRecord match;
    Ttym home, away;
    int played = 0;
    uint32_t seed = 0;
};

// The first thing the watched match left different from the silent one.
std::string FirstDifference(const Outcome& w, const Outcome& s) {
    if (w.match.Teams[1].Goals != s.match.Teams[1].Goals || w.match.Teams[2].Goals != s.match.Teams[2].Goals)
        return "score " + std::to_string(w.match.Teams[1].Goals) + ":" + std::to_string(w.match.Teams[2].Goals) + " against " +
               std::to_string(s.match.Teams[1].Goals) + ":" + std::to_string(s.match.Teams[2].Goals);
    if (!(w.match.Teams == s.match.Teams)) return "the match record's teams";
    if (!(w.match.Sides == s.match.Sides)) return "the match statistics";
    if (!(w.match == s.match)) return "the match record";
    if (!(w.home == s.home)) return "the home club";
    if (!(w.away == s.away)) return "the away club";
    if (w.played != s.played) return "the count of matches played";
    if (w.seed != s.seed) return "the game's random seed";
    return {};
}

}  // namespace

void PrintMatchDetails(const MatchDetails& d) {
    std::printf("details %s: %s vs. %s, stadium %s, %s, score %s%s\n", d.mode.c_str(), d.name1.c_str(), d.name2.c_str(),
                d.stadium.c_str(), d.attendanceShown ? d.attendance.c_str() : "no attendance", d.scoreText.c_str(),
                d.derby ? ", derby" : "");
    std::printf("  pictures: background %s, middle %s, emblems %s %s\n", Ref(d.background).c_str(), Ref(d.middle).c_str(),
                Ref(d.emblem1).c_str(), Ref(d.emblem2).c_str());
    for (int side = 1; side <= 2; ++side)
        for (const EventLineText& line : side == 1 ? d.home : d.away) {
            const EventLineLayout l = LayoutEventLine(0, 0, 1, false, line);
            std::printf("  event %s %s %s %s\n", side == 1 ? "home" : "away", l.minuteText.c_str(), l.text.c_str(),
                        l.iconShown ? l.icon.c_str() : "-");
        }
}

void PrintMatchStatistics(const TMatchStats& match) {
    const StatsScreen s = BuildStatsScreen(match);
    for (const auto& row : s.stats)
        if (!row[1].empty()) std::printf("  %s %5s %5s\n", Pad(row[1], 20).c_str(), row[0].c_str(), row[2].c_str());
    for (int side = 1; side <= 2; ++side)
        for (const auto& row : side == 1 ? s.home : s.away)
            if (!row[1].empty() && row[0] != "Č")
                std::printf("  %s %2s %s %3s %3s\n", side == 1 ? "home" : "away", row[0].c_str(), Pad(row[1], 24).c_str(),
                            row[2].c_str(), row[3].c_str());
}

void PrintRoundScreens(int round, uint32_t seed) {
    auto& G = Game();
    EnsureArchivePaths();
    G.ShownClub = G.UserTeamSlot;
    G.ShownRound = round;
    G.MatchScreenMode = "";
    RandomStream gen;
    gen.setSeed(seed);
    PrintMatchDetails(BuildMatchDetails(gen));
    G.LastMatch.assignFrom(G.LeagueResults[G.UserTeamSlot][round]);
    std::printf("statistics\n");
    PrintMatchStatistics(G.LastMatch);
}

int WatchMatch(const Args& args, uint32_t seed, const ClubsSetUp& setUp, const SandboxFixture& base) {
    EnsureArchivePaths();
    const bool animations = HasFlag(args, "--animations");
    const std::string showSeedText = OptionValue(args, "--show-seed", std::to_string(seed));
    const uint32_t showSeed = uint32_t(std::stoull(showSeedText));
    const std::string framesDir = OptionValue(args, "--frames");
    if (!framesDir.empty() && !QDir().mkpath(QString::fromStdString(framesDir))) {
        std::fprintf(stderr, "talvora-dev match: cannot make %s\n", framesDir.c_str());
        return 2;
    }
    PrintSink sink;
    sink.framesDir = framesDir;
    Outcome watched;
    {
        // Both runs start from the same state and seed.
        FixedSeedScope fixed(seed);
        ViewRandom().fixSeed(showSeed);
        Ttym home, away;
        setUp(home, away);
        RegisterScreen("Tdetailyf", [&] {
            auto& G = Game();
            const MatchDetails d = BuildMatchDetails(ViewRandom());
            PrintMatchDetails(d);
            // The pitch under the presentation screen's frame, as the window shows it.
            const QImage frame = d.background.empty() ? QImage() : [&] {
                QImage img;
                LoadPicture(img, d.background.archive, d.background.entry);
                return img;
            }();
            LiveMatchView view(sink);
            sink.view = &view;
            std::unique_ptr<match::THriste> pitch;
            if (animations) {
                pitch = std::make_unique<match::THriste>(MatchClub(1), MatchClub(2), sink, frame, ViewRandom());
                view.setPitch(pitch.get());
            }
            SetMatchView(&view);
            PlayWatchedMatchHeadless(animations);
            SetMatchView(nullptr);
            sink.view = nullptr;
            std::printf("statistics\n");
            PrintMatchStatistics(G.LastMatch);
        });
        SandboxFixture f = base;
        f.watch = true;
        PlaySandboxMatch(home, away, f);
        watched = {Game().CurrentMatch, home, away, Game().SeasonStats[0], GameRandom::seed()};
        watched.match.Watch = 0;
        ViewRandom().releaseSeed();
    }
    const TMatchRecord& rec = watched.match;
    std::printf("%s vs. %s   %d:%d\n", watched.home.Name.c_str(), watched.away.Name.c_str(), int(rec.Teams[1].Goals),
                int(rec.Teams[2].Goals));
    if (animations) std::printf("frames %d\n", sink.frames);

    Outcome silent;
    {
        FixedSeedScope fixed(seed);
        Ttym home, away;
        setUp(home, away);
        SandboxFixture f = base;
        f.watch = false;
        PlaySandboxMatch(home, away, f);
        silent = {Game().CurrentMatch, home, away, Game().SeasonStats[0], GameRandom::seed()};
    }
    const std::string diff = FirstDifference(watched, silent);
    if (diff.empty()) std::printf("same as silent: yes\n");
    else std::printf("same as silent: no, %s\n", diff.c_str());
    return diff.empty() ? 0 : 1;
}

}  // namespace dev
