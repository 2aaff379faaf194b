# Component libraries: shared libraries that register their classes when loaded. Each one is
# listed in lib/components.tsv, the registry file that lets CreateObject load a library that the
# caller does not link against. The file names them relative to itself, so the same file serves
# the build tree and an installation wherever it is moved.

set_property(GLOBAL PROPERTY DESKCLIENT_COMPONENTS "")

# deskclient_component(<target> <LibraryName> [SERVED_BY <program target>]): <LibraryName> is the
# ProgID prefix of its classes. SERVED_BY: the classes are made in that program's process, which
# the session bus starts on demand (deskclient_bus_service).
function(deskclient_component target name)
  cmake_parse_arguments(C "" "SERVED_BY" "" ${ARGN})
  set(entry "${name}\t$<TARGET_FILE_NAME:${target}>")
  if(C_SERVED_BY)
    string(APPEND entry "\t../bin/$<TARGET_FILE_NAME:${C_SERVED_BY}>")  # programs live in bin/ beside lib/
    deskclient_bus_service(${C_SERVED_BY} ${name} ${PROJECT_BINARY_DIR}/share/dbus-1/services)
  endif()
  set_property(GLOBAL APPEND PROPERTY DESKCLIENT_COMPONENTS "${entry}")
endfunction()

# deskclient_bus_service(<program target> <LibraryName> <folder>): writes the D-Bus .service file
# that lets the session bus start the program ("<program> --serve") for the library's bus name.
# A session bus finds it where XDG_DATA_DIRS names the folder's grandparent (share/).
function(deskclient_bus_service program name folder)
  set(bus_name "com.quorvane.DeskClient.${name}")
  set_property(GLOBAL APPEND PROPERTY DESKCLIENT_BUS_SERVICES "${bus_name}=${program}")  # installed by Sdk.cmake
  file(GENERATE OUTPUT ${folder}/${bus_name}.service
       CONTENT "[D-BUS Service]\nName=${bus_name}\nExec=$<TARGET_FILE:${program}> --serve\n")
endfunction()

function(deskclient_write_registry_file)
  get_property(entries GLOBAL PROPERTY DESKCLIENT_COMPONENTS)
  list(JOIN entries "\n" lines)
  file(GENERATE OUTPUT ${PROJECT_BINARY_DIR}/lib/components.tsv
       CONTENT "# library\tshared object (written by the build)\n${lines}\n")
endfunction()

# deskclient_test(<name> LABEL <label> SOURCES ... LIBS ... [SESSION_BUS <share dir>...] [HEADLESS]):
# one GoogleTest program whose tests CTest lists one by one. SESSION_BUS: each run gets a session
# bus of its own that starts the servers whose .service files lie under the share dirs; HEADLESS:
# that bus and its servers see no display. BROWSER: the tests show QtWebEngine; under the sanitizers
# they (and the viewers they start) accept what its Chromium does that ASan and LSan report:
# deleting through a base of another size (only switched off process-wide by ASan) and the
# allocations of the browser's libraries left at exit (tests/sanitizers/lsan.supp names them).
function(deskclient_test name)
  cmake_parse_arguments(T "HEADLESS;BROWSER" "LABEL" "SOURCES;LIBS;SESSION_BUS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  if(T_SESSION_BUS)
    list(JOIN T_SESSION_BUS ":" share_dirs)
    set(wrapper "${PROJECT_SOURCE_DIR}/scripts/with-session-bus")
    if(T_HEADLESS)
      list(APPEND wrapper "--headless")
    endif()
    set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR "${wrapper};${share_dirs}")
  endif()
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  set(environment "")
  if(T_BROWSER)
    # One value per property: the discovered tests take no lists.
    set(environment ENVIRONMENT_MODIFICATION "ASAN_OPTIONS=string_append::new_delete_type_mismatch=0"
        ENVIRONMENT "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/sanitizers/lsan.supp")
  endif()
  gtest_discover_tests(${name} PROPERTIES LABELS ${T_LABEL} ${environment} DISCOVERY_MODE PRE_TEST)
endfunction()
