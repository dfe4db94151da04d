# Small helpers shared by every subsystem's CMakeLists.

# Adds each listed sub-folder that has a CMakeLists.txt, so subsystems can land one at a time.
function(quillane_add_subdirs)
  foreach(dir IN LISTS ARGN)
    if(EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt")
      add_subdirectory(${dir})
    endif()
  endforeach()
endfunction()

# quillane_add_test(NAME SOURCES a.cpp b.cpp LIBS lib1 lib2 [LABELS l1 l2])
# One GoogleTest executable, each test case registered with ctest at test time. Tests run
# headless: the offscreen video driver and the dummy audio driver, in a scratch folder of their own.
include(GoogleTest)
function(quillane_add_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE
    QUILLANE_TEST_CONTENT_DIR="${QUILLANE_CONTENT_DIR}"
    QUILLANE_TEST_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    QUILLANE_TEST_BINARY_DIR="${PROJECT_BINARY_DIR}")
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 120
    PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy" LABELS "${T_LABELS}")
endfunction()
