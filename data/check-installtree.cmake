# Installs the build into a scratch prefix, checks that every file a desktop
# looks for is in its place and lets appstreamcli validate the tree as a whole.
file(REMOVE_RECURSE ${TREE})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${TREE}
                OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)

foreach(path
        ${BINDIR}/tessomat
        ${DATADIR}/applications/org.tessomat.Tessomat.desktop
        ${DATADIR}/icons/hicolor/scalable/apps/tessomat.svg
        ${DATADIR}/metainfo/org.tessomat.Tessomat.metainfo.xml)
    if(NOT EXISTS ${TREE}/${path})
        message(FATAL_ERROR "not installed: ${path}")
    endif()
endforeach()

execute_process(COMMAND ${APPSTREAMCLI} validate-tree --no-net ${TREE}
                COMMAND_ERROR_IS_FATAL ANY)
