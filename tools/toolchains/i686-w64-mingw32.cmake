# 32-bit Windows, the program's first platform. Its programs run under wine's 32-bit loader, which
# this machine starts under QEMU (tools/cross windows-i686 arranges it), through the same runner.
set(CMAKE_SYSTEM_PROCESSOR x86)
set(VREL_TRIPLE i686-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/windows-mingw.cmake)
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../lib/wine-run)
