#pragma once
// The registry of the forms that live for the whole run. The shell's start-up
// creates them in the game's order; a subsystem whose form is one of them
// registers its factory here before start-up, and its screens find the
// created form by its class name.
#include <QWidget>
#include <functional>
#include <map>
#include <string>

namespace tlv {

using FormFactory = std::function<QWidget*()>;
void RegisterStartupForm(const std::string& className, FormFactory factory);

// A created form by class name, or nullptr.
QWidget* StartupForm(const std::string& className);

// The registry itself: the factories by class name and the forms the
// start-up created. Only the start-up fills and empties the second.
std::map<std::string, FormFactory>& StartupFormFactories();
std::map<std::string, QWidget*>& CreatedStartupFormTable();

}  // namespace tlv
