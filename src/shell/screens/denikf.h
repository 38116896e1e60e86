#pragma once
// The manager's diary: 40 numbered pages and a notes page beside the game,
// one font and one background for all, a copy command and an HTML preview
// opened in the browser. The pages live in DiaryTexts() (the save's copy),
// written as they change and taken again after a load.
#include <QButtonGroup>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QWidget>
#include <array>
#include <functional>

#include "shell/diary.h"

namespace tlv {

class Textdenikf : public QWidget {
    Q_OBJECT
public:
    explicit Textdenikf(QWidget* parent = nullptr);
    ~Textdenikf() override;

    // The page strip (tabs "1".."40", "Notes" in rows) and its pages.
    QWidget* stranky;
    QButtonGroup* tabs;
    QStackedWidget* pages;
    std::array<QPlainTextEdit*, kDiaryPages> memos{};  // m1..m40, mpozn
    QWidget* Panel1;
    QPushButton* Button1;  // Kopírovat
    QPushButton* Button2;  // Náhled
    QPushButton* fontb;    // Font
    QPushButton* Button4;  // Pozadí
    QPlainTextEdit* Memo1;  // the markup's help

    int activePage() const;
    void setActivePage(int index);
    // All 41 memos get the font / the background colour (and DiaryTexts() their texts).
    void ApplyFont(const DiaryFont& f);
    void ApplyColor(DiaryColor c);
    DiaryFont font() const { return font_; }
    DiaryColor color() const { return color_; }
    // Takes font, colour and pages from DiaryTexts() (after a load).
    void TakeFromSave();

    void strankyChange();
    void Button1Click();  // copies the active page
    // The preview of the active page; returns the written file's path.
    std::string Button2Click();
    void fontbClick();
    void Button4Click();

    // The font and colour dialogs (tests answer them).
    static std::function<bool(DiaryFont&)>& FontDialog();
    static std::function<bool(DiaryColor&)>& ColorDialog();
    // Opens the written preview (the desktop's browser; tests record it).
    static std::function<void(const std::string& url)>& PreviewOpener();

protected:
    void changeEvent(QEvent* event) override;

private:
    DiaryFont font_;
    DiaryColor color_ = kDiaryBackground;
    bool taking_ = false;
};

// The start-up form "Textdenikf" and its opening by name (not modal).
void RegisterDiaryWindow();

}  // namespace tlv
