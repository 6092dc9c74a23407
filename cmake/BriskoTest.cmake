include(GoogleTest)

# brisko_add_test(NAME name [OPENS_WINDOWS] SOURCES ... LIBS ...)
# One GoogleTest binary per area, registered with CTest test by test. In a
# sanitizer build each test (and every program it starts) also reads
# tools/sanitizers/ for what LeakSanitizer is told to pass over.
#
# OPENS_WINDOWS: the binary opens OpenGL windows. The GL driver that SDL
# loads leaves allocations behind after it is unloaded again, where no
# suppression can name it (LeakSanitizer reports an unknown module), so
# the sanitizer build checks those binaries for every fault but leaks.
function(brisko_add_test)
  cmake_parse_arguments(T "OPENS_WINDOWS" "NAME" "SOURCES;LIBS" ${ARGN})
  brisko_executable(NAME ${T_NAME} SOURCES ${T_SOURCES} LIBS ${T_LIBS} GTest::gtest GTest::gmock test_support)
  # The discovered tests' ENVIRONMENT keeps only the list's first entry
  # (CMake 3.25 passes the rest on as property names), so a sanitizer
  # build gives its one variable there and scripts/run-tests sets SDL's.
  if(BRISKO_SANITIZE)
    set(environment "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tools/sanitizers/lsan.supp")
    if(T_OPENS_WINDOWS)
      string(APPEND environment ":detect_leaks=0")
    endif()
  else()
    set(environment "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy")
  endif()
  gtest_discover_tests(${T_NAME} DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "${environment}")
endfunction()
