# The game for a phone's browser (make web; docs/web.md): the same engine,
# protocol and game libraries built with emscripten, with the browser's back
# ends (engine/web) in place of the desktop's, and the page in web/play.
# The build-time helpers (the legacy text converter, the font atlas baker)
# are native programs from BRISKO_HOST_DIR, a native build of this tree.
if(BRISKO_EMBEDDED_SERVICE)
  message(FATAL_ERROR "the browser build talks to the real service: configure it with -DBRISKO_EMBEDDED_SERVICE=OFF")
endif()
set(BRISKO_HOST_DIR "" CACHE PATH "a native build of this tree holding brisko-legacy-text and brisko-font-atlas")
if(NOT EXISTS ${BRISKO_HOST_DIR}/tools/legacy_text/brisko-legacy-text)
  message(FATAL_ERROR "BRISKO_HOST_DIR must name a native build with the helpers built (make web does this)")
endif()

include(cmake/BriskoLibrary.cmake)

# Debian's header-only libraries, seen through a folder of links so that the
# rest of /usr/include (the host's C library) stays out of the compile.
set(staging ${CMAKE_BINARY_DIR}/staging-include)
file(MAKE_DIRECTORY ${staging})
foreach(header IN ITEMS glm spdlog fmt nlohmann toml++ utf8cpp stb)
  if(NOT EXISTS /usr/include/${header})
    message(FATAL_ERROR "/usr/include/${header} is missing (scripts/bootstrap installs it)")
  endif()
  file(CREATE_LINK /usr/include/${header} ${staging}/${header} SYMBOLIC)
endforeach()
add_library(web_headers INTERFACE)
target_include_directories(web_headers SYSTEM INTERFACE ${staging})
# The targets the libraries link, under the names Debian's packages give them.
foreach(name IN ITEMS glm::glm nlohmann_json::nlohmann_json PkgConfig::TOMLPLUSPLUS utf8cpp stb Threads::Threads)
  add_library(${name} INTERFACE IMPORTED)
  target_link_libraries(${name} INTERFACE web_headers)
endforeach()
add_library(spdlog::spdlog INTERFACE IMPORTED)
target_link_libraries(spdlog::spdlog INTERFACE web_headers)
target_compile_definitions(spdlog::spdlog INTERFACE SPDLOG_HEADER_ONLY SPDLOG_FMT_EXTERNAL FMT_HEADER_ONLY)
# The build-time helpers, from the native build.
add_executable(brisko-legacy-text IMPORTED)
set_target_properties(brisko-legacy-text PROPERTIES IMPORTED_LOCATION ${BRISKO_HOST_DIR}/tools/legacy_text/brisko-legacy-text)
add_executable(brisko-font-atlas IMPORTED)
set_target_properties(brisko-font-atlas PROPERTIES IMPORTED_LOCATION ${BRISKO_HOST_DIR}/tools/font_atlas/brisko-font-atlas)

# What the page loads at run time is packaged under /assets.
set(BRISKO_ASSET_DIR ${CMAKE_BINARY_DIR}/assets)
set(BRISKO_HOST_ASSET_DIR ${BRISKO_HOST_DIR}/assets)

add_subdirectory(engine)
add_subdirectory(protocol)
add_subdirectory(game)
add_subdirectory(app)
add_subdirectory(web/play)
# The runner-steps page that bench/web measures against the native build.
add_subdirectory(bench/web)
