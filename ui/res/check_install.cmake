# cmake -DBUILD_DIR=... -DSTAGE=... -DAPP_ID=... -DDATADIR=... -DBINDIR=...
#       -DDESKTOP_FILE_VALIDATE=... -DAPPSTREAMCLI=... -P check_install.cmake
# Installs the build under STAGE/usr, then checks that every desktop file is where desktop
# environments look for it and that the installed tree validates as a whole.
file(REMOVE_RECURSE ${STAGE})
set(prefix ${STAGE}/usr)

execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix}
    OUTPUT_QUIET RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "cmake --install failed (${rc})")
endif()

set(expected
    ${BINDIR}/Thaumix
    ${DATADIR}/applications/${APP_ID}.desktop
    ${DATADIR}/metainfo/${APP_ID}.metainfo.xml
    ${DATADIR}/icons/hicolor/scalable/apps/${APP_ID}.svg)
foreach(size 16 32 48 256)
    list(APPEND expected ${DATADIR}/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
endforeach()
set(missing "")
foreach(path IN LISTS expected)
    if(NOT EXISTS ${prefix}/${path})
        list(APPEND missing ${path})
    endif()
endforeach()
if(missing)
    message(FATAL_ERROR "not installed under ${prefix}: ${missing}")
endif()

# The menu entry finds its icon by the name in Icon=.
file(STRINGS ${prefix}/${DATADIR}/applications/${APP_ID}.desktop icon REGEX "^Icon=")
string(REPLACE "Icon=" "" icon "${icon}")
if(NOT EXISTS ${prefix}/${DATADIR}/icons/hicolor/48x48/apps/${icon}.png)
    message(FATAL_ERROR "the desktop file names the icon '${icon}', which is not installed")
endif()

# validate-tree also checks that the metainfo's launchable and icon are found in the tree.
foreach(check
        "${DESKTOP_FILE_VALIDATE};${prefix}/${DATADIR}/applications/${APP_ID}.desktop"
        "${APPSTREAMCLI};validate-tree;--no-net;--explain;${STAGE}")
    execute_process(COMMAND ${check} RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "failed (${rc}): ${check}")
    endif()
endforeach()
message(STATUS "staged install under ${prefix} holds ${expected}")
