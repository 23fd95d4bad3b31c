# CPack pre-build script: finishes the staging tree the way Debian ships files.
# `cmake --install` stays as it is, with plain manual pages and full binaries.
set(prefix ${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX})

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "failed: ${ARGN}")
  endif()
endfunction()

# Folders 0755 whatever the umask of the one who packages; install() sets the
# files' modes itself.
file(CHMOD_RECURSE ${prefix} DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
     GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# Stripped, and without the compiler's .comment and .note sections.
file(GLOB programs ${prefix}/bin/*)
foreach(program ${programs})
  run(${CPACK_SUITE_STRIP} --remove-section=.comment --remove-section=.note ${program})
endforeach()

# Manual pages and the changelog gzipped; -n leaves name and time out of the
# header, so the same files give the same bytes.
file(GLOB pages ${prefix}/share/man/man*/*.[1-9])
foreach(file ${pages} ${prefix}/share/doc/${CPACK_PACKAGE_NAME}/changelog)
  run(gzip -9nf ${file})
endforeach()
