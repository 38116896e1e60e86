# Fails when a logic file of a lower layer includes a header of a higher one.
# Run as: cmake -DSRC=<repo>/src -P check_layers.cmake
#
# The layers, lowest first: platform -> world -> match -> dayengine -> the
# subsystems above. Each checked folder lists the top folders its quoted
# includes may name. Screen folders (".../screens/") sit beside the screens of
# the other subsystems and may use the shell's screen kit, so they are not
# checked here.
set(allowed_platform platform)
set(allowed_world platform world)
set(allowed_match platform world match)

set(failures "")
foreach(layer platform world match)
  file(GLOB_RECURSE files ${SRC}/${layer}/*.h ${SRC}/${layer}/*.cpp)
  foreach(f ${files})
    file(RELATIVE_PATH rel ${SRC} ${f})
    if(rel MATCHES "(^|/)screens/")
      continue()
    endif()
    file(STRINGS ${f} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line ${lines})
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*" "\\1" header "${line}")
      string(REGEX MATCH "^[^/]+" top "${header}")
      if(NOT header MATCHES "/")
        continue()  # a header beside the file
      endif()
      list(FIND allowed_${layer} "${top}" found)
      if(found EQUAL -1)
        string(APPEND failures "  src/${rel} includes \"${header}\" (layer ${layer} may include: ${allowed_${layer}})\n")
      endif()
    endforeach()
  endforeach()
endforeach()

if(failures)
  message(FATAL_ERROR "Includes that reach a higher layer:\n${failures}")
endif()
message(STATUS "layers: ok")
