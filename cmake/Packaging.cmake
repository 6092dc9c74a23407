# Install rules and the Debian packages (`make package`):
#   brisko          the game: program, assets built here, settings, menu entry, icon
#   brisko-service  the game service: program (migrations and queries compiled
#                   in), example settings in /etc/brisko, the systemd unit
set(BRISKO_PACKAGING_DIR ${PROJECT_SOURCE_DIR}/packaging)

install(TARGETS brisko RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT game)
install(DIRECTORY ${BRISKO_ASSET_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/brisko/assets COMPONENT game)
install(FILES ${PROJECT_SOURCE_DIR}/config/brisko.toml DESTINATION ${CMAKE_INSTALL_DATADIR}/brisko COMPONENT game)
install(FILES ${BRISKO_PACKAGING_DIR}/brisko.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT game)
install(FILES ${BRISKO_PACKAGING_DIR}/brisko.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps COMPONENT game)
set(brisko_components game)

if(TARGET brisko-service)
  # The operator's example settings: the development file with the
  # production mode, paths under the state folder and no secrets (they come
  # from the environment file the unit reads).
  file(READ ${PROJECT_SOURCE_DIR}/config/brisko.toml settings)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/config/brisko.toml)
  set(replacements
      "^# Brisko development settings[^\n]*\n[^\n]*\n[^\n]*\n"
      "# Brisko service settings (brisko-service reads this file when no --config\n# is given). Secrets come from the environment: see /etc/brisko/secrets.env\n# in docs/service.md. The [game] tables must match the shipped game's.\n"
      "\ndata_dir = \"data\"" "\ndata_dir = \"/var/lib/brisko\""
      "\nmode = \"dev\"" "\nmode = \"production\""
      "\njwt_secret = \"[^\"]*\"" "\njwt_secret = \"\""
      "\npin_key = \"[^\"]*\"" "\npin_key = \"\""
      "\ncard_key = \"[^\"]*\"" "\ncard_key = \"\""
      "\noutbox = \"data/" "\noutbox = \"/var/lib/brisko/")
  list(LENGTH replacements count)
  math(EXPR last "${count} - 1")
  foreach(i RANGE 0 ${last} 2)
    math(EXPR j "${i} + 1")
    list(GET replacements ${i} pattern)
    list(GET replacements ${j} replacement)
    string(REGEX MATCH "${pattern}" found "${settings}")
    if(NOT found)
      message(FATAL_ERROR "config/brisko.toml no longer holds what the example settings replace: ${pattern}")
    endif()
    string(REGEX REPLACE "${pattern}" "${replacement}" settings "${settings}")
  endforeach()
  file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/packaging/brisko.toml CONTENT "${settings}")

  install(TARGETS brisko-service RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT service)
  install(FILES ${CMAKE_BINARY_DIR}/packaging/brisko.toml DESTINATION ${CMAKE_INSTALL_FULL_SYSCONFDIR}/brisko
          COMPONENT service)
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/web/console/ DESTINATION ${CMAKE_INSTALL_DATADIR}/brisko/console
          COMPONENT service)
  configure_file(${BRISKO_PACKAGING_DIR}/brisko-service.service.in ${CMAKE_BINARY_DIR}/packaging/brisko-service.service
                 @ONLY)
  install(FILES ${CMAKE_BINARY_DIR}/packaging/brisko-service.service DESTINATION lib/systemd/system COMPONENT service)
  configure_file(${BRISKO_PACKAGING_DIR}/service-conffiles.in ${CMAKE_BINARY_DIR}/packaging/service/conffiles @ONLY)
  configure_file(${BRISKO_PACKAGING_DIR}/service-postinst ${CMAKE_BINARY_DIR}/packaging/service/postinst COPYONLY)
  list(APPEND brisko_components service)
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME brisko)
set(CPACK_PACKAGE_VERSION 1.0.0)
set(CPACK_PACKAGE_CONTACT "Brisko developers <brisko@localhost>")
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_COMPONENTS_ALL ${brisko_components})
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The packages carry no debug information; the build folder keeps it.
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# Debian's file names: brisko_1.0.0_amd64.deb, brisko-service_1.0.0_amd64.deb.
set(CPACK_DEBIAN_GAME_PACKAGE_NAME brisko)
# Each description's first line is its package's summary.
set(CPACK_DEBIAN_GAME_DESCRIPTION
    "Brisko, an endless 3D runner with AR games and an online account\n The game in a desktop window, with the game service built in for play without a server.")
# Beside the libraries found: the operator's time zone is read from tzdata,
# and the game's OpenGL library is opened at run time.
set(CPACK_DEBIAN_GAME_PACKAGE_DEPENDS "libgl1, libegl1, tzdata")
set(CPACK_DEBIAN_SERVICE_PACKAGE_DEPENDS "tzdata")
set(CPACK_DEBIAN_SERVICE_PACKAGE_NAME brisko-service)
set(CPACK_DEBIAN_SERVICE_PACKAGE_SECTION net)
set(CPACK_DEBIAN_SERVICE_DESCRIPTION
    "Brisko game service\n The HTTP service the game talks to, on SQLite or PostgreSQL, run by systemd.")
# Removing the package keeps the operator's settings (a conffile) and the
# state folder, which systemd makes and never removes.
set(CPACK_DEBIAN_SERVICE_PACKAGE_CONTROL_EXTRA ${CMAKE_BINARY_DIR}/packaging/service/conffiles
                                               ${CMAKE_BINARY_DIR}/packaging/service/postinst)
set(CPACK_DEBIAN_SERVICE_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
