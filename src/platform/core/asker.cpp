/*
 * Routes messages, amounts and screen openings through replaceable process-wide handlers, each
 * kept in a function-local static built on first use. A ScriptedAnswerer takes over the message
 * and amount hooks for its lifetime and puts the earlier ones back at its end, so nested answerers
 * must end in reverse order of creation. Screens stay outside that: their registrations and the
 * list of opened names last until cleared.
 */
#include "platform/core/asker.h"

#include <map>

namespace tlv {
namespace {
MessageHandler& Handler() {
    static MessageHandler h;
    return h;
}
AmountHandler& Amounts() {
    static AmountHandler h;
    return h;
}
std::map<std::string, ScreenHandler>& Screens() {
    static std::map<std::string, ScreenHandler> s;
    return s;
}
}  // namespace

void SetMessageHandler(MessageHandler handler) { Handler() = std::move(handler); }

std::string ShowGameMessage(const std::string& title, const std::string& text, const std::vector<std::string>& buttons) {
    if (Handler()) return Handler()(title, text, buttons);
    return buttons.empty() ? std::string("OK") : buttons.front();
}

void SetAmountHandler(AmountHandler handler) { Amounts() = std::move(handler); }

long long AskGameAmount(long long proposed) {
    if (Amounts()) return Amounts()(proposed);
    return proposed;
}

void RegisterScreen(const std::string& name, ScreenHandler handler) { Screens()[name] = std::move(handler); }
void UnregisterScreens() { Screens().clear(); }
bool ScreenRegistered(const std::string& name) { return Screens().count(name) > 0; }

std::vector<std::string>& OpenedScreens() {
    static std::vector<std::string> v;
    return v;
}

// The name is recorded before the lookup, so an unregistered screen or an empty handler still
// leaves its entry.
void OpenScreen(const std::string& name) {
    OpenedScreens().push_back(name);
    auto it = Screens().find(name);
    if (it != Screens().end() && it->second) it->second();
}

// The current handlers are copied before either is replaced; the destructor needs them. The new
// lambdas hold `this`, so the object must stay where it is.
ScriptedAnswerer::ScriptedAnswerer() : previous_(Handler()), previousAmount_(Amounts()) {
    SetAmountHandler([this](long long proposed) {
        long long a = proposed;
        if (!amounts_.empty()) {
            a = amounts_.front();
            amounts_.pop_front();
        }
        // With 500 proposed and -1 queued, the entry has text "500" and answer "-1".
        messages_.push_back({"Tcastkaf", std::to_string(proposed), {}, std::to_string(a), true});
        return a;
    });
    SetMessageHandler([this](const std::string& title, const std::string& text, const std::vector<std::string>& buttons) {
        std::string a;
        if (!answers_.empty()) {
            a = answers_.front();
            answers_.pop_front();
        } else {
            a = buttons.empty() ? std::string("OK") : buttons.front();
        }
        messages_.push_back({title, text, buttons, a});
        return a;
    });
}

ScriptedAnswerer::~ScriptedAnswerer() {
    SetMessageHandler(previous_);
    SetAmountHandler(previousAmount_);
}

}  // namespace tlv
