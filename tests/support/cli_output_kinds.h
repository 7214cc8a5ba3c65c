// The kinds of file brenno-cli writes: the CSV, and the graph in each picture
// format, drawn as the view shows it or filling the picture. Pictures need
// the image part, which only a build with the desktop application has.
#pragma once
#include <string>
#include <vector>

struct CliOutputKind {
    const char* file;  // its extension chooses the format
    const char* option;
    bool fit;
};

inline std::vector<CliOutputKind> cliOutputKinds()
{
    std::vector<CliOutputKind> kinds = {{"out.csv", "--csv", false}};
#ifdef BRENNO_CLI_IMAGES
    for (const char* file : {"out.bmp", "out.jpg", "out.png", "out.tif", "out.svg", "out.pdf"})
        kinds.push_back({file, "--image", false});
    kinds.push_back({"fit.png", "--image", true});
#endif
    return kinds;
}

// The options that write this kind of file to path.
inline std::vector<std::string> cliOutputOptions(const CliOutputKind& kind, const std::string& path)
{
    std::vector<std::string> options = {kind.option, path};
    if (kind.fit)
        options.push_back("--fit");
    return options;
}
