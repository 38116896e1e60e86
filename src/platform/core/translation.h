#pragma once
// Qt's own texts (the standard dialogs' buttons and captions, "Yes"/"No",
// "Save As", "File not found") in the game's language.
namespace tlv {

// Installs Qt's Czech translation (the system's Qt translations, "qtbase_cs")
// into the running application and makes Czech the default locale. Returns
// false when the translation is not installed; Qt then speaks English.
bool InstallQtCzechTranslation();

}  // namespace tlv
