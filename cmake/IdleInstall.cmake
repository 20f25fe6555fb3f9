# The install layout: the usual GNU folders below the prefix, the game's content in
# share/idle-asteroids, the desktop files under their application id.
include(GNUInstallDirs)

set(IDLE_PACKAGE_NAME idle-asteroids)
set(IDLE_APP_ID org.idleasteroids.IdleAsteroids) # desktop entry, metainfo and icon names
set(IDLE_INSTALL_CONTENT_DIR ${CMAKE_INSTALL_DATADIR}/${IDLE_PACKAGE_NAME})
# Programs look for the content from their own folder, so that an install works at any prefix, with
# DESTDIR and after it is moved.
file(RELATIVE_PATH IDLE_CONTENT_FROM_BINDIR ${CMAKE_INSTALL_FULL_BINDIR}
     ${CMAKE_INSTALL_FULL_DATADIR}/${IDLE_PACKAGE_NAME})

# idle_install_program(<target>): an executable of the package, installed into bin/. It gets the
# project version (IDLE_VERSION) and the way from its folder to the content (IDLE_CONTENT_FROM_BINDIR);
# the build tree gets the same way, ending in the source tree's content folder, so the program
# runs there as it runs installed.
function(idle_install_program target)
    install(TARGETS ${target} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    target_compile_definitions(${target} PRIVATE IDLE_VERSION="${PROJECT_VERSION}"
                                                 IDLE_CONTENT_FROM_BINDIR="${IDLE_CONTENT_FROM_BINDIR}")
    cmake_path(APPEND CMAKE_CURRENT_BINARY_DIR ${IDLE_CONTENT_FROM_BINDIR} OUTPUT_VARIABLE mirror)
    cmake_path(NORMAL_PATH mirror)
    cmake_path(GET mirror PARENT_PATH parent)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/content ${mirror} SYMBOLIC)
endfunction()
