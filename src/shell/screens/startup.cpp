/*
 * Creates the forms that live for the whole run, keeps them in a shared table under their class
 * names, and destroys them in reverse order. A form comes from its registered factory if that
 * yields one, and otherwise from a default built here, so factories have to be registered before
 * CreateStartupForms runs. The placeholder title does one-time work on its first show: it sets the
 * error box flag and moves the busy screen and the main menu into the content panel.
 */
#include "shell/screens/startup.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <map>

#include "shell/crash.h"
#include "ui/ioform.h"
#include "shell/screens/masterform.h"
#include "world/busy.h"
#include "world/pictures.h"

namespace tlv {
namespace {
std::map<std::string, FormFactory>& Factories() { return StartupFormFactories(); }
std::map<std::string, QWidget*>& Forms() { return CreatedStartupFormTable(); }
// The form table is a map sorted by name, so the order of creation needs this list of its own.
std::vector<std::string>& Created() {
    static std::vector<std::string> c;
    return c;
}
}  // namespace

const std::vector<std::string>& StartupFormOrder() {
    static const std::vector<std::string> order = {"Tmf",         "Tioform",     "Thlmenuf",  "Trozpisf",
                                                   "Tdotazf",     "Textnavodf",  "Textdenikf", "Ttabulkyf",
                                                   "Tsettingsf",  "TmatchVisual"};
    return order;
}

const std::vector<std::string>& CreatedStartupForms() { return Created(); }

TMasterForm* CreateStartupForms() {
    auto* master = new TMasterForm;
    Created().push_back("TMasterForm");
    Forms()["TMasterForm"] = master;
    for (const std::string& name : StartupFormOrder()) {
        QWidget* form = nullptr;
        auto it = Factories().find(name);
        // An unregistered name, an empty factory and a factory that returns null all leave form
        // null and fall through to the defaults, so form is set from there on.
        if (it != Factories().end() && it->second) form = it->second();
        if (!form) {
            if (name == "Tmf") form = new PlaceholderTitle;
            else if (name == "Tioform") form = new Tioform;
            else form = new PlaceholderScreen(name);
        }
        if (name == "Tioform")
            if (auto* io = qobject_cast<Tioform*>(form)) {
                ioform() = io;
                io->InstallHooks();
            }
        form->hide();
        // The form enters the table only after its constructor has run, so a factory can look up
        // the forms before it in the order, but not its own.
        Forms()[name] = form;
        Created().push_back(name);
    }
    master->SetTitleScreen(Forms()["Tmf"]);
    return master;
}

void DestroyStartupForms() {
    // Looking up an unknown name gives a null pointer, and deleting null does nothing, so this
    // also works when no form was created.
    QWidget* master = Forms()["TMasterForm"];
    // Forms parented into the main window go with it; the others by themselves.
    for (auto it = StartupFormOrder().rbegin(); it != StartupFormOrder().rend(); ++it) {
        QWidget* w = Forms()[*it];
        if (w && !(master && master->isAncestorOf(w))) delete w;
    }
    // The main window goes last, because the loop still asks it which forms it contains.
    delete master;
    // The pointer and the hooks are cleared so that neither outlives the busy form deleted above.
    ioform() = nullptr;
    SetBusyScreenHooks({});
    Forms().clear();
    Created().clear();
}

PlaceholderScreen::PlaceholderScreen(const std::string& className, QWidget* parent) : ScreenForm(parent), className_(className) {
    setObjectName(QString::fromStdString(className));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(38, 122, 52));
    setPalette(pal);
    auto* back = new QPushButton(QStringLiteral("Zpět"), this);
    back->setGeometry(560, 440, 70, 28);
    connect(back, &QPushButton::clicked, this, &ScreenForm::finish);
}

PlaceholderTitle::PlaceholderTitle(QWidget* parent) : ScreenForm(parent) {
    setObjectName("Tmf");
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(24, 70, 40));
    setPalette(pal);
    pozadi_ = new QLabel(this);
    pozadi_->setGeometry(0, 0, 640, 480);
    auto* quit = new QPushButton(QStringLiteral("Konec hry"), this);
    quit->setGeometry(270, 420, 100, 30);
    quit->setStyleSheet("QPushButton { background: rgb(57, 56, 100); color: white; border: 1px solid rgb(236, 190, 52); }");
    connect(quit, &QPushButton::clicked, this, [] { QCoreApplication::exit(0); });
}

void PlaceholderTitle::formShow() {
    if (tag() == 0) prepare();
    if (!shown_) {
        // Set before the work, so the block runs once even when there is no main window yet.
        shown_ = true;
        GameErrorBoxActive = true;
        if (TMasterForm* m = MasterForm()) {
            for (const char* n : {"Tioform", "Thlmenuf"}) {
                if (QWidget* w = StartupForm(n)) {
                    w->setParent(m->ContentPanel);
                    w->move(0, 0);
                    w->hide();
                }
            }
        }
    }
    QImage img;
    LoadPicture(img, MainPicsPath, "start.jpg");
    // The second picture is a fallback for the first; if neither loads, the label is left as it
    // was.
    if (img.isNull()) LoadPicture(img, MainPicsPath, "wait1.jpg");
    if (!img.isNull()) pozadi_->setPixmap(QPixmap::fromImage(img));
}

}  // namespace tlv
