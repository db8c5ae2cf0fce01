# 32-bit Windows, the program's first platform. 32-bit wine does not start on these machines, so
# its programs are built and checked as files, not run.
set(CMAKE_SYSTEM_PROCESSOR x86)
set(VREL_TRIPLE i686-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/windows-mingw.cmake)
