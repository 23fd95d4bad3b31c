# The suite as one Debian package, made by `cpack` in a build tree (./dev package):
# the six programs, their manual pages, and the README, copyright and changelog
# under share/doc/document-suite. The changelog's newest entry names the version
# and the maintainer below; the package check holds the three together.
set(SUITE_PACKAGE_NAME document-suite)

install(FILES ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/packaging/copyright
              ${PROJECT_SOURCE_DIR}/packaging/changelog
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/${SUITE_PACKAGE_NAME})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${SUITE_PACKAGE_NAME})
set(CPACK_PACKAGE_VERSION ${SUITE_VERSION})
set(CPACK_PACKAGE_VENDOR "The document suite developers")
set(CPACK_PACKAGE_CONTACT "The document suite developers <developers@document-suite.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "utilities for writing and laying out documents")
# Lines that start with a space are shown as they stand, the list among them.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
       "Six small, independent command-line and terminal utilities for people who"
       "write and lay out documents:"
       " stylar    full-screen writing-style evaluator"
       " texfill   greeked (placeholder) text generator"
       " fontconv  PostScript Type 1 font converter: AFM to PFM, Macintosh"
       "           outline to PFB or hexadecimal ASCII"
       " calendar  month calendars as tagged text"
       " velta     header, footer and footnote transfer between chapter files"
       " facelist  typeface specimen from a width table"
       "Each has a manual page, and the README gives an example of each.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION text)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Debian's calendar package has /usr/bin/calendar and calendar.1: the package
# installs ours as tagcalendar, so that both can be there; the build tree and
# `cmake --install` keep the name calendar.
set(CPACK_SUITE_RENAMED calendar=tagcalendar)
# Renaming, stripping, compressing and folder modes are set in the staging
# tree, for the package alone.
set(CPACK_SUITE_STRIP ${CMAKE_STRIP})
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/packaging/finish_staging.cmake)
include(CPack)
