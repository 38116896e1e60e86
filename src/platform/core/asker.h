#pragma once
// The only ways the game logic reaches the user: the message box and the
// screen openers. The shell installs handlers that show the real message box
// and screens; tests and talvora-dev install a scripted answerer instead, so
// every day, season and negotiation runs without a display.
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace tlv {

// Title, text and up to three button captions; returns the caption pressed.
using MessageHandler =
    std::function<std::string(const std::string& title, const std::string& text, const std::vector<std::string>& buttons)>;
void SetMessageHandler(MessageHandler handler);
std::string ShowGameMessage(const std::string& title, const std::string& text,
                            const std::vector<std::string>& buttons = {"OK"});

// Screens are opened by name ("Tsestf", "Trozlosf", ...). The caller sets the
// screen's mode globals before and reads its results after, as the game does.
using ScreenHandler = std::function<void()>;
void RegisterScreen(const std::string& name, ScreenHandler handler);
void UnregisterScreens();
// Runs the screen's handler; a screen nobody registered (a run without a
// display) is skipped and counted in OpenedScreens().
void OpenScreen(const std::string& name);
bool ScreenRegistered(const std::string& name);

// A scripted answerer: answers messages from a queue of captions (the first
// button when the queue is empty) and remembers every message and screen.
class ScriptedAnswerer {
public:
    ScriptedAnswerer();
    ~ScriptedAnswerer();
    ScriptedAnswerer(const ScriptedAnswerer&) = delete;
    ScriptedAnswerer& operator=(const ScriptedAnswerer&) = delete;

    struct Message {
        std::string title, text;
        std::vector<std::string> buttons;
        std::string answer;
    };
    void answer(const std::string& caption) { answers_.push_back(caption); }
    const std::vector<Message>& messages() const { return messages_; }
    void clear() { messages_.clear(); }

private:
    std::deque<std::string> answers_;
    std::vector<Message> messages_;
    MessageHandler previous_;
};

// Names of the screens opened so far (with or without a handler).
std::vector<std::string>& OpenedScreens();

}  // namespace tlv
