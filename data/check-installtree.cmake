# Installs the build into a scratch prefix, checks that every file a desktop
# looks for is in its place and lets appstreamcli validate the tree as a whole.
file(REMOVE_RECURSE ${TREE})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${TREE}
                OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)

foreach(path
        ${BINDIR}/tessomat
        ${DATADIR}/applications/org.tessomat.Tessomat.desktop
        ${DATADIR}/icons/hicolor/scalable/apps/tessomat.svg
        ${DATADIR}/metainfo/org.tessomat.Tessomat.metainfo.xml
        ${DATADIR}/mime/packages/org.tessomat.Tessomat.xml
        ${DATADIR}/doc/tessomat/copyright)
    if(NOT EXISTS ${TREE}/${path})
        message(FATAL_ERROR "not installed: ${path}")
    endif()
endforeach()

execute_process(COMMAND ${APPSTREAMCLI} validate-tree --no-net ${TREE}
                COMMAND_ERROR_IS_FATAL ANY)

# The lesson type as a desktop sees it: by name and by the first line.
if(UPDATE_MIME_DATABASE)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env XDG_DATA_DIRS=${TREE}/${DATADIR}
                            ${UPDATE_MIME_DATABASE} ${TREE}/${DATADIR}/mime
                    ERROR_VARIABLE warnings COMMAND_ERROR_IS_FATAL ANY)
    if(warnings)
        message(FATAL_ERROR "update-mime-database: ${warnings}")
    endif()
    file(READ ${TREE}/${DATADIR}/mime/globs2 globs)
    file(STRINGS ${TREE}/${DATADIR}/mime/magic magic REGEX "Tessomat-Stunde")
    if(NOT globs MATCHES "application/x-tessomat:\\*\\.tessomat" OR NOT magic)
        message(FATAL_ERROR "the lesson type is not known by name and first line")
    endif()
endif()
