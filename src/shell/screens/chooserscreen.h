#pragma once
// The league and club chooser screen (Tvybligf): draws the chooser's state
// (world/chooser.h) and forwards its clicks there.
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QWidget>
#include <vector>

#include "platform/widgets/screen.h"

class QButtonGroup;
class QRadioButton;

namespace tlv {

class TSwapImage;

class Tvybligf : public ScreenForm {
    Q_OBJECT
public:
    explicit Tvybligf(QWidget* parent = nullptr);

    // The screen's controls, named as the game names them (tests use them).
    TSwapImage* Button11 = nullptr;  // OK
    TSwapImage* Button22 = nullptr;  // squad
    TSwapImage* Button33 = nullptr;  // Back
    QScrollBar* ScrollBar1 = nullptr;
    QScrollArea* tymyScroll = nullptr;
    QLabel* Panel3 = nullptr;

    void Button11Click();
    void Button22Click();
    void Button33Click();
    void klik(int row, int button);
    void tymyClick(int row);
    void ScrollBar1Scroll(int position);

    // Row controls of row i (1-based): flag, plate, label and the three buttons.
    struct RowControls {
        QLabel* flag = nullptr;
        QLabel* plate = nullptr;
        QLabel* name = nullptr;
        TSwapImage* buttons[3] = {};
    };
    const std::vector<RowControls>& rows() const { return rows_; }
    std::vector<QRadioButton*> clubButtons() const { return radios_; }

protected:
    void formShow() override;
    void formClose() override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void buildRowControls();
    void placeRows();
    void renderList();
    void renderButtons();
    void freeRowControls();

    QLabel* pozadi_ = nullptr;
    QWidget* list_ = nullptr;
    QButtonGroup* group_ = nullptr;
    QWidget* Panel5_ = nullptr;
    QWidget* Panel6_ = nullptr;
    std::vector<RowControls> rows_;
    std::vector<QRadioButton*> radios_;
};

// Creates the chooser, runs it in the content panel and frees it; the mode
// globals (TeamPickerMode, ScenarioNumber) are set by the caller.
void RunChooserScreen(QWidget* contentPanel);
// Registers "Tvybligf" for OpenScreen (the friendlies screen opens it so).
void RegisterChooserScreen();

// The flag of a chooser row: the flag picture drawn onto 28 x 20 pixels of
// RGB(96, 97, 125) with a white line along the top, left and bottom edges.
QImage ChooserFlag(const QImage& flag);

}  // namespace tlv
