# cmake -DBUILD_DIR=... -DWORK=... -DDEB_NAME=... -DVERSION=... -DDOC_DIR=... -DDPKG_DEB=...
#       -DLINTIAN=... -DLICENSE=... -P check_deb.cmake
# Builds the .deb with CPack, checks its control fields, unpacks it into a scratch root (the
# system's own package database is never touched) and compares its files with those that
# `cmake --install` puts, then has lintian judge it.
cmake_policy(VERSION 3.25)
file(REMOVE_RECURSE ${WORK})

function(run)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "failed (${rc}): ${ARGN}\n${out}")
    endif()
    set(out "${out}" PARENT_SCOPE)
endfunction()

run(cpack -G DEB -B ${WORK}/out --config ${BUILD_DIR}/CPackConfig.cmake)
file(GLOB debs ${WORK}/out/*.deb)
list(LENGTH debs count)
if(NOT count EQUAL 1)
    message(FATAL_ERROR "expected one .deb in ${WORK}/out, found: ${debs}")
endif()

function(field name expected_part)
    execute_process(COMMAND ${DPKG_DEB} --field ${debs} ${name} OUTPUT_VARIABLE value
        OUTPUT_STRIP_TRAILING_WHITESPACE)
    string(FIND "${value}" "${expected_part}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "the package's ${name} is '${value}', without '${expected_part}'")
    endif()
endfunction()
field(Package ${DEB_NAME})
field(Version ${VERSION})
field(Architecture amd64)
# Computed from the binary: the Qt libraries it links, at the versions it was built against.
field(Depends "libqt6widgets6 (>=")
field(Depends "libc6 (>=")
foreach(recommended fonts-crosextra-carlito fonts-dancingscript qt6-translations-l10n qt6-wayland)
    field(Recommends ${recommended})
endforeach()
field(Description "spell damage calculator")
field(Description "Calculateur des dégâts des sorts")

# The files of the package and of a plain install, as lists of paths under their roots.
function(files_under root out_var)
    file(GLOB_RECURSE paths LIST_DIRECTORIES false RELATIVE ${root} ${root}/*)
    list(SORT paths)
    set(${out_var} "${paths}" PARENT_SCOPE)
endfunction()
run(${DPKG_DEB} -x ${debs} ${WORK}/root)
run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${WORK}/plain/usr)
files_under(${WORK}/root packaged)
files_under(${WORK}/plain installed)
if(NOT packaged STREQUAL installed)
    message(FATAL_ERROR "the package holds\n  ${packaged}\nbut cmake --install puts\n  ${installed}")
endif()
foreach(path usr/bin/Thaumix usr/share/applications/io.github.vrelthaumix.Thaumix.desktop
        usr/share/metainfo/io.github.vrelthaumix.Thaumix.metainfo.xml
        usr/share/icons/hicolor/48x48/apps/io.github.vrelthaumix.Thaumix.png
        usr/share/icons/hicolor/scalable/apps/io.github.vrelthaumix.Thaumix.svg
        usr/${DOC_DIR}/copyright usr/${DOC_DIR}/changelog.Debian.gz)
    if(NOT path IN_LIST packaged)
        message(FATAL_ERROR "the package lacks ${path}")
    endif()
endforeach()
file(READ ${LICENSE} license)
file(READ ${WORK}/root/usr/${DOC_DIR}/copyright copyright)
if(NOT license STREQUAL copyright)
    message(FATAL_ERROR "${DOC_DIR}/copyright is not the LICENSE file")
endif()

# Every library the unpacked program needs is found on this system.
run(ldd ${WORK}/root/usr/bin/Thaumix)
if(out MATCHES "not found")
    message(FATAL_ERROR "the packaged program misses libraries:\n${out}")
endif()

execute_process(COMMAND ${LINTIAN} --fail-on error --tag-display-limit 0 ${debs}
    RESULT_VARIABLE rc OUTPUT_VARIABLE report ERROR_VARIABLE report)
message(STATUS "lintian:\n${report}")
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "lintian reports errors on ${debs} (${rc})")
endif()
message(STATUS "${debs}: ${DEB_NAME} ${VERSION}, the files of cmake --install, no lintian error")
