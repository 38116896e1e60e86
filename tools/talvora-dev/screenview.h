#pragma once
// The screens of `talvora-dev screen NAME ...`: a table from a screen's name
// to the printer that shows what the screen would show, as text.
//
// A printer file registers its screens with static objects:
//   static dev::ScreenView reg("Tpoharyf", "--code C --stage S | --all: ...", &PrintCups);
// The command has built a new game and played its days before the printer
// runs (the game is tlv::Game()); the printer reads its own options from
// `run.args`, sets the hand-over globals the screen's opener would set, and
// prints with the helpers below, so every screen's text has one form:
//   heading: TEXT
//   header: CELL | CELL | ...
//   row N: CELL | CELL | ...   [marks]      (">" after N marks the selected row)
//   buttons: NAME | NAME | ...
//   message: TITLE: TEXT
// It returns the exit code (0 shown, 1 the screen refused, 2 bad options).
#include <cstdint>
#include <string>
#include <vector>

#include "command.h"
#include "platform/core/asker.h"

namespace tlv {
struct TableView;
}

namespace dev {

struct ScreenRun {
    const Args& args;                  // the command line after NAME, the common options included
    tlv::ScriptedAnswerer& answerer;   // answers the screen's questions and records its messages
};
using ScreenPrinter = int (*)(const ScreenRun& run);

struct ScreenView {
    ScreenView(const char* name, const char* usage, ScreenPrinter printer);
};

// The printer of `name`, or nullptr.
ScreenPrinter FindScreenPrinter(const std::string& name);
// "  NAME USAGE" lines of every registered screen, by name.
std::string ScreenUsages();

// ---- the text form ----------------------------------------------------------------

void PrintLine(const std::string& text);
void PrintHeading(const std::string& heading);
void PrintHeader(const std::vector<std::string>& cells);
// One row: its number, ">" when selected, the cells and its marks in brackets
// (empty marks print none).
void PrintRow(int number, bool selected, const std::vector<std::string>& cells, const std::string& marks = {});
// A table of the competition screens: heading, header, rows 1..n with their
// background (when not the screen's colour), "navy" for the user's row and
// the zone marker, then the selected row.
void PrintTableView(const tlv::TableView& view);
void PrintButtons(const std::vector<std::string>& visible);
// Prints the messages the answerer recorded and clears them.
void PrintMessages(tlv::ScriptedAnswerer& answerer);
// "bg RRGGBB" of a Windows colour value (0x00BBGGRR).
std::string ColourMark(const std::string& what, uint32_t windowsColour);

}  // namespace dev
