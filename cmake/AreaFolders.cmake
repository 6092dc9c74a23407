# brisko_add_area_folders(): adds every direct sub-folder of the current
# source folder that has a CMakeLists.txt (tests/<area>, bench/<area>);
# the server's area only in a build with the game service.
function(brisko_add_area_folders)
  file(GLOB lists CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
  foreach(list IN LISTS lists)
    get_filename_component(dir ${list} DIRECTORY)
    get_filename_component(area ${dir} NAME)
    if(area STREQUAL "server" AND NOT BRISKO_EMBEDDED_SERVICE)
      continue()
    endif()
    add_subdirectory(${dir})
  endforeach()
endfunction()
