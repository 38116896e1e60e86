# Fails when a file of src/ includes a header of a layer above its own.
# Run as: cmake -DSRC=<repo>/src -P check_layers.cmake
#
# Every file belongs to a unit: platform/core, platform/widgets, the screen
# kit ui, or a subsystem folder, whose "screens/" folders are a unit of their
# own (<folder>/screens). The units stand in layers, lowest first:
#
#   platform/core -> world -> match -> dayengine
#     -> competitions, squad, business, season -> shell
#   platform/widgets -> ui (the screen kit, above the world)
#
# A logic unit may include its own headers and the logic below it, never a
# widget: no platform/widgets, no ui, no screens. The four subsystems of the
# middle layer call each other's services, so they may include each other.
# A screen unit may include its own subsystem's logic and what stands below
# it, the widgets and the kit, and its own screens; the middle layer's screens
# also use each other's (the business screens' popup kit among them). Only the
# shell's screens may include the shell; apps/ and tools/ stand above it all.
# The viewer (Brolux) takes the platform and the career-file module it
# compiles in. A file outside every unit fails, so a new folder needs its rule.
# A header named without a folder is one beside the file.

set(logic_platform/core platform/core)
set(logic_world platform/core world)
set(logic_match ${logic_world} match)
set(logic_dayengine ${logic_match} dayengine)
set(middle competitions squad business season)
foreach(sub ${middle})
  set(logic_${sub} ${logic_dayengine} ${middle})
endforeach()
set(logic_shell ${logic_dayengine} ${middle} shell)
set(logic_viewer platform/core viewer)

set(allowed_platform/core ${logic_platform/core})
set(allowed_platform/widgets platform/core platform/widgets)
set(allowed_ui platform/core platform/widgets world ui)
foreach(sub world match dayengine ${middle} shell viewer)
  set(allowed_${sub} ${logic_${sub}})
  set(allowed_${sub}/screens ${logic_${sub}} platform/widgets ui ${sub}/screens)
endforeach()
foreach(sub ${middle})
  foreach(other ${middle})
    list(APPEND allowed_${sub}/screens ${other}/screens)
  endforeach()
  list(REMOVE_DUPLICATES allowed_${sub}/screens)
endforeach()
foreach(sub ${middle})
  list(APPEND allowed_shell/screens ${sub}/screens)
endforeach()
list(APPEND allowed_shell/screens match/screens)
# The shared career-file module and the career frame, compiled into Brolux.
set(headers_viewer squad/careerfile.h)
set(headers_viewer/screens squad/careerfile.h squad/screens/karfram.h)

# The unit of a path below src/ (a file or an included header).
function(layer_unit out path)
  string(REGEX MATCH "^[^/]+" top "${path}")
  if(top STREQUAL "platform")
    string(REGEX MATCH "^platform/[^/]+" unit "${path}")
  elseif(path MATCHES "(^|/)screens/")
    set(unit "${top}/screens")
  else()
    set(unit "${top}")
  endif()
  set(${out} "${unit}" PARENT_SCOPE)
endfunction()

set(failures "")
file(GLOB_RECURSE files ${SRC}/*.h ${SRC}/*.cpp)
foreach(f ${files})
  file(RELATIVE_PATH rel ${SRC} ${f})
  layer_unit(unit "${rel}")
  if(NOT DEFINED allowed_${unit})
    string(APPEND failures "  src/${rel} stands in no layer (${unit}): give its folder a rule here\n")
    continue()
  endif()
  file(STRINGS ${f} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line ${lines})
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*" "\\1" header "${line}")
    if(NOT header MATCHES "/")
      continue()  # a header beside the file
    endif()
    list(FIND headers_${unit} "${header}" shared)
    if(NOT shared EQUAL -1)
      continue()
    endif()
    layer_unit(target "${header}")
    list(FIND allowed_${unit} "${target}" found)
    if(found EQUAL -1)
      string(REPLACE ";" ", " may "${allowed_${unit}};${headers_${unit}}")
      string(REGEX REPLACE ", $" "" may "${may}")
      string(APPEND failures "  src/${rel} includes \"${header}\" (${unit} may include: ${may})\n")
    endif()
  endforeach()
endforeach()

if(failures)
  message(FATAL_ERROR "Includes that reach a higher layer:\n${failures}")
endif()
message(STATUS "layers: ok")
