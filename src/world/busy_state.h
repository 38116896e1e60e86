#pragma once
// STAND-IN until the game-state tables land: the GameReady flag.
namespace tlv {
inline bool& GameReadyFlag() {
    static bool ready = true;
    return ready;
}
}  // namespace tlv
