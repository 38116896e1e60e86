#pragma once
// The scenario screen: the list of scenario files with a tick for the
// completed ones, the selected one's name, picture, texts and author, and
// Play, which starts it only when everything it names exists.
#include <QLabel>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <string>
#include <vector>

#include "platform/widgets/screen.h"
#include "shell/scenariolist.h"
#include "ui/swapimage.h"

namespace tlv {

class Tscenaref : public ScreenForm {
    Q_OBJECT
public:
    explicit Tscenaref(QWidget* parent = nullptr);

    QLabel* pozadi;
    QTableWidget* sg;
    QLabel* scnazev;
    QPlainTextEdit* Memo1;
    QPlainTextEdit* Memo2;
    QLabel* Image1;
    QLabel* Image2;
    QLabel* Lautor;
    TSwapImage* hratb;
    TSwapImage* zpetb;
    QWidget* Panel1;

    // "t" completed, "f" not, one character per listed scenario.
    const std::string& ScenarioMarks() const { return marks_; }
    const std::vector<ScenarioListEntry>& entries() const { return entries_; }

    void ListBox1Click();  // shows the selected row
    void hratbClick();     // Play
    void Button1Click();   // Back

protected:
    void formShow() override;
    void formClose() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showTicks();
    std::vector<ScenarioListEntry> entries_;
    std::string marks_;
};

void RegisterScenarioScreen();

}  // namespace tlv
