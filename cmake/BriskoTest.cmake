include(GoogleTest)

# brisko_add_test(NAME name SOURCES ... LIBS ...)
# One GoogleTest binary per area, registered with CTest test by test.
function(brisko_add_test)
  cmake_parse_arguments(T "" "NAME" "SOURCES;LIBS" ${ARGN})
  brisko_executable(NAME ${T_NAME} SOURCES ${T_SOURCES} LIBS ${T_LIBS} GTest::gtest GTest::gmock test_support)
  gtest_discover_tests(${T_NAME} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy")
endfunction()
