#pragma once
// The stage code of the running operation and the error log, which every
// layer writes and the crash reporter of the shell reads.
//
// Long operations write a short stage code before each risky step
// (SetCrashLocation("POKR_L3a")) and "NORM" when the step ends; the error
// message shows it.
#include <string>
#include <string_view>

namespace tlv {

// The stage code, at most 10 characters (empty at start).
const std::string& CrashLocation();
// Stores the first 10 characters of the code; never fails.
void SetCrashLocation(std::string_view code);

// The program version the reports name.
inline constexpr const char* ProgramVersion = "20.7";

// The error log in the user folder, appended and kept to at most
// ErrorLogLimit bytes.
inline constexpr const char* ErrorLogName = "tlv_chyba_log.txt";
inline constexpr long long ErrorLogLimit = 100000;
std::string ErrorLogFile();

}  // namespace tlv
