// The one way Brenno writes a file (program sources, graph images, CSV,
// printouts): the bytes go to a temporary file in the target's folder, which
// replaces the target only once every byte is written and on the disk. A
// failure at any step leaves the old file as it was and no temporary file behind.
// Where the file system allows it the temporary file has no name until it
// takes its place (O_TMPFILE), so that even a killed process leaves nothing;
// elsewhere it is named after its process (save_temporaries.h), and a later
// save in the same folder removes what a killed process left.
#pragma once
#include <string>

struct stat;

enum class FileWriteStep {
    Create,  // the file (or its temporary file) could not be made, or may not be written
    Write,   // writing, flushing, closing or putting it in place failed
};

struct FileWriteFailure {
    FileWriteStep step = FileWriteStep::Create;
    std::string reason;  // the system's description of the error
};

// A file in two steps, for brenno-cli, which replaces its files together once
// all of its output is made and may be interrupted until then (see
// unplaced_files.h). prepare() writes the bytes to a temporary file beside a
// regular target; place() puts it in the target's place. A prepared file
// that is never placed is removed with the object.
//
// The target is a regular file the user could open for writing, or a new one;
// an existing file keeps its permission bits, and a symbolic link stays a link:
// the file it points to is replaced. Anything else is refused before a byte is
// written, unless the caller takes it straight: a device or pipe (/dev/null, a
// named pipe) has no old contents to keep and is written at once, and so is a
// stream the caller holds open (/dev/stdout, /dev/fd/N), added to whatever it
// already holds. Such a write waits for the pipe's reader.
class PreparedFile {
public:
    enum class OtherTargets { Refused, WrittenStraight };

    PreparedFile() = default;
    ~PreparedFile();
    PreparedFile(const PreparedFile&) = delete;
    PreparedFile& operator=(const PreparedFile&) = delete;

    bool prepare(const std::string& path, const std::string& bytes, OtherTargets others, FileWriteFailure& failure);
    bool place(FileWriteFailure& failure);

private:
    bool prepareBeside(const std::string& target, const struct stat* existing, const std::string& bytes,
                       FileWriteFailure& failure);
    bool nameUnnamed(int& errnum);
    void forgetRecord();
    void discard();

    std::string target_;
    int unnamed_ = -1;       // the file written, still without a name; -1: none
    std::string temporary_;  // the file written, by its temporary name; empty: none
    int record_ = -1;
};

// The application's saves: prepared and placed at once, other targets refused,
// so a save never waits on a pipe and never lands anywhere but in a file.
bool writeFileAtomically(const std::string& path, const std::string& bytes, FileWriteFailure& failure);
