# GoogleTest: Debian's library natively; built from its sources with the cross compiler,
# found in Debian's folder unless KYR_GOOGLETEST_SOURCE names another.
if(CMAKE_CROSSCOMPILING)
  find_path(KYR_GOOGLETEST_SOURCE NAMES googletest/include/gtest/gtest.h
            PATHS /usr/src/googletest DOC "GoogleTest's source folder" NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
  if(NOT KYR_GOOGLETEST_SOURCE)
    message(FATAL_ERROR "GoogleTest's sources are not in /usr/src/googletest (Debian's googletest package); "
                        "set KYR_GOOGLETEST_SOURCE to their folder")
  endif()
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
  set(gtest_disable_pthreads OFF CACHE BOOL "" FORCE)
  add_subdirectory(${KYR_GOOGLETEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  foreach(t gtest gtest_main gmock gmock_main)
    target_compile_options(${t} PRIVATE -w)
  endforeach()
else()
  find_package(GTest REQUIRED)
  include(GoogleTest)
endif()

# One test program: natively every test case is its own CTest test; under Wine the
# program runs once as a whole, because every start of a Windows process costs.
function(kyr_add_gtest target)
  add_executable(${target} ${ARGN})
  target_link_libraries(${target} PRIVATE GTest::gtest GTest::gtest_main)
  if(CMAKE_CROSSCOMPILING)
    add_test(NAME ${target} COMMAND ${target})
  else()
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST)
  endif()
endfunction()
