#pragma once
// Whole-file writes that survive a killed process and a power cut: the bytes go
// to a temporary file beside the target, are flushed to the disk, and only then
// renamed over the target; the folder is synced so the rename itself is kept.
#include <string>
#include <string_view>
#include <sys/types.h>

namespace tlv {

// Writes `bytes` to realPath through a temporary file of its own beside it
// (realPath + ".tmp-" + process and write number), so that two writers of the
// same file, in one process or two, never share or rename each other's half-
// written bytes. A failure (no space left, a read-only disk, a folder that
// cannot be written) removes the temporary file, leaves an earlier file as it
// was and raises IoError naming the file and the reason. Temporary files of
// killed writers in the folder are removed first.
void WriteFileDurably(const std::string& realPath, std::string_view bytes);

// The process id in a temporary file name of this writer
// ("<file>.tmp-<pid>-<n>"), 0 for any other name.
long TemporaryWriterProcess(std::string_view name);

// Removes from `folder` the temporary files of this writer whose process is
// gone (killed while writing); a running writer's file is kept, and so is
// anything that is not a plain file. WriteFileDurably does it first.
void RemoveStaleTemporaryFiles(const std::string& folder);

// The system call the writer uses to write; tests put in one that fails as a
// full disk does. nullptr restores the real one.
using FileWriteCall = ssize_t (*)(int fd, const void* data, size_t size);
void SetFileWriteCall(FileWriteCall call);

}  // namespace tlv
