#pragma once
// Tkarf, the career screen: one season of the career at a time, the arrows
// through the seasons, the finals that can be opened, and the export of the
// whole career to a career file.
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>
#include <functional>

#include "platform/widgets/screen.h"
#include "ui/swapimage.h"
#include "squad/career.h"
#include "squad/screens/karfram.h"

namespace tlv {

// Where the screen takes the career from. The game's source reads the
// `Career` record and the game state (GameCareerSource); tests give their own.
struct CareerScreenSource {
    std::function<int()> currentSeason;                 // Career.Season
    std::function<CareerSeasonFacts(int)> season;       // facts of season 1..current
    std::function<void(int season, int row)> openFinal;  // row 1..4 of the finals grid
    std::function<CareerFile()> buildFile;               // the career file of now
    // The save dialog: returns the chosen file or "" when cancelled. The
    // default shows the file dialog in `folder`.
    std::function<std::string(const std::string& folder)> chooseFile;
    std::string folder;  // the user folder's "kariery"
};

class Tkarf : public ScreenForm {
    Q_OBJECT
public:
    explicit Tkarf(CareerScreenSource source, QWidget* parent = nullptr);

    void FormShow();
    void Nacti(int season);
    void SpinButton1DownClick();
    void SpinButton1UpClick();
    void SGfinaleClick();
    void ukazatbChange();
    // The export; true when a file was written.
    bool Button1Click();
    void zpetbChange();

    int ShownSeason() const { return ShownSeason_; }
    bool CareerMayClose() const { return mayClose(); }

    QLabel *Ltym, *Lliga, *Lcsez, *Luspech, *Label1, *Label3, *Label4;
    QProgressBar* Guspech;
    QLabel* Iznak;
    QLabel* pozadi;
    KarGrid *SGtab, *SGpohary, *SGnej, *SGstrelci, *SGhraci, *SGbrankari, *SGfinale;
    QFrame* Pumisteni;
    KarPositionChart* Chart;
    QFrame* Panel2;
    Tkarfram* karfr;
    TSwapImage *zpetb, *ukazatb, *souborb;
    TSwapImage *Ssipleft, *Ssipright;

protected:
    void formShow() override { FormShow(); }
    void formClose() override;

private:
    CareerScreenSource source_;
    int ShownSeason_ = 1;
    std::string dialogFolder_;
};

// The folder career files go to by default: the user folder's "kariery".
std::string DefaultCareerFolder();

// The running game's career: the `Career` record, the managed team and the
// match-detail screen for the finals.
CareerScreenSource GameCareerSource();
// Creates the career screen in the content panel, shows it modally and frees
// it (the main menu's career entry and the end of the last season).
void ShowCareerScreen(QWidget* contentPanel);
// Registers "Tkarf" with the screen openers: OpenScreen("Tkarf") shows the
// career screen in the content panel of the popup host.
void RegisterCareerScreens();

}  // namespace tlv
