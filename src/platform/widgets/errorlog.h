#pragma once
// The crash reporter's error log: reports are appended, and the file is kept
// to a size limit by dropping its oldest reports (whole lines) first.
#include <string>
#include <utility>
#include <vector>

namespace tlv {

struct CrashReportData {
    std::string message;                                        // the exception's text
    std::string exceptionClass;                                 // kind of failure
    std::vector<std::pair<std::string, std::string>> fields;   // extra header fields, in order
};

// The report as it is written to the log: a header with the date, the
// message, the class and the fields, then a separating line.
std::string FormatCrashReport(const CrashReportData& report, const std::string& timestamp);

// Appends `text` to the log at `path`; when the file would exceed `maxBytes`
// the oldest content is cut at a line boundary so that it ends at most that
// long. A text longer than the limit keeps its last `maxBytes` bytes. Returns
// false when the file cannot be written.
bool AppendErrorLog(const std::string& path, const std::string& text, long long maxBytes);

// Copies the log at `from` to `to` through the durable write: `to` is
// replaced whole, or stays as it was when the log cannot be read or the copy
// cannot be written. Returns the empty string, or the reason of the failure.
std::string CopyErrorLog(const std::string& from, const std::string& to);

}  // namespace tlv
