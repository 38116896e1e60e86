#pragma once
// The screen protocol's helpers under the game's names, and the picture
// loaders of the screens' controls.
#include <QLabel>
#include <string>

#include "platform/widgets/screen.h"
#include "ui/tileimage.h"

namespace tlv {

// Caption := "Talvora", position := the content panel's origin, tag := 1.
void PrepareScreenForm(ScreenForm* form);
// Caption := "Talvora" (one operation under two names).
void SetFormCaption(QWidget* control);
inline void SetControlCaption(QWidget* control) { SetFormCaption(control); }
// Opens an address with the desktop's handler; true whatever it answers.
bool OpenUrl(const std::string& address);

// An archive entry into an image control (size 0 = natural size); the
// control keeps its picture when the entry is missing.
void LoadImage(QLabel* image, const std::string& archive, const std::string& entry);
void LoadImageSized(QLabel* image, const std::string& archive, const std::string& entry, int size);
void LoadTileImage(TTileImage* tile, const std::string& archive, const std::string& entry);
// The screens' release of a picture when they close.
void ReleasePicture(QLabel* image);

}  // namespace tlv
