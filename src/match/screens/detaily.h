#pragma once
// Tdetailyf, the match presentation screen: team names with crests or
// flags, the score as digit pictures, an event list under each team, the
// stadium and the attendance, a stadium photograph or a competition picture
// in the middle. In the mode "zap" it opens the live window (Tzappf) over
// its pitch; a stored match shows at once. Tstatsf opens from its button.
#include <QLabel>
#include <exception>
#include <string>
#include <vector>

#include "match/present/details.h"
#include "platform/widgets/screen.h"
#include "ui/mevents.h"
#include "ui/swapimage.h"

namespace tlv {

class Tdetailyf : public ScreenForm {
    Q_OBJECT
public:
    explicit Tdetailyf(QWidget* parent = nullptr);
    ~Tdetailyf() override;

    // The screen of the running show (the live window writes into it).
    static Tdetailyf* current();

    // Event lists: one line of the home / away list; every line.
    void hraci1Add(int number, const std::string& text, const std::string& icon);
    void hraci2Add(int number, const std::string& text, const std::string& icon);
    void clearLines();
    int lineCount(int side) const;
    // The controls of line n (1-based) of a side: picture, text, minute, icon.
    struct EventLine {
        QLabel *back = nullptr, *text = nullptr, *minute = nullptr, *icon = nullptr;
    };
    const EventLine& line(int side, int n) const;

    // The score pictures for two goal texts (empty: the dash pictures).
    void ShowScoreImages(const std::string& home, const std::string& away);
    // Both name labels at the largest size (at most 16 points) at which the
    // longer name fits 270 pixels; never below 6 points.
    void FitTeamNameFont();

    void zpetbClick();
    void statsbClick();

    const MatchDetails& details() const { return details_; }
    // Controls for the live window, the statistics screen and the tests.
    QLabel* pozadi() const { return pozadi_; }
    QLabel* motiv() const { return motiv_; }
    QLabel* znak(int side) const { return side == 1 ? znak1_ : znak2_; }
    QLabel* tym(int side) const { return side == 1 ? tym1_ : tym2_; }
    QLabel* vysll() const { return vysll_; }
    QLabel* stadionl() const { return stadionl_; }
    QLabel* divakul() const { return divakul_; }
    QLabel* label(int n) const { return n == 2 ? label2_ : label3_; }
    QLabel* ivysl(int side) const { return side == 1 ? ivysl1_ : ivysl2_; }
    QLabel* dvojtecka() const { return dvojtecka_; }
    QLabel* cas() const { return cas_; }
    QLabel* lmin() const { return lmin_; }
    TSwapImage* zpetb() const { return zpetb_; }
    TSwapImage* statsb() const { return statsb_; }
    TSwapImage* pokrb() const { return pokrb_; }
    TMEvents* hraci(int side) const { return side == 1 ? hraci1_ : hraci2_; }

    // An error of the live match, carried out of the screen to its caller.
    std::exception_ptr liveError;

protected:
    void formShow() override;
    void formClose() override;

private:
    void addLine(int side, int number, const std::string& text, const std::string& icon);
    QLabel *motiv_, *pozadi_, *znak1_, *znak2_, *tym1_, *tym2_, *label2_, *stadionl_, *label3_, *divakul_;
    QLabel *ivysl1_, *ivysl2_, *dvojtecka_, *vysll_, *cas_, *lmin_;
    TSwapImage *zpetb_, *statsb_, *pokrb_;
    TMEvents *hraci1_, *hraci2_;
    std::vector<EventLine> lines_[3];
    MatchDetails details_;
};

// While set, the lines added are line-up lines (the live window's line-ups).
bool& EventListLineupMode();

// Shows a picture reference in an image control; an empty one clears it.
void ShowPictureRef(QLabel* image, const PictureRef& ref);

void RegisterMatchScreens();

}  // namespace tlv
