#pragma once
// The history screens: the menu Ttlvhistf of the three sections and the page
// viewer Thistinf with its tabs, the way back to the section's first page
// after a link, and back to the menu.
#include <QLabel>
#include <QTextBrowser>
#include <array>

#include "platform/widgets/screen.h"
#include "ui/swapimage.h"

namespace tlv {

// The viewer: local HTML pages in the game's code page, links with "\".
class THistoryBrowser : public QTextBrowser {
    Q_OBJECT
public:
    explicit THistoryBrowser(QWidget* parent = nullptr);
    QVariant loadResource(int type, const QUrl& name) override;
    // Loads a page from its real path.
    void LoadFromFile(const std::string& realPath);
    // A clicked link: the address relative to the page shown.
    void FollowLink(const QUrl& link);

signals:
    void hotSpotClick(const QUrl& link);
};

class Thistinf : public ScreenForm {
    Q_OBJECT
public:
    explicit Thistinf(QWidget* parent = nullptr);

    QLabel* pozadi;
    TSwapImage* Bhist;
    TSwapImage* Brec;
    TSwapImage* Broz;
    TSwapImage* Bmenu;
    TSwapImage* Bzpet;
    THistoryBrowser* html;

    void BhistClick() { showSection("his"); }
    void BrecClick() { showSection("rec"); }
    void BrozClick() { showSection("roz"); }
    void BmenuClick();
    void BzpetClick();
    void htmlHotSpotClick(const QUrl& link);
    std::array<TSwapImage*, 3> tabs() const { return {Bhist, Brec, Broz}; }

protected:
    void formShow() override;

private:
    void showSection(const std::string& mode);
    void applyTabRule();
    void loadSectionPage();
};

class Ttlvhistf : public ScreenForm {
    Q_OBJECT
public:
    explicit Ttlvhistf(QWidget* parent = nullptr);

    QLabel* pozadi;
    TSwapImage* Bhist;
    TSwapImage* Brec;
    TSwapImage* Broz;
    TSwapImage* Bzpet;

    // Opens the viewer on the section; the mode is empty again after it.
    void openSection(const std::string& mode);
    void Button1Click();
    // The viewer while it is open (tests).
    static Thistinf*& OpenViewer();

protected:
    void formShow() override;
};

// "Ttlvhistf" by name (the title screen's history item).
void RegisterHistoryScreens();

}  // namespace tlv
