# 32-bit x86 Linux. These machines cannot run 32-bit x86 programs natively, so even here the tests
# run under the emulator.
set(CMAKE_SYSTEM_PROCESSOR i686)
set(VREL_TRIPLE i686-linux-gnu)
set(VREL_MULTIARCH i386-linux-gnu)
set(VREL_QEMU qemu-i386)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
