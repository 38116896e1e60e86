# Proves that check_layers.cmake catches what it is for: each case plants one
# file with one include in a small tree of its own and runs the checker on it,
# which must pass or fail as the case says (a failure naming the file).
# Run as: cmake -DCHECKER=<repo>/cmake/check_layers.cmake -DWORK=<scratch folder> -P check_layers_planted.cmake
#
# Each case: the planted file below src/ | the header it includes | ok or fail.
set(cases
  "match/engine/engine.cpp|shell/mainmenu.h|fail"
  "match/screens/zappf.cpp|squad/teamscreen.h|fail"
  "match/screens/zappf.cpp|shell/window.h|fail"
  "match/screens/zappf.cpp|ui/protocol.h|ok"
  "match/screens/zappf.cpp|world/squadscreens.h|ok"
  "dayengine/dayframe.cpp|squad/teamscreen.h|fail"
  "dayengine/squadcomplete.cpp|squad/youthname.h|fail"
  "dayengine/fixture.cpp|match/engine/engine.h|ok"
  "dayengine/fixture.cpp|match/screens/zappf.h|fail"
  "world/newgame.cpp|dayengine/daystep.h|fail"
  "world/pictures.cpp|platform/widgets/screen.h|fail"
  "platform/core/paths.cpp|world/gamestate.h|fail"
  "platform/widgets/screen.cpp|ui/swapimage.h|fail"
  "ui/swapimage.cpp|world/pictures.h|ok"
  "ui/protocol.cpp|shell/screens/masterform.h|fail"
  "ui/zpravaf.cpp|match/present/details.h|fail"
  "competitions/calendar.cpp|shell/crash.h|fail"
  "competitions/calendar.cpp|ui/protocol.h|fail"
  "competitions/calendar.cpp|squad/teamscreen.h|ok"
  "competitions/screens/rozpis.cpp|shell/mainmenu.h|fail"
  "competitions/screens/rozpis.cpp|shell/screens/startup.h|fail"
  "squad/screens/vyhlf.h|business/screens/popupkit.h|ok"
  "season/screens/nabidkyf.cpp|dayengine/dayframe.h|ok"
  "business/screens/popupkit.cpp|shell/mainmenu.h|fail"
  "shell/mainmenu.cpp|ui/protocol.h|fail"
  "shell/screens/masterform.cpp|match/screens/zappf.h|ok"
  "viewer/viewerpages.cpp|squad/careerfile.h|ok"
  "viewer/viewerpages.cpp|world/gamestate.h|fail"
  "tools/stray.cpp|world/gamestate.h|fail"
)

set(faults "")
set(n 0)
foreach(case ${cases})
  string(REPLACE "|" ";" parts "${case}")
  list(GET parts 0 file)
  list(GET parts 1 header)
  list(GET parts 2 expected)
  math(EXPR n "${n} + 1")
  set(tree ${WORK}/case${n}/src)
  file(REMOVE_RECURSE ${WORK}/case${n})
  file(WRITE ${tree}/${file} "#include \"${header}\"\n")
  execute_process(COMMAND ${CMAKE_COMMAND} -DSRC=${tree} -P ${CHECKER}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(expected STREQUAL "ok")
    if(NOT rc EQUAL 0)
      string(APPEND faults "  ${file} including \"${header}\" should pass:\n${err}\n")
    endif()
  elseif(rc EQUAL 0)
    string(APPEND faults "  ${file} including \"${header}\" should fail, but the checker passed\n")
  elseif(NOT err MATCHES "src/${file} ")
    string(APPEND faults "  ${file} including \"${header}\" failed without naming the file:\n${err}\n")
  endif()
endforeach()

if(faults)
  message(FATAL_ERROR "The layer check misjudged planted includes:\n${faults}")
endif()
message(STATUS "layers_planted: ${n} cases as expected")
