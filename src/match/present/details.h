#pragma once
// What the match presentation screen (Tdetailyf), its event lists, score
// pictures and the statistics screen (Tstatsf) show, without a display: the
// texts of every mode, the pictures chosen (as archive and entry), the
// geometry of the event lines and score digits. The screens draw these.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/random.h"
#include "world/records.h"

namespace tlv {

// A picture as its archive (absolute archive path) and entry; empty: none.
struct PictureRef {
    std::string archive;
    std::string entry;
    bool empty() const { return entry.empty(); }
    bool operator==(const PictureRef&) const = default;
};

// One line of an event list as its caller gives it.
struct EventLineText {
    int number = 0;  // the minute (121 = shoot-out) or the line-up position
    std::string text;
    std::string icon;
    bool operator==(const EventLineText&) const = default;
};

// The screen's contents for the mode in MatchScreenMode.
struct MatchDetails {
    std::string mode;
    std::string name1, name2;    // upper case
    std::string stadium;
    std::string attendance;      // "78650 diváků (80000)"
    bool attendanceShown = true;
    int stadiumTop = 194;        // 200 when the attendance is hidden
    std::string scoreText;       // vysll: "- : -" for a live match
    bool live = false;           // dash pictures, continue button
    std::string homeScore, awayScore;  // texts for ShowScoreImages
    bool statsVisible = true;
    std::vector<EventLineText> home, away;  // scorer lines
    PictureRef background, middle, emblem1, emblem2;
    bool emblemsTransparent = true;
    bool derby = false;
};

// The shown league match is a derby (set by the presentation screen's
// show; the live window picks its clock picture by it).
bool& DerbyMatch();

// Fills the screen's contents for the current MatchScreenMode and selector
// globals; the random pictures are drawn from `gen`, in the order of the
// screen's show (background, derby background, stadium draw, motif).
MatchDetails BuildMatchDetails(RandomStream& gen);

// The attendance text: "78650 diváků (80000)".
std::string AttendanceText(int attendance, int capacity);

// The name of a random entry of an image archive (each entry equally
// likely); "" when the index is missing, unreadable or holds no entry.
std::string RandomArchiveEntry(const std::string& archive, RandomStream& gen);
// True when the data file exists and one of its counted lines equals `name`
// (both lower-cased, accented letters included).
bool FileListsName(const std::string& name, const std::string& file);
// Whether a derby list "update\ligy\" + country + "derby.tlv" names both
// club keys on one line (a list that cannot be read names none).
bool IsDerby(const std::string& country, const std::string& homeKey, const std::string& awayKey);

// One line of an event list laid out from its list's anchor.
struct EventLineLayout {
    int lineLeft = 0, lineTop = 0, lineWidth = 152, lineHeight = 18;
    int textLeft = 0, minuteLeft = 0;
    int iconLeft = 0, iconTop = 0;
    bool iconShown = true;
    std::string text, minuteText, icon;
};
// Line n (1-based) of a list anchored at (left, top); in line-up mode the
// line moves 8 right and 20 up, the captain ("k") gets " (c)" and no icon.
EventLineLayout LayoutEventLine(int anchorLeft, int anchorTop, int n, bool lineupMode, const EventLineText& line);
// A list holds at most this many lines; further lines are skipped.
inline constexpr int kMaxEventLines = 127;

// The score pictures: entries of the match graphics and the digits' lefts.
struct ScoreImages {
    std::string colon, home, away;
    int homeLeft = 203, awayLeft = 324;
};
// `original` is the score font "Původní" (prefix "n1_"), else "Moderní" ("n_").
ScoreImages ScoreImageLayout(const std::string& home, const std::string& away, bool original);

// The statistics screen's grids from LastMatch.
struct StatsScreen {
    std::array<std::array<std::string, 4>, 17> home{}, away{};  // rows 0..16, columns Č, name, P, H
    std::array<std::array<std::string, 3>, 11> stats{};         // rows 0..10: home value, label, away value
};
StatsScreen BuildStatsScreen(const TMatchStats& match);
// "Máte na kontě %s€" with the money grouped in thousands.
std::string MoneyText(int64_t money);

}  // namespace tlv
