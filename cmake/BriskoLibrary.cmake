# How the project's own targets are made: every library, program and test
# sees the tree from its root (#include "engine/core/GameObject.h") and is
# built with the project's warnings, as errors. Third-party headers come
# through imported targets, whose include folders are system ones and so
# never warn.
option(BRISKO_WARNINGS_AS_ERRORS "Stop the build on a warning in the project's own code" ON)

# brisko_warnings(target): the project's warnings (and -Werror) on target's
# own sources. A source the build generates keeps its warnings but never
# stops the build.
function(brisko_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
  # GCC 12 sees overlapping copies in libstdc++'s own std::string assignment
  # of a literal once it is inlined (GCC bug 105329): noise from the
  # standard library's headers, not the code that assigns.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-restrict)
  endif()
  # Under the sanitizers' checks GCC's flow analysis loses track of what is
  # set, and reports unset values in Boost.Beast's parser: noise from the
  # instrumented dependency. The plain builds keep the warning.
  if(BRISKO_SANITIZE AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-maybe-uninitialized)
  endif()
  # The browser build's library has the coroutines only under <experimental/>
  # (engine/task/Coroutine.h), which its compiler calls deprecated.
  if(EMSCRIPTEN)
    target_compile_options(${target} PRIVATE -Wno-deprecated-experimental-coroutine)
  endif()
  if(BRISKO_WARNINGS_AS_ERRORS)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  get_target_property(sources ${target} SOURCES)
  foreach(source IN LISTS sources)
    cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} OUTPUT_VARIABLE path)
    cmake_path(IS_PREFIX CMAKE_BINARY_DIR ${path} generated)
    if(generated)
      set_source_files_properties(${source} PROPERTIES COMPILE_OPTIONS -Wno-error)
    endif()
  endforeach()
endfunction()

# brisko_library(NAME name SOURCES ... [PUBLIC ...] [PRIVATE ...])
# brisko_library(NAME name INTERFACE ...)   (a library of other libraries)
function(brisko_library)
  cmake_parse_arguments(L "" "NAME" "SOURCES;PUBLIC;PRIVATE;INTERFACE" ${ARGN})
  if(L_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "brisko_library(${L_NAME}): unknown arguments ${L_UNPARSED_ARGUMENTS}")
  endif()
  if(NOT L_SOURCES)
    add_library(${L_NAME} INTERFACE)
    target_include_directories(${L_NAME} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${L_NAME} INTERFACE ${L_INTERFACE})
    return()
  endif()
  add_library(${L_NAME} ${L_SOURCES})
  target_include_directories(${L_NAME} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${L_NAME} PUBLIC ${L_PUBLIC} PRIVATE ${L_PRIVATE} INTERFACE ${L_INTERFACE})
  brisko_warnings(${L_NAME})
endfunction()

# brisko_executable(NAME name SOURCES ... [LIBS ...]): a program (tools,
# benchmarks, the game and its service), linked privately.
function(brisko_executable)
  cmake_parse_arguments(E "" "NAME" "SOURCES;LIBS" ${ARGN})
  if(E_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "brisko_executable(${E_NAME}): unknown arguments ${E_UNPARSED_ARGUMENTS}")
  endif()
  add_executable(${E_NAME} ${E_SOURCES})
  target_include_directories(${E_NAME} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${E_NAME} PRIVATE ${E_LIBS})
  brisko_warnings(${E_NAME})
endfunction()
