/*
 * Moves the game's options through a set of controls and back. The show handler turns the options
 * into a SettingsChoices and sets the controls from it; the close handler reads the controls with
 * Choices and writes the result to the options. Toggling a control changes no option by itself, so
 * new values reach the game only on closing. A check box is known by its index in
 * SettingsCheckBoxes in both directions, which makes that order the link between the table, the
 * panels and the saved choices.
 */
#include "shell/screens/settingsf.h"

#include <QButtonGroup>
#include <QFont>

#include "platform/core/asker.h"
#include "platform/widgets/fonts.h"
#include "platform/widgets/indicators.h"
#include "shell/screens/startup.h"
#include "world/gamestate.h"
#include "world/pictures.h"

namespace tlv {

namespace {

QFont Px(int px, bool bold = false) { return PixelFont("Arial", px, bold); }

constexpr int kPanelWidth = 288;
constexpr int kRowHeight = 22;

// A group panel with its heading; `rows` controls below it.
QWidget* GroupPanel(QWidget* parent, const SettingsGroup& g, int rows) {
    auto* panel = new QWidget(parent);
    // The height is 30 pixels for the heading, 22 for each row and 8 below them: four rows give 30
    // + 88 + 8 = 126.
    panel->setGeometry(g.left, g.top, kPanelWidth, 30 + rows * kRowHeight + 8);
    panel->setAutoFillBackground(true);
    QPalette pal = panel->palette();
    pal.setColor(QPalette::Window, QColor(57, 56, 100));
    pal.setColor(QPalette::WindowText, Qt::white);
    pal.setColor(QPalette::ButtonText, Qt::white);
    panel->setPalette(pal);
    auto* heading = new QLabel(QString::fromUtf8(g.heading), panel);
    heading->setGeometry(10, 4, kPanelWidth - 20, 22);
    heading->setFont(Px(14, true));
    heading->setStyleSheet("color: rgb(255, 204, 0);");
    return panel;
}

// Places a control by its row number: row 0 starts at y = 30, just under the heading, and row 3 at
// 30 + 3 * 22 = 96. The panel is the control's Qt parent and deletes it.
template <typename Control>
Control* Row(QWidget* panel, int row, const char* name, const char* caption) {
    auto* c = new Control(QString::fromUtf8(caption), panel);
    c->setObjectName(name);
    c->setGeometry(16, 30 + row * kRowHeight, kPanelWidth - 26, kRowHeight);
    c->setFont(Px(12));
    UseWhiteCaption(c);
    // Black marks on white, whatever the desktop's colours.
    UseSolidIndicator(c);
    return c;
}

}  // namespace

Tsettingsf::Tsettingsf(QWidget* parent) : ScreenForm(parent) {
    setObjectName("Tsettingsf");
    setFixedSize(640, 480);
    pozadi = new QLabel(this);
    pozadi->setObjectName("pozadi");
    pozadi->setGeometry(0, 0, 640, 480);
    nadpis = new QLabel(QStringLiteral("Nastavení"), this);
    nadpis->setGeometry(24, 12, 300, 30);
    nadpis->setFont(Px(22, true));
    nadpis->setStyleSheet("color: white; background: transparent;");
    zpetb = new TSwapImage(this);
    zpetb->setObjectName("zpetb");
    zpetb->setGeometry(542, 13, 74, 22);
    navodb = new TSwapImage(this);
    navodb->setObjectName("navodb");
    navodb->setGeometry(462, 13, 74, 22);
    navodb->hide();

    const auto& groups = SettingsGroups();
    const auto& specs = SettingsCheckBoxes();
    // The panel indexes follow the order of SettingsGroups, and the row counts have to agree with
    // the loops below: boxes 0 to 3 are kits, 4 to 7 previews, 8 to 10 autosave. The score panel
    // holds the two radio buttons instead.
    QWidget* kits = GroupPanel(this, groups[0], 4);
    QWidget* previews = GroupPanel(this, groups[1], 4);
    QWidget* score = GroupPanel(this, groups[2], 2);
    QWidget* autosave = GroupPanel(this, groups[3], 3);
    for (int k = 0; k < 4; ++k) boxes[std::size_t(k)] = Row<QCheckBox>(kits, k, specs[std::size_t(k)].control, specs[std::size_t(k)].caption);
    // The row is counted from the group's own first box, so box 6 lands in row 2 of the preview
    // panel.
    for (int k = 4; k < 8; ++k)
        boxes[std::size_t(k)] = Row<QCheckBox>(previews, k - 4, specs[std::size_t(k)].control, specs[std::size_t(k)].caption);
    for (int k = 8; k < 11; ++k)
        boxes[std::size_t(k)] = Row<QCheckBox>(autosave, k - 8, specs[std::size_t(k)].control, specs[std::size_t(k)].caption);
    rbModerniSkore = Row<QRadioButton>(score, 0, "rbModerniSkore", "Moderní");
    rbOrigSkore = Row<QRadioButton>(score, 1, "rbOrigSkore", "Původní");
    // The group keeps the two radio buttons exclusive, so reading rbOrigSkore alone is enough to
    // know the choice.
    auto* fonts = new QButtonGroup(this);
    fonts->addButton(rbModerniSkore);
    fonts->addButton(rbOrigSkore);

    connect(zpetb, &TSwapImage::clicked, this, [this] { zpetbClick(); });
    connect(navodb, &TSwapImage::clicked, this, [this] { navodbClick(); });
}

SettingsChoices Tsettingsf::Choices() const {
    SettingsChoices c;
    for (std::size_t k = 0; k < boxes.size(); ++k) c.boxes[k] = boxes[k]->isChecked();
    c.originalScoreFont = rbOrigSkore->isChecked();
    return c;
}

void Tsettingsf::formShow() {
    if (tag() == 0) prepare();
    setCursor(Qt::ArrowCursor);
    EnsureArchivePaths();
    zpetb->SetImages(ButtonsPath + "b_zpet.gif", ButtonsPath + "b_zpet_over.gif");
    navodb->SetImages(ButtonsPath + "b_navod.gif", ButtonsPath + "b_navod_over.gif");
    QImage background;
    LoadPicture(background, MatchPicsPath, "nastaveni.jpg");
    pozadi->setPixmap(QPixmap::fromImage(background));
    const SettingsChoices c = SettingsFromOptions(Game().GameOptions);
    for (std::size_t k = 0; k < boxes.size(); ++k) boxes[k]->setChecked(c.boxes[k]);
    (c.originalScoreFont ? rbOrigSkore : rbModerniSkore)->setChecked(true);
}

void Tsettingsf::formClose() {
    // Drops the background while the screen is closed; the next show loads it again.
    pozadi->clear();
    zpetb->Disable();
    // There is no cancel branch: what the controls show at this moment becomes the new option
    // values.
    ApplySettings(Choices(), Game().GameOptions);
}

void Tsettingsf::zpetbClick() { finish(); }

void Tsettingsf::navodbClick() { OpenScreen("Tnavodf"); }

void RegisterSettingsScreen() {
    // One instance exists from start-up and is never shown; every opening
    // from the main menu runs a new one.
    RegisterStartupForm("Tsettingsf", [] { return new Tsettingsf; });
    RegisterScreen("Tsettingsf", [] { RunScreenInPanel<Tsettingsf>(); });
}

}  // namespace tlv
