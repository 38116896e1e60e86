#pragma once
// The fonts the game's layouts name are Windows fonts that cannot be
// shipped; each is mapped onto an installed free family by substitution.
#include <QString>
#include <QStringList>

namespace tlv {

// Installs the substitutions; returns the names that stay unavailable.
QStringList InstallGameFontSubstitutions();
// True when a family the game names can be drawn (installed or mapped); the
// title screen's missing-font warning asks this.
bool GameFontAvailable(const QString& family);
// The seven families the title screen checks, in its order.
QStringList GameFontNames();

}  // namespace tlv
