# OpenCV's ArUco marker module, for the real marker tracker. Debian ships
# it in libopencv-contrib-dev (no CMake or pkg-config file comes with the
# -dev packages it pulls), so its headers and libraries are looked for
# directly. When it is missing the game builds with the simulated tracker
# only: BRISKO_HAVE_ARUCO is OFF and no OpenCV target exists.
# -DBRISKO_WITH_ARUCO=OFF builds as a machine without the module would.
option(BRISKO_WITH_ARUCO "Build the real marker tracker when OpenCV's ArUco module is installed" ON)
set(BRISKO_HAVE_ARUCO OFF)
if(BRISKO_WITH_ARUCO)
  find_path(BRISKO_OPENCV_INCLUDE_DIR opencv2/aruco.hpp PATH_SUFFIXES opencv4)
endif()
if(BRISKO_WITH_ARUCO AND BRISKO_OPENCV_INCLUDE_DIR)
  set(BRISKO_HAVE_ARUCO ON)
  set(_aruco_libs)
  foreach(module aruco calib3d videoio imgproc core)
    find_library(BRISKO_OPENCV_${module}_LIBRARY opencv_${module})
    if(NOT BRISKO_OPENCV_${module}_LIBRARY)
      set(BRISKO_HAVE_ARUCO OFF)
    endif()
    if(NOT module STREQUAL "videoio")
      list(APPEND _aruco_libs ${BRISKO_OPENCV_${module}_LIBRARY})
    endif()
  endforeach()
endif()
if(BRISKO_HAVE_ARUCO)
  # Imported, so its headers are system ones: OpenCV 4.6's warn under C++20.
  add_library(OpenCV::aruco INTERFACE IMPORTED)
  target_include_directories(OpenCV::aruco INTERFACE ${BRISKO_OPENCV_INCLUDE_DIR})
  target_link_libraries(OpenCV::aruco INTERFACE ${_aruco_libs})
  # Camera and video file reading apart: it pulls in a couple of hundred
  # shared libraries, so only the module that reads them links it.
  add_library(OpenCV::videoio INTERFACE IMPORTED)
  target_link_libraries(OpenCV::videoio INTERFACE OpenCV::aruco ${BRISKO_OPENCV_videoio_LIBRARY})
  message(STATUS "Marker tracker: OpenCV ArUco in ${BRISKO_OPENCV_INCLUDE_DIR}")
else()
  message(STATUS "Marker tracker: no OpenCV ArUco module (not installed, or BRISKO_WITH_ARUCO=OFF); the game builds with the simulated tracker only")
endif()
