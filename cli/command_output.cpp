/*
 * Sends brenno-cli's results where the options point them. writeCommandOutput first builds the CSV
 * and the picture and stages each one in a PreparedFile. It then writes standard output, and only
 * after that places the staged files over their targets. Each helper prints its own error and
 * returns false, and the && chains stop at the first failure.
 */
#include "cli/command_output.h"

#include <cstdio>

#include "common/files/atomic_file_write.h"

namespace {

// --image -: the name chooses the format and names the picture in messages.
constexpr const char* kStandardOutputPicture = "standard output.png";

// An empty path means the option was not given, and kStandardStream means standard output rather
// than a file; neither is staged here.
bool writesToFile(const std::string& path) { return !path.empty() && path != kStandardStream; }

bool makePicture(const PictureMaker& make, const std::string& path, std::string& bytes)
{
    std::string error;
    if (make(path, bytes, error))
        return true;
    printError(error);
    return false;
}

bool reportWriteFailure(const std::string& path, const FileWriteFailure& failure)
{
    // Only the path and the failure's reason reach the user; the function always returns false so
    // that callers can chain it after ||.
    printError("Couldn't write " + path + ": " + failure.reason);
    return false;
}

// Beside its target, or straight into a pipe or device, which a command may write.
bool prepareOutput(PreparedFile& file, const std::string& path, const std::string& bytes)
{
    FileWriteFailure failure;
    return file.prepare(path, bytes, PreparedFile::OtherTargets::WrittenStraight, failure) ||
           reportWriteFailure(path, failure);
}

bool prepareImage(PreparedFile& file, const std::string& path, const PictureMaker& make)
{
    std::string bytes;
    return makePicture(make, path, bytes) && prepareOutput(file, path, bytes);
}

bool placeOutput(PreparedFile& file, const std::string& path)
{
    FileWriteFailure failure;
    return file.place(failure) || reportWriteFailure(path, failure);
}

bool writeStandardOutputOf(const CliOptions& options, const PictureMaker& picture, const std::string& text)
{
    if (options.imagePath != kStandardStream)
        return writeStandardOutput(text);
    std::string bytes;
    return makePicture(picture, kStandardOutputPicture, bytes) && writeStandardOutput(bytes);
}

}  // namespace

void printError(const std::string& message)
{
    std::fprintf(stderr, "brenno-cli: %s\n", message.c_str());
}

bool writeStandardOutput(const std::string& bytes)
{
    // fflush runs even when fwrite fell short, so buffered bytes are pushed out before the result
    // is judged; both steps must succeed.
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), stdout) == bytes.size();
    if (std::fflush(stdout) == 0 && written)
        return true;
    printError("standard output: cannot write");
    return false;
}

bool writeCommandOutput(const CliOptions& options, const std::string& csv, const PictureMaker& picture,
                        const std::string& text)
{
    PreparedFile csvFile;
    PreparedFile imageFile;
    // The CSV is staged before the picture is drawn, so a failing CSV skips drawing altogether.
    if (writesToFile(options.csvPath) && !prepareOutput(csvFile, options.csvPath, csv))
        return false;
    if (writesToFile(options.imagePath) && !prepareImage(imageFile, options.imagePath, picture))
        return false;
    // Standard output comes before the renames, so its failure leaves both targets untouched. The
    // CSV is placed before the image, so a failed image placement still leaves the new CSV in
    // place.
    return writeStandardOutputOf(options, picture, text) && placeOutput(csvFile, options.csvPath) &&
           placeOutput(imageFile, options.imagePath);
}
