#pragma once
// The busy screen's logic and package extraction.
//
// A long operation covers the content area with a wait picture while it
// runs: it shows the busy screen, does its work and declares the game state
// consistent (GameReady) just before the busy screen closes. The screen
// itself is a widget of the shell; the logic reaches it through hooks, so a
// run without a display (tests, talvora-dev) runs the same operations.
#include <functional>
#include <string>
#include <vector>

namespace tlv {

// The number of the last wait picture shown (1..5), 0 at start-up.
extern int WaitPictureIndex;
// Advances WaitPictureIndex (1, 2, 3, 4, 5, 1, ...) and returns the entry of
// that wait picture in the main picture archive ("wait3.jpg").
std::string NextWaitPicture();

struct BusyScreenHooks {
    std::function<void()> show;               // shows the busy screen (not modal) and repaints it
    std::function<void()> close;              // closes it (refused while GameReady is false)
    std::function<void(int percent)> progress;  // shows the gauge at 0..100
    std::function<void()> processEvents;      // lets the user interface breathe
};
void SetBusyScreenHooks(BusyScreenHooks hooks);

// Shows the busy screen; GameReady becomes false.
void ShowBusyScreen();
// Makes the gauge visible and sets it.
void SetBusyProgress(int percent);
// Lets the busy screen paint what a long stage changed.
void RepaintBusyScreen();
// GameReady := true, then the busy screen closes.
void CloseBusyScreen();
bool BusyScreenShown();

// The busy screen for a scope: shown at the start, and however the scope
// ends (an exception included) GameReady is set and the busy screen closes,
// so a failed operation never leaves it over the screen below.
class BusyScope {
public:
    BusyScope() { ShowBusyScreen(); }
    ~BusyScope() {
        try {
            CloseBusyScreen();
        } catch (...) {
        }
    }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;
};

// A package: records of (name length, name, data length, data), lengths as
// 32-bit little-endian signed numbers, names relative paths with "\".
// Writes every record below `destination`. The whole package is checked
// before anything is written: a name that is empty, absolute, carries a drive
// letter or a ".." component, or a length that is negative or runs past the
// end of the file, raises GameError and writes nothing. A package or file
// that cannot be opened or written raises IoError.
void ExtractPackage(const std::string& package, const std::string& destination);

struct PackageRecord {
    std::string name;  // as stored (Windows-1250 bytes converted to UTF-8)
    std::string data;  // raw bytes
};
// The writer used by the world generator (names in UTF-8, stored in the
// game's code page).
std::string BuildPackage(const std::vector<PackageRecord>& records);

}  // namespace tlv
