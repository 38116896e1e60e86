#pragma once
// The league and club chooser: the rows of countries with their league
// buttons, the club list, the squad button, scrolling, the modes (new game,
// "sest" browsing, "prat" friendly opponent) and a scenario's presets. This is
// the chooser's logic without a display; the screen draws this state and
// forwards its clicks here.
#include <string>
#include <vector>

#include "platform/core/fixedtext.h"

namespace tlv {

struct TChooserCountry {
    FixedText<20> Name;
    FixedText<6> Code;  // "evropa" for the other-teams row
    int LeagueCount = 0;
};

// One league button of a row.
struct ChooserButton {
    int Tag = 0;  // index in Leagues, 0 = none
    bool Enabled = false;
    std::string Picture, HoverPicture;  // entries of the chooser's picture archive
    int Left = 0, Width = 0;
};

struct ChooserRow {
    TChooserCountry Country;
    std::string FlagEntry;  // code + ".gif" of the league flags, or "fl_evropa.jpg"
    bool Yellow = false;    // the played league's country in modes "sest" and "prat"
    ChooserButton Buttons[3];
    bool Visible = true;
    int Top = 0;
};

inline constexpr int kChooserVisibleRows = 16;
inline constexpr int kChooserListHeight = 453;

struct ChooserState {
    std::vector<ChooserRow> Rows;  // rows 1..RowCount at indexes 1..; index 0 unused
    int RowCount = 0;
    int SelectedLeague = 0, PickedLeague = 0;
    int PickedRegion = 0, ShownRegion = 0;
    bool RecentListShown = false;
    bool PickerMayClose = false;

    // The club list and its caption.
    std::vector<std::string> Items;
    int ItemIndex = -1;
    std::string Caption;
    int ListHeight = kChooserListHeight;
    bool ListScrollBar = false;

    // Buttons: OK (Button11), squad (Button22), Back (Button33).
    bool OkVisible = true, SquadVisible = true;
    int OkLeft = 38, SquadLeft = 151, BackLeft = 263;
    std::string SquadPicture = "b_sestava_v.gif", SquadHoverPicture = "b_sestava_v_over.gif";

    // Row scrolling (ScrollBar1).
    bool ScrollVisible = false;
    int ScrollMax = 1, ScrollPosition = 1;

    // A scenario's club lock: the list row kept selected (-1 = none).
    int LockedRow = -1;
};

ChooserState& Chooser();

// The screen's show: rows, mode and scenario presets (TeamPickerMode,
// ScenarioNumber of the game state).
void ChooserShow();
// A league button: its league and the button's number (1..3).
void ChooserLeagueClick(int tag, int buttonNumber);
// The list refresh for PickedLeague / PickedRegion.
void ChooserRefreshList();
// A click on the club list (row 0-based); the scenario lock puts it back.
void ChooserClubClick(int row);
// Scrolling to a position, and the mouse wheel (+1 down, -1 up).
void ChooserScroll(int position);
void ChooserWheel(int direction);
// The squad of the selected club on the team screen "Tsestf".
void ChooserShowSquad();
// Back.
void ChooserBack();
// OK: the new-game build or the friendly answer. Returns true when the
// chooser closes (PickerMayClose set).
bool ChooserOk();
// The screen may close only after Back or OK.
bool ChooserMayClose();

}  // namespace tlv
