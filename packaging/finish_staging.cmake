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

# Programs whose name Debian already gives to a program of another package
# are installed under a name of the package's own (CPACK_SUITE_RENAMED holds
# OLD=NEW pairs), with their manual pages and bash completions: the page's
# header and NAME line take the new name, so that man and whatis find it
# under that name.
foreach(pair ${CPACK_SUITE_RENAMED})
  string(REPLACE "=" ";" names ${pair})
  list(GET names 0 old)
  list(GET names 1 new)
  file(RENAME ${prefix}/bin/${old} ${prefix}/bin/${new})
  set(page ${prefix}/share/man/man1/${old}.1)
  file(READ ${page} text)
  string(TOUPPER ${old} old_title)
  string(TOUPPER ${new} new_title)
  string(REGEX REPLACE "(^|\n)\\.TH ${old_title} " "\\1.TH ${new_title} " renamed "${text}")
  string(REPLACE "\n.SH NAME\n${old} \\-" "\n.SH NAME\n${new} \\-" renamed "${renamed}")
  string(REGEX MATCH "(^|\n)\\.TH ${new_title} " header "${renamed}")
  string(FIND "${renamed}" "\n.SH NAME\n${new} \\-" name_at)
  if(NOT header OR name_at EQUAL -1)
    message(FATAL_ERROR "${old}.1: no header \".TH ${old_title}\" or no NAME line \"${old} \\-\" to rename")
  endif()
  file(WRITE ${prefix}/share/man/man1/${new}.1 "${renamed}")
  file(CHMOD ${prefix}/share/man/man1/${new}.1 PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ
       WORLD_READ)
  file(REMOVE ${page})
  # Its bash completion goes by the new name, and completes that name only:
  # the other package's program keeps its own.
  set(completions ${prefix}/share/bash-completion/completions)
  file(READ ${completions}/${old} script)
  string(REPLACE "\ncomplete -F _docsuite_${old} ${old}\n" "\ncomplete -F _docsuite_${old} ${new}\n"
                 renamed "${script}")
  if(renamed STREQUAL script)
    message(FATAL_ERROR "completions/${old}: no line \"complete -F _docsuite_${old} ${old}\" to rename")
  endif()
  file(WRITE ${completions}/${new} "${renamed}")
  file(CHMOD ${completions}/${new} PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
  file(REMOVE ${completions}/${old})
endforeach()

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
