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

// The amount dialog ("Tcastkaf"): a whole number of euros with `proposed`
// preset; the amount confirmed, or -1 when the user cancelled. The shell
// installs the real dialog; without a handler the proposed amount stands.
using AmountHandler = std::function<long long(long long proposed)>;
void SetAmountHandler(AmountHandler handler);
long long AskGameAmount(long long proposed);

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
// button when the queue is empty) and amounts from a queue of amounts (the
// proposed one when it is empty; -1 = cancel), and remembers every message
// and amount asked, in order (an amount as a message of title "Tcastkaf",
// text the proposed amount, answer the amount, `amount` set).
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
        bool amount = false;
    };
    void answer(const std::string& caption) { answers_.push_back(caption); }
    void amount(long long value) { amounts_.push_back(value); }
    const std::vector<Message>& messages() const { return messages_; }
    void clear() { messages_.clear(); }

private:
    std::deque<std::string> answers_;
    std::deque<long long> amounts_;
    std::vector<Message> messages_;
    MessageHandler previous_;
    AmountHandler previousAmount_;
};

// Names of the screens opened so far (with or without a handler).
std::vector<std::string>& OpenedScreens();

}  // namespace tlv
