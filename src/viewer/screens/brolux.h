#pragma once
// Brolux, the career viewer: the main window with its menu and four pages
// (general information, season statistics, squad, loaded games) and the
// export window of the forum tables.
#include <QFrame>
#include <QLabel>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>
#include <functional>
#include <optional>

#include "squad/screens/karfram.h"
#include "viewer/viewerpages.h"

namespace tlv {

// A page of the main window: the screens' background colour behind it.
class ViewerPage : public QFrame {
    Q_OBJECT
public:
    explicit ViewerPage(QWidget* parent);
};

// Tofr: general information.
class Tofr : public ViewerPage {
    Q_OBJECT
public:
    explicit Tofr(QWidget* parent);
    void fill(const GeneralPage& g);

    QLabel* tyml;
    QProgressBar* Guplnost;
    QLabel* pristikolol;
    QLabel* souperCaption;
    QLabel* souperl;
    QLabel* souptabl;
    QLabel* Lsezona;
    QLabel* startl;
    QLabel* savedl;
    QProgressBar* Guspesnost;
    QLabel* moneyl;
    QLabel* uefal;
    QLabel* stadionl;
    std::array<QLabel*, 7> financel{};
};

// Tkfr: the season statistics.
class Tkfr : public ViewerPage {
    Q_OBJECT
public:
    explicit Tkfr(QWidget* parent);
    void fill(const SeasonStatsPage& p);
    int shownSeason() const;

    QLabel* Lcsez;
    QLabel* Ltym;
    QLabel* Lliga;
    QLabel* Luspech;
    QProgressBar* Guspech;
    QToolButton* Image1;
    QToolButton* Image2;
    KarGrid* SGpohary;
    KarGrid* SGfinale;
    KarGrid* SGnej;
    KarGrid* SGstrelci;
    KarGrid* SGhraci;
    KarGrid* SGbrankari;
    KarGrid* SGtab;
    QFrame* Pumisteni;
    KarPositionChart* Chart;
    Tkarfram* karfr;

private:
    int tableWidth_ = 172;  // the league table without its scroll bar
};

// Tsfr: the squad.
class Tsfr : public ViewerPage {
    Q_OBJECT
public:
    explicit Tsfr(QWidget* parent);
    void fill(const SquadPage& p);

    QLabel* tyml;
    QLabel* stadionl;
    QLabel* vybavenil;
    QLabel* travnikl;
    QLabel* penizel;
    QLabel* kapacital;
    KarGrid* hraci;
    QFrame* leftPanel;
    QFrame* rightPanel;
};

// Tlfr: the loaded games.
class Tlfr : public ViewerPage {
    Q_OBJECT
public:
    explicit Tlfr(QWidget* parent);
    void fill(const LoadedGamesPage& p);

    QLabel* nadpis;
    KarGrid* loady;
    QToolButton* Image1;
    QToolButton* Image2;
};

// TForm1: the export window with the text of a forum table.
class TForm1 : public QWidget {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);
    void setLines(const std::vector<std::string>& lines);
    std::string text() const;
    // "Kopírovat do schránky": the whole text on the clipboard.
    void Button2Click();

    QPlainTextEdit* memo;
    QPushButton* Button2;
};

// Tbroluxf: the main window.
class Tbroluxf : public QMainWindow {
    Q_OBJECT
public:
    explicit Tbroluxf(QWidget* parent = nullptr);

    // Reads a career file into a new model; only a complete read replaces the
    // career shown. On failure the previous career stays and the reason is
    // returned (and shown by the menu command).
    bool openFile(const std::string& path, std::string* error = nullptr);
    // "Otevřít": the open dialog, then openFile.
    void Button1Click();

    // Page commands; each does nothing before a file is loaded.
    void showGeneral();
    void showStats();
    void showSquad();
    void showLoaded();
    // "Export týmu" and "Export tabulky": fill the export window and show it.
    // Return false (and show nothing) before a file is loaded.
    bool Exporttmu1Click();
    bool E1Click();

    bool ViewerFileLoaded() const { return career_.has_value(); }
    const ViewerCareer* career() const { return career_ ? &*career_ : nullptr; }

    // The export window is shown modally unless a test turns that off.
    void setModalExports(bool modal) { modalExports_ = modal; }

    Tofr* ofr1;
    Tkfr* kfr1;
    Tsfr* sfr1;
    Tlfr* lfr1;
    TForm1* Form1;

private:
    void showOnly(QWidget* page);
    void showStatsSeason(int n);
    void showLoadedSeason(int n);
    void showExport(const std::vector<std::string>& lines);

    std::optional<ViewerCareer> career_;
    bool modalExports_ = true;
};

}  // namespace tlv
