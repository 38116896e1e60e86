/*
 * Holds two maps keyed by class name as function-local statics, built at their first use, so
 * registering works even during static initialisation; a second registration under the same name
 * replaces the first factory.
 */
#include "ui/startupforms.h"

namespace tlv {

std::map<std::string, FormFactory>& StartupFormFactories() {
    static std::map<std::string, FormFactory> f;
    return f;
}

std::map<std::string, QWidget*>& CreatedStartupFormTable() {
    static std::map<std::string, QWidget*> f;
    return f;
}

void RegisterStartupForm(const std::string& className, FormFactory factory) {
    StartupFormFactories()[className] = std::move(factory);
}

QWidget* StartupForm(const std::string& className) {
    auto it = CreatedStartupFormTable().find(className);
    return it == CreatedStartupFormTable().end() ? nullptr : it->second;
}

}  // namespace tlv
