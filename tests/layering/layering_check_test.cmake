# The layering check against a small tree: each upward or sideways include,
# each Qt header in a room without Qt and each pi outside angles.h is
# reported, and nothing that follows the order is.
# cmake -DCHECK=<layering_check.cmake> -DLAYERING=<layering file> -DWORK_DIR=<scratch> -P layering_check_test.cmake
cmake_minimum_required(VERSION 3.25)

# file | its lines, apart by ~ | what the check says of it (nothing when empty)
set(cases
  "lang/qt_text.h|#include <QString>|lang/qt_text.h: lang includes Qt"
  "analysis/upward.cpp|#include \"plot/bode_graph.h\"|analysis/upward.cpp: analysis includes plot"
  "analysis/downward.cpp|#include \"lang/complex.h\"~#include \"common/numeric/angles.h\"~#include <vector>|"
  "panes/pane.cpp|#include \"app/main_frame.h\"|panes/pane.cpp: panes includes app"
  "panes/commands.cpp|#include \"gui/commands/command_ids.h\"|"
  "view/frame.cpp|#include \"app/main_frame.h\"|view/frame.cpp: view includes app"
  "view/panes.cpp|#include \"panes/output_wnd.h\"~#include <QWidget>|"
  "python/module.cpp|#include \"cli/cli_options.h\"|python/module.cpp: python includes cli"
  "cli/main.cpp|#include \"python/program_runs.h\"~#include \"batch/cli_options.h\"|cli/main.cpp: cli includes python"
  "batch/options.cpp|#include <QStringList>|batch/options.cpp: batch includes Qt"
  "plot/circle.cpp|constexpr double kPi = 3.14159|plot/circle.cpp: pi defined outside"
  "common/numeric/angles.h|constexpr double kPi = 3.141592653589793|"
)

set(tree "${WORK_DIR}/tree")
file(REMOVE_RECURSE "${tree}")
set(expected "")
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 path)
  list(GET fields 1 lines)
  string(REPLACE "~" "\n" lines "${lines}")
  file(WRITE "${tree}/${path}" "${lines}\n")
  list(GET fields 2 says)
  if(says)
    list(APPEND expected "${says}")
  endif()
endforeach()

execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${tree} -DLAYERING=${LAYERING} -P ${CHECK}
                RESULT_VARIABLE result ERROR_VARIABLE output OUTPUT_VARIABLE output)
string(REGEX REPLACE "[ \t]*\n[ \t]*" " " output "${output}")
set(failures "")
if(result EQUAL 0)
  list(APPEND failures "the check passed a tree with faults")
endif()
foreach(says IN LISTS expected)
  string(FIND "${output}" "${says}" at)
  if(at EQUAL -1)
    list(APPEND failures "not reported: ${says}")
  endif()
endforeach()
list(LENGTH expected count)
string(FIND "${output}" " ${count} problems with the rooms' order" at)
if(at EQUAL -1)
  list(APPEND failures "not exactly ${count} problems reported")
endif()
if(failures)
  list(JOIN failures "\n" listed)
  message(FATAL_ERROR "${listed}\nThe check said:\n${output}")
endif()
