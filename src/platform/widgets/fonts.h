#pragma once
// Font families that the layouts name but that cannot be shipped are mapped
// onto installed free families by substitution, so a widget that asks for the
// named family draws with the mapped one, and a test for the family's
// presence counts a mapped family as present.
#include <QFont>
#include <QString>
#include <QStringList>
#include <vector>

namespace tlv {

struct FontMapping {
    QString family;          // the family the layouts name
    QStringList candidates;  // installed families to use, best first
};

// Installs a substitution for every mapping whose family is not installed
// itself and for which one of the candidates is; returns the families that
// stay unavailable.
QStringList InstallFontSubstitutions(const std::vector<FontMapping>& mappings);

// True when the family is installed or substituted by an installed family.
bool FontFamilyAvailable(const QString& family);

// A font of the family at a size in pixels: the layouts give every size in
// pixels, so text keeps its place whatever the screen's resolution.
QFont PixelFont(const QString& family, int px, bool bold = false, bool italic = false);

// The font made smaller, a pixel at a time and down to `minPx`, until every
// one of the texts is at most `width` pixels wide: a long name or a wide
// score takes a smaller size of the face rather than running out of its box.
QFont FontFitting(QFont font, const QStringList& texts, int width, int minPx);

// Registers a font file for the running program; false when it cannot be read.
bool RegisterFontFile(const QString& path);

}  // namespace tlv
