/*
 * Fills a template's %1 to %9 with the given numbers in turn, so "%1 から %2" with {"1", "2.5"}
 * gives "1 から 2.5"; a % before anything else, or before a digit beyond the numbers given, is
 * copied as it is.
 */
#include "analysis/output/translatable.h"

#include <vector>

std::string withNumbers(const char* japaneseTemplate, std::initializer_list<std::string> numbers)
{
    const std::vector<std::string> filling(numbers);
    std::string text;
    for (const char* c = japaneseTemplate; *c; ++c) {
        const size_t place = c[0] == '%' && c[1] >= '1' && c[1] <= '9' ? size_t(c[1] - '1') : filling.size();
        if (place < filling.size()) {
            text += filling[place];
            ++c;
        } else {
            text += *c;
        }
    }
    return text;
}
