#pragma once
// The read-only squad screens: the player history popup "Thistf", the
// formation diagram "Trozestf", the attendance table "Tnavf", the transfers
// overview "Tprestf" and the scenario goals "Tsfc". Each draws what
// squad/views.h gives.
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>

#include "business/screens/popupkit.h"
#include "platform/widgets/gamegrid.h"
#include "platform/widgets/screen.h"
#include "ui/swapimage.h"
#include "squad/views.h"

namespace tlv {

class Thistf : public PopupForm {
    Q_OBJECT
public:
    explicit Thistf(QWidget* parent = nullptr);
    PopupChrome chrome;
    QLabel* krizek;
    GameGrid* histsg;
    QWidget* Panel5;
    void krizekClick();

protected:
    void formShow() override;
    void formClose() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

class Trozestf : public ScreenForm {
    Q_OBJECT
public:
    explicit Trozestf(QWidget* parent = nullptr);
    QLabel* pozadi;
    QLabel* roz;  // the overlay everything is drawn on
    TSwapImage* sestavab;
    void sestavabClick();
    const FormationView& view() const { return view_; }

protected:
    void formShow() override;
    void formClose() override;

private:
    FormationView view_;
};

class Tnavf : public ScreenForm {
    Q_OBJECT
public:
    explicit Tnavf(QWidget* parent = nullptr);
    QLabel* pozadi;
    QLabel* napisl;
    QLabel* iliga;
    TSLabel* pen;
    TSwapImage* zpetb;
    GameGrid* divaci;
    void zpetbClick();

protected:
    void formShow() override;
    void formClose() override;
};

class Tprestf : public ScreenForm {
    Q_OBJECT
public:
    explicit Tprestf(QWidget* parent = nullptr);
    QLabel* pozadi;
    QLabel* napisl;
    QLabel* iliga;
    TSLabel* pen;
    TSwapImage* zpetb;
    QListWidget* LBtypy;
    QListWidget* LBprestupy;
    QWidget* Panel5;
    void Button1Click();

protected:
    void formShow() override;
    void formClose() override;
};

class Tsfc : public ScreenForm {
    Q_OBJECT
public:
    explicit Tsfc(QWidget* parent = nullptr);
    QLabel* pozadi;
    QLabel* scnazev;
    QPlainTextEdit* Memo1;
    QPlainTextEdit* Memo2;
    QLabel* Image1;
    GameGrid* sg;
    TSwapImage* zpetb;
    QWidget* Panel1;
    void Button1Click();

protected:
    void formShow() override;
    void formClose() override;

private:
    ScenarioView view_;
};

// Registers "Thistf", "Trozestf", "Tnavf", "Tprestf" and "Tsfc".
void RegisterSquadViewScreens();

}  // namespace tlv
