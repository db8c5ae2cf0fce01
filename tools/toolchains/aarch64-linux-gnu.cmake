# 64-bit ARM Linux.
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(VREL_TRIPLE aarch64-linux-gnu)
set(VREL_MULTIARCH aarch64-linux-gnu)
set(VREL_QEMU qemu-aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
