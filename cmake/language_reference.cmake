# The language reference has one home, the README's section between the two
# marks below. It is taken out at configure time as a page of its own, which
# the window shows, the manual page brenno-language(7) is made from, and the
# keyword test reads; an edit of the README configures again.
set(brenno_readme ${CMAKE_SOURCE_DIR}/README.md)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${brenno_readme})
file(READ ${brenno_readme} brenno_readme_text)
set(brenno_reference_begin "<!-- language reference begins -->\n")
string(FIND "${brenno_readme_text}" "${brenno_reference_begin}" brenno_reference_start)
string(FIND "${brenno_readme_text}" "<!-- language reference ends -->" brenno_reference_end)
if(brenno_reference_start EQUAL -1 OR brenno_reference_end LESS brenno_reference_start)
  message(FATAL_ERROR "README.md has no language reference between its two marks")
endif()
string(LENGTH "${brenno_reference_begin}" brenno_mark_length)
math(EXPR brenno_reference_start "${brenno_reference_start} + ${brenno_mark_length}")
math(EXPR brenno_reference_length "${brenno_reference_end} - ${brenno_reference_start}")
string(SUBSTRING "${brenno_readme_text}" ${brenno_reference_start} ${brenno_reference_length} brenno_reference)
# The README's subsections are the page's sections.
string(REPLACE "\n### " "\n## " brenno_reference "\n${brenno_reference}")
set(BRENNO_LANGUAGE_REFERENCE ${CMAKE_BINARY_DIR}/doc/language.md CACHE INTERNAL
  "The language reference as a page of its own, in Markdown")
file(CONFIGURE OUTPUT ${BRENNO_LANGUAGE_REFERENCE}
  CONTENT "# The Brenno language\n${brenno_reference}" @ONLY)
