#pragma once
// What the cups screen (Tpoharyf) shows of one stage of a competition,
// computed from the match tables the day engine fills: the title, columns,
// rows with results or "-:-", the user's match selected, the navy rows of
// the user's country, the buttons shown, the stage arrows and the match
// button of the selected row. The screen draws it and forwards its clicks.
//
// Competition codes: "np" national cup, "sp" European super cup, "ptlv" the
// game's own cup, "lm" Champions League, "pu" Europa League, "rt" the
// national-team tournament ("ms" World Cup or "me" European Championship
// by TournamentCode), "prat" the friendlies of the league's clubs.
#include <array>
#include <string>
#include <vector>

namespace tlv {

struct TMatchRecord;

inline constexpr const char* kStageNotDrawn = "Další kolo ještě nebylo rozlosováno.";
// Grid columns of the cups screen and the stage rows visible before it scrolls.
inline const std::vector<int> kCupColumns = {215, 30, 219, 30, 22};
inline constexpr int kCupVisibleRows = 23;

struct CupScreenRow {
    std::array<std::string, 5> cells;
    bool navy = false;  // a side of the user's country: navy font, else black
};

struct CupStageView {
    // Empty for a Champions League or Europa League stage 0, whose title
    // leaves the one shown before.
    std::string title;
    std::vector<std::string> header;
    std::vector<CupScreenRow> rows;  // grid rows 1..n
    int selectedRow = 1;
    // Grid rows visible with the header (all of them, or 23 with a scroll bar).
    int visibleRows = 1;
    bool scrollBar = false;
    bool groupsButton = false, scorersButton = false, arrows = false;
    // The tournament's nations for the nominations (only while the season-end
    // tournament runs); the button shows only when the list has a nation.
    bool nationList = false, nominationsButton = false;
    std::vector<std::string> nations;
    int nationSelected = 0;  // 0-based
    std::string logo;        // picture of LogosPath
};

// The competition's progress counter: a stage below it is played.
int CupProgress(const std::string& code);
// A counter past the last stage shows the last stage.
int ClampCupStage(const std::string& code, int stage);
// The screen closes at once: in simulation mode, and for the day's preview
// showing (`fromDay`) when the competition's preview setting is off.
bool CupScreenClosesItself(const std::string& code, bool fromDay);
std::string CupStageTitle(const std::string& code, int stage);
CupStageView BuildCupStageView(const std::string& code, int stage);

// An arrow click: the stage to show and, when the step is refused with a
// message, its title (the text is kStageNotDrawn).
struct CupStep {
    int stage = 0;
    std::string messageTitle;
};
CupStep PreviousCupStage(const std::string& code, int stage);
CupStep NextCupStage(const std::string& code, int stage);

// The match button of grid row `row`: hidden for the user's own unplayed
// match; "b_ukazat" for a played one, "b_sledovat" / "b_nesledovat" by the
// watch mark; an empty picture keeps the one shown (a mark neither 0 nor 1).
struct CupMatchButton {
    bool visible = true;
    bool played = false;
    std::string picture;
};
CupMatchButton CupMatchButtonOf(const std::string& code, int stage, int row);
// The button's click: a played match is handed to the match details screen
// (Tdetailyf, opened by name); an unplayed one switches its watch mark in
// the global record. Returns the button as it stands afterwards.
CupMatchButton ActOnCupMatch(const std::string& code, int stage, int row);

// The record shown in row `row` (nullptr for friendlies and rows outside).
TMatchRecord* CupStageRecord(const std::string& code, int stage, int row);
// The club slot of friendlies row `row` (0 when the row lists none).
int FriendlyRowClub(int friendly, int row);

// Crests before the names: the competition's kits setting.
bool CupCrestsShown(const std::string& code);
// The crest's name of a name cell (" (P)" cut).
std::string CupCrestName(const std::string& cell);

// The nominations button: the nation of the list shown on Tnominacf
// ("m" mode) by its code; nothing when the name has no code.
void OpenTournamentNomination(const std::string& nationName);
// The groups button: Tputabsf for the Europa League, else Tlmtabsf.
void OpenCupGroupTables(const std::string& code);
// The scorers button: Ttslmf on the competition.
void OpenCupScorers(const std::string& code);

}  // namespace tlv
