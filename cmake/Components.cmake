# Component libraries: shared libraries that register their classes when loaded. Each one is
# listed in lib/components.tsv, the registry file that lets CreateObject load a library that the
# caller does not link against. The file names them relative to itself, so the same file serves
# the build tree and an installation wherever it is moved.

set_property(GLOBAL PROPERTY DESKCLIENT_COMPONENTS "")

# deskclient_component(<target> <LibraryName>): <LibraryName> is the ProgID prefix of its classes.
function(deskclient_component target name)
  set_property(GLOBAL APPEND PROPERTY DESKCLIENT_COMPONENTS "${name}\t$<TARGET_FILE_NAME:${target}>")
endfunction()

function(deskclient_write_registry_file)
  get_property(entries GLOBAL PROPERTY DESKCLIENT_COMPONENTS)
  list(JOIN entries "\n" lines)
  file(GENERATE OUTPUT ${PROJECT_BINARY_DIR}/lib/components.tsv
       CONTENT "# library\tshared object (written by the build)\n${lines}\n")
endfunction()

# deskclient_test(<name> LABEL <label> SOURCES ... LIBS ...): one GoogleTest program whose tests
# CTest lists one by one.
function(deskclient_test name)
  cmake_parse_arguments(T "" "LABEL" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  gtest_discover_tests(${name} PROPERTIES LABELS ${T_LABEL} DISCOVERY_MODE PRE_TEST)
endfunction()
