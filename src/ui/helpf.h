#pragma once
// The help popup: a two-column list of terms and their explanations, read
// from a help term list "help\" + name + ".zkr".
#include <QTableWidget>
#include <string>

#include "platform/widgets/screen.h"
#include "ui/swapimage.h"
#include "ui/tileimage.h"

namespace tlv {

class Thelpf : public PopupForm {
    Q_OBJECT
public:
    explicit Thelpf(QWidget* parent = nullptr);

    TTileImage* lista;
    QLabel* nadpis;
    TSwapImage* krizek;
    QTableWidget* zkr;
    QWidget* Panel5;

    // Fills the grid from the list: header skipped, N read, N div 2 rows of
    // term and explanation; sizes the grid and the form. Raises when the list
    // is missing or short.
    void LoadTerms(const std::string& listName);

protected:
    void formShow() override;
    void formClose() override;
};

// Creates the popup for a list, shows it and frees it.
void ShowHelp(const std::string& listName);
Thelpf* ActiveHelp();

}  // namespace tlv
