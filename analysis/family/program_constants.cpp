/*
 * Reads the numeric constants of the editor's program and rewrites one of them. Both functions
 * load the text into the work areas, use the constant scanner there and reset the compiler before
 * returning. Offsets found in the loaded code page 932 source are mapped back to UTF-8 offsets in
 * the editor's text.
 */
#include "analysis/family/program_constants.h"

#include <algorithm>

#include "lang/constant_edit.h"
#include "lang/encoding.h"
#include "lang/number_text.h"
#include "lang/source_text.h"
#include "lang/utf8.h"
#include "lang/workareas.h"

namespace {

// The UTF-8 offset of the character at byte offset cp932Offset of the text's
// code page 932 form, converted a character at a time as the load converts it.
size_t utf8Offset(const std::string& utf8, size_t cp932Offset)
{
    size_t at = 0;
    for (size_t converted = 0; converted < cp932Offset && at < utf8.size();) {
        const int length = std::max(1, utf8CharacterLength(utf8.data() + at, utf8.size() - at));
        converted += utf8ToCp932Replacing(utf8.substr(at, static_cast<size_t>(length))).size();
        at += static_cast<size_t>(length);
    }
    return at;
}

ProgramConstant constantAt(WorkAreas& w, const std::string& programText, const std::string& name)
{
    const ConstantPlace place = findConstantNumber(w, name.c_str());
    ProgramConstant constant;
    constant.name = name;
    constant.value = convertNumber(w.source + place.start, place.end - place.start);
    constant.start = utf8Offset(programText, static_cast<size_t>(place.start));
    // The end adds the number's code page length, which is also its UTF-8 length when the number
    // is written in ASCII.
    constant.end = constant.start + static_cast<size_t>(place.end - place.start);
    return constant;
}

}  // namespace

std::vector<ProgramConstant> programConstants(WorkAreas& w, const std::string& programText)
{
    loadSourceText(w, programText);
    std::vector<ProgramConstant> constants;
    for (const std::string& name : constantNames(w))
        constants.push_back(constantAt(w, programText, name));
    resetCompiler(w);
    return constants;
}

std::optional<std::string> programWithNumber(WorkAreas& w, const std::string& programText, const std::string& name,
                                             const std::string& numberText)
{
    loadSourceText(w, programText);
    const ConstantPlace place = findConstantNumber(w, name.c_str());
    // The work-area edit only tests whether the edited program fits the source buffer; the
    // returned text is built separately from the UTF-8 text.
    const bool fits = place.assignment == CONSTANT_NUMBER &&
                      replaceSourceBytes(w, place.start, place.end, numberText.c_str());
    resetCompiler(w);
    if (!fits)
        return std::nullopt;
    const size_t start = utf8Offset(programText, static_cast<size_t>(place.start));
    const size_t end = start + static_cast<size_t>(place.end - place.start);
    return programText.substr(0, start) + numberText + programText.substr(end);
}
