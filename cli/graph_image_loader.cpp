// Part of cli/graph_image.h: finds and loads the image part, beside the
// command in the build tree, in the library folder of an installation.
#include <dlfcn.h>
#include <limits.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "cli/graph_image.h"

namespace {

// Builds the string from readlink's returned length, since readlink writes no terminating null;
// when the link cannot be read, "." is returned and the candidates become relative to the current
// directory.
std::string executableFolder()
{
    char path[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0)
        return ".";
    const std::string executable(path, static_cast<size_t>(length));
    // Keeps everything before the last slash, so "/usr/bin/brenno-cli" gives "/usr/bin".
    return executable.substr(0, executable.rfind('/'));
}

// The part is loaded once and stays loaded until the command ends.
void* loadImagePartEntry(const char* entryName, std::string& error)
{
    const std::string folder = executableFolder();
    const std::vector<std::string> candidates = {
        folder + "/" + kImagePartFile,
        folder + "/" + BRENNO_IMAGE_PART_FROM_BIN + "/" + kImagePartFile,
    };
    std::string reasons;
    for (const std::string& candidate : candidates) {
        // A candidate that does not exist adds no reason, so when neither exists the error says
        // the part is not installed.
        if (access(candidate.c_str(), F_OK) != 0)
            continue;
        // RTLD_NOW resolves every symbol at load time, so a library the part needs that cannot be
        // found fails here with dlerror's text instead of later while drawing; RTLD_LOCAL keeps
        // the part's symbols from resolving references in other loaded code.
        void* part = dlopen(candidate.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (part == nullptr) {
            reasons += std::string(dlerror()) + "; ";
            continue;
        }
        if (void* entry = dlsym(part, entryName))
            return entry;
        // A library that loads but lacks the entry point is recorded, and the next candidate is
        // tried.
        reasons += candidate + ": no entry point " + entryName + "; ";
    }
    // The substr drops the "; " after the last reason: "a; b; " becomes "a; b".
    error = "image output is not available: " +
            (reasons.empty() ? std::string(kImagePartFile) + " is not installed beside brenno-cli"
                             : reasons.substr(0, reasons.size() - 2));
    return nullptr;
}

}  // namespace

bool graphImageBytes(const std::string& path, const ViewData& view, const ImageRequest& request, std::string& bytes,
                     std::string& error)
{
    // The && skips the call when loading failed, leaving the loader's error; otherwise the part's
    // own function fills bytes and error and gives the result.
    const auto draw = reinterpret_cast<ImagePartEntry>(loadImagePartEntry(kImagePartEntry, error));
    return draw != nullptr && draw(path, view, request, bytes, error);
}

bool loopImageBytes(const std::string& path, const LoopImage& image, const ImageRequest& request, std::string& bytes,
                    std::string& error)
{
    const auto draw = reinterpret_cast<LoopImagePartEntry>(loadImagePartEntry(kLoopImagePartEntry, error));
    return draw != nullptr && draw(path, image, request, bytes, error);
}

bool sPlaneImageBytes(const std::string& path, const SPlaneImage& image, const ImageRequest& request,
                      std::string& bytes, std::string& error)
{
    const auto draw = reinterpret_cast<SPlaneImagePartEntry>(loadImagePartEntry(kSPlaneImagePartEntry, error));
    return draw != nullptr && draw(path, image, request, bytes, error);
}
