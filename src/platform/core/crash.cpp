/*
 * Keeps one process-wide stage code and names the error log's path.
 */
#include "platform/core/crash.h"

#include "platform/core/folders.h"
#include "platform/core/text.h"

namespace tlv {

namespace {
std::string& Location() {
    static std::string s;
    return s;
}
}  // namespace

const std::string& CrashLocation() { return Location(); }

void SetCrashLocation(std::string_view code) { Location() = Utf8Left(code, 10); }

// Built anew at each call, so a later SetUserFolder moves it.
std::string ErrorLogFile() { return UserFolder() + ErrorLogName; }

}  // namespace tlv
