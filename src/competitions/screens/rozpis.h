#pragma once
// Trozpisf: the user's season calendar. One row for every day of the season
// programme (kind of match and round as the main menu lays them out) with the
// opponent of that day from every competition, scrolled to the current day.
// The form is made at start-up and lives for the whole run; the main menu's
// programme command shows it in the content panel.
#include <QLabel>

#include "platform/widgets/gamegrid.h"
#include "platform/widgets/screen.h"

namespace tlv {

class TSwapImage;

class Trozpisf : public ScreenForm {
    Q_OBJECT
public:
    explicit Trozpisf(QWidget* parent = nullptr);
    GameGrid* grid() const { return rozpissg; }
    TSwapImage* backButton() const { return zpetb; }
    QWidget* focusPanel() const { return Panel5; }

    void rozpissgClick();
    void rozpissgDblClick();
    void zpetbClick() { finish(); }
    // The money message; the screen shows no money picture for it.
    void penClick();

protected:
    void formShow() override;
    void formClose() override;

private:
    void FillProgramme();
    void SelectDay(int row);
    bool rozpissgDrawCell(QPainter* p, const QRect& rect, int row, int col);

    QLabel* pozadi;
    GameGrid* rozpissg;
    TSwapImage* zpetb;
    QWidget* Panel5;
};

// The start-up form (nullptr before start-up); made on first use when the
// start-up forms were not created (tests, tools).
Trozpisf* rozpisf();
// Shows the calendar modally in the content panel.
void ShowSeasonCalendar();
// The start-up form "Trozpisf" and the screen "Trozpisf".
void RegisterCalendarScreen();

}  // namespace tlv
