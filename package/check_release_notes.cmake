# cmake -DVERSION=... -DDEB_VERSION=... -DCHANGELOG=... -DMETAINFO=... -DDPKG_PARSECHANGELOG=...
#       -P check_release_notes.cmake
# The release notes are written by hand: the Debian changelog's newest entry must be the package's
# version (VERSION, from project(VERSION), and its Debian release), and the AppStream metainfo's
# newest release must be VERSION, released the same day.
cmake_policy(VERSION 3.25)

function(changelog_field name out_var)
    execute_process(COMMAND ${DPKG_PARSECHANGELOG} -l ${CHANGELOG} -S ${name}
        RESULT_VARIABLE rc OUTPUT_VARIABLE value ERROR_VARIABLE error
        OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "${CHANGELOG} cannot be read (${rc}): ${error}")
    endif()
    set(${out_var} "${value}" PARENT_SCOPE)
endfunction()

changelog_field(Version changelog_version)
if(NOT changelog_version STREQUAL DEB_VERSION)
    message(FATAL_ERROR "the changelog's newest entry is ${changelog_version}, "
        "but the package is ${DEB_VERSION}: add an entry to ${CHANGELOG}")
endif()
changelog_field(Timestamp changelog_timestamp)
execute_process(COMMAND date -u -d @${changelog_timestamp} +%Y-%m-%d
    RESULT_VARIABLE rc OUTPUT_VARIABLE changelog_day OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the changelog's date (${changelog_timestamp}) cannot be read")
endif()

# AppStream lists releases newest first.
file(READ ${METAINFO} metainfo)
if(NOT metainfo MATCHES "<release( [^>]*)>")
    message(FATAL_ERROR "${METAINFO} has no release")
endif()
set(release "${CMAKE_MATCH_1}")
if(NOT release MATCHES " version=\"([^\"]*)\"")
    message(FATAL_ERROR "the newest release of ${METAINFO} has no version")
endif()
set(release_version "${CMAKE_MATCH_1}")
if(NOT release MATCHES " date=\"([^\"]*)\"")
    message(FATAL_ERROR "the newest release of ${METAINFO} has no date")
endif()
set(release_day "${CMAKE_MATCH_1}")
if(NOT release_version STREQUAL VERSION)
    message(FATAL_ERROR "the newest release of ${METAINFO} is ${release_version}, "
        "but the program is ${VERSION}")
endif()
if(NOT release_day STREQUAL changelog_day)
    message(FATAL_ERROR "${METAINFO} dates ${VERSION} ${release_day}, "
        "the changelog ${changelog_day}")
endif()
message(STATUS "release notes: ${VERSION} (package ${DEB_VERSION}) of ${release_day}")
