# The SDK a host developer installs: `cmake --install build/<preset> --prefix P` puts the libraries,
# the programs, the public headers under P/include/deskclient, the registry file beside the
# libraries, the exported CMake package DeskClient and the pkg-config files into P. Every path
# inside the installation is relative (RPATHs, registry file, package files), so P may be moved.
#
# Sections: symbol export, the SDK's libraries, installation.

include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(DESKCLIENT_INCLUDE_ROOT ${CMAKE_INSTALL_INCLUDEDIR}/deskclient)
set(DESKCLIENT_PACKAGE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/DeskClient)

# --- Symbol export -------------------------------------------------------------------------------
# A library exports its own namespaces and the type information, vtables and thunks every object
# needs across libraries (dynamic_cast of a face, exceptions); everything else, above all the
# template instantiations and the private copy of the client-common module, stays inside.
function(deskclient_public_api target)
  set(script ${PROJECT_BINARY_DIR}/exports/${target}.map)
  set(patterns "")
  foreach(namespace IN LISTS ARGN)
    string(APPEND patterns "${namespace}::*; ")
  endforeach()
  file(WRITE ${script}.in
       "{\n  global:\n    extern \"C++\" { ${patterns} };\n    _ZTI*; _ZTS*; _ZTV*; _ZTT*; _ZTh*; _ZTv*; _ZTc*;\n  local: *;\n};\n")
  configure_file(${script}.in ${script} COPYONLY)
  set_property(TARGET ${target} APPEND PROPERTY LINK_OPTIONS "LINKER:--version-script=${script}")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${script})
endfunction()

# --- The SDK's libraries -------------------------------------------------------------------------
set_property(GLOBAL PROPERTY DESKCLIENT_SDK_TARGETS "")

# deskclient_sdk_library(<target> <ExportName> HEADERS <source folder> <folder under include/deskclient>
#                        [ROOT <extra include root under include/deskclient>] [NAMESPACES ...])
function(deskclient_sdk_library target export_name)
  cmake_parse_arguments(L "" "ROOT" "HEADERS;NAMESPACES;EXCLUDE" ${ARGN})
  if(NOT TARGET ${target})
    return()
  endif()
  set_property(GLOBAL APPEND PROPERTY DESKCLIENT_SDK_TARGETS ${target})
  set_target_properties(${target} PROPERTIES EXPORT_NAME ${export_name})
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "SHARED_LIBRARY")
    set_target_properties(${target} PROPERTIES VERSION ${PROJECT_VERSION} SOVERSION ${PROJECT_VERSION_MAJOR}
                          INSTALL_RPATH "$ORIGIN")
    deskclient_public_api(${target} ${L_NAMESPACES})
  endif()

  # The build tree's include folders are source folders; an installation has its own.
  get_target_property(dirs ${target} INTERFACE_INCLUDE_DIRECTORIES)
  set(wrapped "")
  foreach(dir IN LISTS dirs)
    list(APPEND wrapped "$<BUILD_INTERFACE:${dir}>")
  endforeach()
  list(APPEND wrapped "$<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>" "$<INSTALL_INTERFACE:${DESKCLIENT_INCLUDE_ROOT}>")
  if(L_ROOT)
    list(APPEND wrapped "$<INSTALL_INTERFACE:${DESKCLIENT_INCLUDE_ROOT}/${L_ROOT}>")
  endif()
  set_target_properties(${target} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${wrapped}")

  if(L_HEADERS)
    deskclient_sdk_headers(${L_HEADERS} EXCLUDE ${L_EXCLUDE})
  endif()
endfunction()

# deskclient_sdk_headers(<source folder> <folder under include/deskclient> [EXCLUDE <subfolder>...])
function(deskclient_sdk_headers from into)
  cmake_parse_arguments(H "" "" "EXCLUDE" ${ARGN})
  set(excluded "")
  foreach(folder IN LISTS H_EXCLUDE)
    list(APPEND excluded PATTERN ${folder} EXCLUDE)
  endforeach()
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/${from}/ DESTINATION ${DESKCLIENT_INCLUDE_ROOT}/${into}
          COMPONENT sdk FILES_MATCHING PATTERN "*.h" ${excluded})
endfunction()

# deskclient_pkgconfig(<file name> <library> <description> [REQUIRES ...] [ROOT <include root>]):
# a pkg-config file whose prefix is found from the file's own place.
function(deskclient_pkgconfig name library description)
  cmake_parse_arguments(P "" "ROOT" "REQUIRES" ${ARGN})
  set(cflags "-I\${includedir} -I\${includedir}/deskclient")
  if(P_ROOT)
    string(APPEND cflags " -I\${includedir}/deskclient/${P_ROOT}")
  endif()
  list(JOIN P_REQUIRES " " requires)
  file(RELATIVE_PATH up ${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_LIBDIR}/pkgconfig ${CMAKE_INSTALL_PREFIX})
  string(REGEX REPLACE "/$" "" up "${up}")
  file(WRITE ${PROJECT_BINARY_DIR}/pkgconfig/${name}.pc
"prefix=\${pcfiledir}/${up}
libdir=\${prefix}/${CMAKE_INSTALL_LIBDIR}
includedir=\${prefix}/${CMAKE_INSTALL_INCLUDEDIR}

Name: ${name}
Description: ${description}
Version: ${PROJECT_VERSION}
Requires: ${requires}
Cflags: ${cflags}
Libs: -L\${libdir} -Wl,-rpath,\${libdir} -l${library}
")
  install(FILES ${PROJECT_BINARY_DIR}/pkgconfig/${name}.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig COMPONENT sdk)
endfunction()

# --- Installation --------------------------------------------------------------------------------
function(deskclient_install_sdk)
  #                     target        export name    headers from                       into         root / exported namespaces
  deskclient_sdk_library(deskcom      Com            HEADERS client/platform/com        com          NAMESPACES com)
  deskclient_sdk_library(deskcontrols Controls       HEADERS client/platform/controls   controls     NAMESPACES controls)
  deskclient_sdk_library(deskqt       Qt             HEADERS client/platform/qt         qt           NAMESPACES qtfront)
  deskclient_sdk_library(oxinterfaces Interfaces     HEADERS client/shared/interfaces   interfaces)
  # The change batcher hosts make (CEventHandler) is a template over the client-common module,
  # so the two components that instantiate it export their copy of the module with it.
  deskclient_sdk_headers(client/shared/EventBatch EventBatch)
  deskclient_sdk_headers(client/shared/OxCliCmn OxCliCmn)
  deskclient_sdk_library(Panelkit     Panelkit       HEADERS client/Widgets             Panelkit     ROOT Panelkit
                         NAMESPACES Panelkit EventBatch OxCliCmn)
  deskclient_sdk_library(Markupdesk   Markupdesk     HEADERS client/Markupdesk          Markupdesk   NAMESPACES Markupdesk)
  deskclient_sdk_library(Formwork     Formwork       HEADERS client/Common/Formwork     Formwork     NAMESPACES Formwork)
  deskclient_sdk_library(Mishap       Mishap         HEADERS client/Mishap              Mishap       NAMESPACES Mishap)
  deskclient_sdk_library(Pageview     Pageview       HEADERS client/Common/Pageview     Pageview     ROOT Pageview NAMESPACES Pageview EventBatch OxCliCmn
                         EXCLUDE program help)
  deskclient_sdk_library(deskhostkit  HostKit        HEADERS client/hostkit             hostkit      ROOT Panelkit NAMESPACES hostkit)
  deskclient_sdk_library(oxsqlite     Sqlite         HEADERS outside/sqlite             sqlite)
  deskclient_sdk_library(oxserver     ContentServer  HEADERS outside/server             server       NAMESPACES outside ox)
  deskclient_sdk_library(oxhostframe  HostFrame      HEADERS outside/hostframe          hostframe    NAMESPACES outside ox)
  deskclient_sdk_library(oxclidlg     ErrorDialog    HEADERS outside/commondlg          commondlg    NAMESPACES outside ox)
  deskclient_sdk_library(oxcontrols   Galleries      HEADERS outside/galleries          galleries    NAMESPACES outside ox)

  get_property(targets GLOBAL PROPERTY DESKCLIENT_SDK_TARGETS)
  install(TARGETS ${targets} EXPORT DeskClientTargets COMPONENT sdk
          LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR})
  set(programs comreg deskhost pageview)
  set_target_properties(${programs} PROPERTIES INSTALL_RPATH "$ORIGIN/../${CMAKE_INSTALL_LIBDIR}")
  install(TARGETS ${programs} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT sdk)
  install(FILES ${PROJECT_BINARY_DIR}/lib/components.tsv DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT sdk)
  # The transport the registry loads by name for classes served by a program (no host links it).
  set_target_properties(deskremote PROPERTIES INSTALL_RPATH "$ORIGIN")
  install(TARGETS deskremote LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT sdk)
  # The session bus needs an absolute Exec path, so each .service file is written for the prefix
  # installed into; deskclient-relocate rewrites them when the installation has moved.
  install(PROGRAMS ${PROJECT_SOURCE_DIR}/cmake/sdk/deskclient-relocate DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT sdk)
  get_property(services GLOBAL PROPERTY DESKCLIENT_BUS_SERVICES)
  foreach(service IN LISTS services)
    string(REPLACE "=" ";" service "${service}")
    list(GET service 0 bus_name)
    list(GET service 1 program)
    if(NOT program IN_LIST programs)
      continue()  # a test's server, not installed
    endif()
    install(CODE "file(WRITE \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/dbus-1/services/${bus_name}.service\"
  \"[D-BUS Service]\\nName=${bus_name}\\nExec=\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/$<TARGET_FILE_NAME:${program}> --serve\\n\")"
            COMPONENT sdk)
  endforeach()
  # The viewer opens its help book beside the program.
  install(FILES ${PROJECT_SOURCE_DIR}/client/Common/Pageview/help/deskhelp.chm DESTINATION ${CMAKE_INSTALL_BINDIR}
          COMPONENT sdk)
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/samples/ DESTINATION ${CMAKE_INSTALL_DATADIR}/deskclient/samples
          COMPONENT sdk)

  install(EXPORT DeskClientTargets NAMESPACE DeskClient:: DESTINATION ${DESKCLIENT_PACKAGE_DIR} COMPONENT sdk)
  if(TARGET deskqt)
    set(DESKCLIENT_WITH_QT ON)
  else()
    set(DESKCLIENT_WITH_QT OFF)
  endif()
  configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/sdk/DeskClientConfig.cmake.in
                                ${PROJECT_BINARY_DIR}/sdk/DeskClientConfig.cmake INSTALL_DESTINATION ${DESKCLIENT_PACKAGE_DIR}
                                PATH_VARS CMAKE_INSTALL_LIBDIR CMAKE_INSTALL_DATADIR)
  write_basic_package_version_file(${PROJECT_BINARY_DIR}/sdk/DeskClientConfigVersion.cmake COMPATIBILITY SameMinorVersion)
  install(FILES ${PROJECT_BINARY_DIR}/sdk/DeskClientConfig.cmake ${PROJECT_BINARY_DIR}/sdk/DeskClientConfigVersion.cmake
          DESTINATION ${DESKCLIENT_PACKAGE_DIR} COMPONENT sdk)

  deskclient_pkgconfig(deskclient-com deskcom "DeskClient object model")
  deskclient_pkgconfig(deskclient-controls deskcontrols "DeskClient control models" REQUIRES deskclient-com)
  deskclient_pkgconfig(deskclient-panelkit Panelkit "DeskClient Panelkit widgets" REQUIRES deskclient-controls ROOT Panelkit)
  deskclient_pkgconfig(deskclient-markupdesk Markupdesk "DeskClient HTML editor dialogs" REQUIRES deskclient-controls)
  deskclient_pkgconfig(deskclient-formwork Formwork "DeskClient dialog hosts and UI state" REQUIRES deskclient-controls)
  deskclient_pkgconfig(deskclient-mishap Mishap "DeskClient message boxes" REQUIRES deskclient-com)
  deskclient_pkgconfig(deskclient-pageview Pageview "DeskClient report viewer" REQUIRES deskclient-controls ROOT Pageview)
  deskclient_pkgconfig(deskclient-hostkit deskhostkit "DeskClient host kit: a display object, wired widgets" REQUIRES deskclient-controls
                       ROOT Panelkit)
  deskclient_pkgconfig(deskclient-server oxserver "DeskClient content server substitute" REQUIRES deskclient-controls)
  deskclient_pkgconfig(deskclient-hostframe oxhostframe "DeskClient host frame substitute" REQUIRES deskclient-controls)
endfunction()
