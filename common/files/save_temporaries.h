// The temporary files of saves, beside their targets until they take their
// places: named ".brenno-save-PID-XXXXXX" after the process that makes them,
// so that a later save can tell a file a killed process left (SIGKILL, a
// power cut) from one a running process is still writing.
#pragma once
#include <string>

// A mkostemp template for this process's temporary file in folder.
std::string saveTemporaryTemplate(const std::string& folder);

// A name of that form in folder that is free for linkat; false with errnum
// when no link could be made there. fd: a file opened with O_TMPFILE.
bool linkUnnamedFile(int fd, const std::string& folder, std::string& name, int& errnum);

// Removes the temporary files in folder that a process left behind: this
// user's regular files of that name, unchanged for a minute, whose process
// is gone. Nothing else is touched, and a failure is passed over.
void removeLeftSaveTemporaries(const std::string& folder);
