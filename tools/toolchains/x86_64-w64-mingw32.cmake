# 64-bit Windows; its programs run here under wine64.
set(CMAKE_SYSTEM_PROCESSOR AMD64)
set(VREL_TRIPLE x86_64-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/windows-mingw.cmake)
# CTest lists and runs the tests through wine64, in the prefix that tools/lib/windows-tests makes.
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../lib/wine-run)
