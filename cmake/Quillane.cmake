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

# Writes every target of the build, its kind, its folder and the targets it links (direct, private
# and public alike) to library-graph.txt in the build tree, one target a line, tab-separated; the
# structure check (scripts/check-structure) reads it. Called once every folder is known.
function(quillane_write_library_graph)
  set(folders ${PROJECT_SOURCE_DIR})
  set(lines "")
  while(folders)
    list(POP_FRONT folders folder)
    get_property(subfolders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
    list(APPEND folders ${subfolders})
    get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
      get_target_property(kind ${target} TYPE)
      if(NOT kind MATCHES "LIBRARY|EXECUTABLE")
        continue()
      endif()
      set(links "")
      if(NOT kind STREQUAL "INTERFACE_LIBRARY")
        get_target_property(direct ${target} LINK_LIBRARIES)
        if(direct)
          list(APPEND links ${direct})
        endif()
      endif()
      get_target_property(public ${target} INTERFACE_LINK_LIBRARIES)
      if(public)
        list(APPEND links ${public})
      endif()
      set(deps "")
      foreach(link IN LISTS links)
        string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" link "${link}")
        if(TARGET ${link})
          get_target_property(imported ${link} IMPORTED)
          if(NOT imported)
            list(APPEND deps ${link})
          endif()
        endif()
      endforeach()
      list(REMOVE_DUPLICATES deps)
      file(RELATIVE_PATH where ${PROJECT_SOURCE_DIR} ${folder})
      string(REPLACE ";" " " deps "${deps}")
      string(APPEND lines "${target}\t${kind}\t${where}\t${deps}\n")
    endforeach()
  endwhile()
  file(WRITE ${PROJECT_BINARY_DIR}/library-graph.txt "${lines}")
endfunction()
