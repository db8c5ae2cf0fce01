# 32-bit ARM Linux with hardware floating point (armhf), as on many small boards.
set(CMAKE_SYSTEM_PROCESSOR armv7l)
set(VREL_TRIPLE arm-linux-gnueabihf)
set(VREL_MULTIARCH arm-linux-gnueabihf)
set(VREL_QEMU qemu-arm)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
