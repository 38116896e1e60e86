#pragma once
// The crash reporter's box: the failure's message as its title, an
// explanatory text and a row of buttons. It is a plain application-modal
// dialog, since the program's state is in doubt while it shows.
#include <QString>
#include <QStringList>
#include <functional>

namespace tlv {

struct CrashBoxSpec {
    QString title;
    QString text;
    QStringList buttons;
};

// Shows the box; returns the index of the button pressed (-1 when closed
// otherwise). A test installs an answerer that returns the index instead.
int ShowCrashBox(const CrashBoxSpec& spec);
using CrashBoxAnswerer = std::function<int(const CrashBoxSpec&)>;
void SetCrashBoxAnswerer(CrashBoxAnswerer answerer);

}  // namespace tlv
