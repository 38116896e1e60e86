#pragma once
// The guide: the screen Tnavodf (the settings' hidden guide button opens it)
// with its text search, and the window Textnavodf that holds the same guide
// for the whole run (no command shows it).
#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>
#include <QWidget>

#include "platform/widgets/screen.h"
#include "ui/swapimage.h"

namespace tlv {

class Tnavodf : public ScreenForm {
    Q_OBJECT
public:
    explicit Tnavodf(QWidget* parent = nullptr);

    QLabel* Image1;
    QTextEdit* Memo1;
    QLineEdit* Edit1;
    TSwapImage* SwapImage1;  // search
    TSwapImage* SwapImage2;  // back

    // Finds the search text after the selection; true when found (selected).
    bool Button1Click();
    void SwapImage2Click();

protected:
    void formShow() override;
    void formClose() override;
};

class Textnavodf : public QWidget {
    Q_OBJECT
public:
    explicit Textnavodf(QWidget* parent = nullptr);
    QTextEdit* Memo1;
};

// "Tnavodf" by name and the start-up form "Textnavodf".
void RegisterGuideScreens();

}  // namespace tlv
