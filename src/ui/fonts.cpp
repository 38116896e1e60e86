#include "ui/fonts.h"

#include "platform/widgets/fonts.h"

namespace tlv {

QStringList GameFontNames() {
    return {"Times New Roman", "Arial", "Arial Narrow", "Impact", "Small Fonts", "MS Sans Serif", "Wingdings"};
}

QStringList InstallGameFontSubstitutions() {
    // Narrow for the narrow family, a bold condensed face for Impact, DejaVu
    // for the small fonts; the trend glyphs are drawn as Unicode arrows, which
    // DejaVu carries.
    static const std::vector<FontMapping> mappings = {
        {"Arial", {"Liberation Sans", "DejaVu Sans"}},
        {"Arial Narrow", {"Liberation Sans Narrow", "DejaVu Sans Condensed", "Liberation Sans"}},
        {"Impact", {"DejaVu Sans Condensed", "Liberation Sans Narrow", "DejaVu Sans"}},
        {"Small Fonts", {"DejaVu Sans", "Liberation Sans"}},
        {"MS Sans Serif", {"DejaVu Sans", "Liberation Sans"}},
        {"Times New Roman", {"Liberation Serif", "DejaVu Serif"}},
        {"Wingdings", {"DejaVu Sans"}},
        {"Courier New", {"Liberation Mono", "DejaVu Sans Mono"}},
    };
    return InstallFontSubstitutions(mappings);
}

bool GameFontAvailable(const QString& family) { return FontFamilyAvailable(family); }

}  // namespace tlv
