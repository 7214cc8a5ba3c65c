// The temporary files of saves that have not yet taken their target's place,
// recorded where a signal handler can find them: brenno-cli ends on Ctrl+C at
// any moment before it replaces a file, with none replaced and none left behind.
#pragma once
#include <string>

// mkostemp on nameTemplate, the new file recorded before any signal handler
// on this thread could run between its making and its record. -1 with errno
// set on failure (EINTR once the files were abandoned); record names the entry.
int makeRecordedTemporaryFile(std::string& nameTemplate, int& record);

// The entry goes once its file is removed or has taken its target's place.
void dropRecord(int record);

// Called before the first rename: false when abandonUnplacedFiles came first.
bool startPlacing();

// Async-signal-safe. As long as no save has started placing its file, removes
// every recorded temporary file, makes every later save fail, and returns
// true: the process may end with nothing replaced. Once a file is being put
// in place it does nothing and returns false.
bool abandonUnplacedFiles();
