// The language reference names, as code, every keyword the scanner knows:
// a keyword added to the scanner fails here until it is described.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "lang/scanner.h"

namespace {

std::string referencePage()
{
    std::ifstream file(BRENNO_LANGUAGE_REFERENCE);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST(LanguageReference, NamesEveryKeywordOfTheScanner)
{
    const std::string page = referencePage();
    ASSERT_FALSE(page.empty()) << "no page at " << BRENNO_LANGUAGE_REFERENCE;
    for (const char* keyword : scannerKeywords())
        EXPECT_NE(page.find(std::string("`") + keyword + "`"), std::string::npos)
            << keyword << " is not in the language reference";
}

}  // namespace
