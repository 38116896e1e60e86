# Library targets follow the folders. Every subsystem folder gives a logic
# library (QtCore and QtGui only) from all its sources outside any "screens"
# folder, and a screen library (QtWidgets) from the sources inside one.
# A folder with its own CMakeLists.txt builds itself instead.

set(TALVORA_SUBSYSTEMS world ui shell match dayengine competitions squad business season viewer)
# A folder that builds itself registers its libraries with
#   set_property(GLOBAL APPEND PROPERTY TALVORA_LOGIC_LIBS <target>)   (or TALVORA_SCREEN_LIBS).

function(talvora_sources out dir want_screens)
  file(GLOB_RECURSE all CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
  set(result "")
  foreach(f ${all})
    file(RELATIVE_PATH rel ${dir} ${f})
    if(rel MATCHES "(^|/)screens/")
      set(is_screen TRUE)
    else()
      set(is_screen FALSE)
    endif()
    if(is_screen STREQUAL want_screens)
      list(APPEND result ${f})
    endif()
  endforeach()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

function(talvora_has_cpp out)
  set(found FALSE)
  foreach(f ${ARGN})
    if(f MATCHES "\\.cpp$")
      set(found TRUE)
    endif()
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# Under Ninja the moc step of a target reruns only when a file it has already
# seen changes, so a header added to a globbed folder would never be moc'ed in
# an existing build directory (link errors on its vtable). When a target's
# source list differs from the one of the last configure, its moc stamp goes,
# and the next build runs moc again.
function(talvora_autogen_follows_sources target)
  get_target_property(srcs ${target} SOURCES)
  list(SORT srcs)
  string(SHA1 digest "${srcs}")
  set(stamp_dir ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen)
  set(list_file ${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/${target}_sources.sha1)
  set(previous "")
  if(EXISTS ${list_file})
    file(READ ${list_file} previous)
  endif()
  if(NOT previous STREQUAL digest)
    file(REMOVE ${stamp_dir}/timestamp)
    file(WRITE ${list_file} "${digest}")
  endif()
endfunction()

# talvora_subsystem(name): talvora_<name> and talvora_<name>_screens.
macro(talvora_subsystem name)
  set(_dir ${CMAKE_SOURCE_DIR}/src/${name})
  if(EXISTS ${_dir}/CMakeLists.txt)
    add_subdirectory(${_dir} ${CMAKE_BINARY_DIR}/src/${name})
  elseif(EXISTS ${_dir})
    talvora_sources(_logic ${_dir} FALSE)
    talvora_has_cpp(_has ${_logic})
    if(_has)
      add_library(talvora_${name} STATIC ${_logic})
      target_include_directories(talvora_${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
      target_link_libraries(talvora_${name} PUBLIC talvora_platform_core Qt6::Core Qt6::Gui)
      set_property(GLOBAL APPEND PROPERTY TALVORA_LOGIC_LIBS talvora_${name})
      talvora_autogen_follows_sources(talvora_${name})
    endif()
    talvora_sources(_screens ${_dir} TRUE)
    talvora_has_cpp(_has ${_screens})
    if(_has)
      add_library(talvora_${name}_screens STATIC ${_screens})
      target_include_directories(talvora_${name}_screens PUBLIC ${CMAKE_SOURCE_DIR}/src)
      target_link_libraries(talvora_${name}_screens PUBLIC talvora_platform_widgets Qt6::Widgets Qt6::Charts)
      set_property(GLOBAL APPEND PROPERTY TALVORA_SCREEN_LIBS talvora_${name}_screens)
      talvora_autogen_follows_sources(talvora_${name}_screens)
    endif()
  endif()
endmacro()

# A test executable per folder of tests/: every .cpp in it, run by CTest with
# screens on Qt's offscreen platform.
function(talvora_test_folder name dir)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  add_executable(tests_${name} ${srcs} ${CMAKE_SOURCE_DIR}/tests/common/test_main.cpp)
  target_include_directories(tests_${name} PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tests ${CMAKE_SOURCE_DIR})
  target_link_libraries(tests_${name} PRIVATE talvora_all talvora_worldgen GTest::gtest GTest::gmock Qt6::Test)
  # GoogleTest's EXPECT macros expand to an if/else, so `if (c) EXPECT_...;`
  # (a table row that checks only some cases) trips -Wdangling-else by design.
  target_compile_options(tests_${name} PRIVATE -Wno-dangling-else)
  target_compile_definitions(tests_${name} PRIVATE
    TALVORA_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    TALVORA_PROGRAM_FOLDER="${TALVORA_PROGRAM_FOLDER}"
    TALVORA_WORLDGEN="$<TARGET_FILE:worldgen>"
    TALVORA_DEV="$<TARGET_FILE:talvora-dev>")
  set_target_properties(tests_${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  add_dependencies(tests_${name} worldgen talvora-dev generated_world)
  talvora_autogen_follows_sources(tests_${name})
  add_test(NAME ${name} COMMAND tests_${name})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 900)
endfunction()

# moc's output is not ours to mend: its warnings never stop the build. (Our
# headers that moc reads are compiled warning-fatal through our own sources.)
function(talvora_lenient_generated_code)
  set(pending ${CMAKE_SOURCE_DIR})
  while(pending)
    list(POP_FRONT pending dir)
    get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    list(APPEND pending ${subdirs})
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(t ${targets})
      get_target_property(automoc ${t} AUTOMOC)
      if(automoc)
        get_target_property(bin ${t} BINARY_DIR)
        set_source_files_properties(${bin}/${t}_autogen/mocs_compilation.cpp TARGET_DIRECTORY ${t}
                                    PROPERTIES COMPILE_OPTIONS -Wno-error)
      endif()
    endforeach()
  endwhile()
endfunction()
