/*
 * Maps missing font families onto installed ones, registers font files and makes fonts sized in
 * pixels. The presence tests ask the font database anew on each call, so a file registered first
 * counts as installed when the substitutions are chosen. The substitutions live in QFont's table
 * for the whole program, which the availability test reads back.
 */
#include "platform/widgets/fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>

namespace tlv {
namespace {
bool Installed(const QString& family) {
    const QStringList families = QFontDatabase::families();
    for (const QString& f : families)
        if (f.compare(family, Qt::CaseInsensitive) == 0) return true;
    return false;
}
}  // namespace

QStringList InstallFontSubstitutions(const std::vector<FontMapping>& mappings) {
    QStringList missing;
    for (const FontMapping& m : mappings) {
        if (Installed(m.family)) continue;
        QStringList present;
        for (const QString& c : m.candidates)
            if (Installed(c)) present << c;
        if (present.isEmpty()) {
            missing << m.family;
            continue;
        }
        // insertSubstitutions adds to an existing list, so the old one goes first and a repeated
        // call does not pile up entries.
        QFont::removeSubstitutions(m.family);
        QFont::insertSubstitutions(m.family, present);
    }
    return missing;
}

bool FontFamilyAvailable(const QString& family) {
    if (Installed(family)) return true;
    for (const QString& s : QFont::substitutes(family))
        if (Installed(s)) return true;
    return false;
}

bool RegisterFontFile(const QString& path) { return QFontDatabase::addApplicationFont(path) >= 0; }

QFont PixelFont(const QString& family, int px, bool bold, bool italic) {
    QFont f(family);
    f.setPixelSize(px);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

// The result may still be too wide: from 14 pixels with minPx 11 it tries 13, 12 and 11, then
// returns 11 whether it fits or not. A font already at or below minPx comes back unchanged.
QFont FontFitting(QFont font, const QStringList& texts, int width, int minPx) {
    auto fits = [&](const QFont& f) {
        const QFontMetrics m(f);
        for (const QString& t : texts)
            if (m.horizontalAdvance(t) > width) return false;
        return true;
    };
    if (fits(font)) return font;
    // A size given in points shrinks in pixels from what it draws at.
    int px = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
    while (px > minPx) {
        font.setPixelSize(--px);
        if (fits(font)) break;
    }
    return font;
}

}  // namespace tlv
