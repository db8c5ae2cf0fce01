# Cross builds for Linux with Debian's cross toolchains (g++-TRIPLE). Included by the file of
# each target after it has set VREL_TRIPLE (the compilers' prefix), VREL_MULTIARCH (the folder
# of Debian's multiarch libraries, where packages such as libmpfr-dev:ARCH put theirs) and
# VREL_QEMU (the user-mode emulator that runs the tests).
set(CMAKE_SYSTEM_NAME Linux)

set(CMAKE_C_COMPILER ${VREL_TRIPLE}-gcc)
set(CMAKE_CXX_COMPILER ${VREL_TRIPLE}-g++)
set(CMAKE_LIBRARY_ARCHITECTURE ${VREL_MULTIARCH})
set(CMAKE_CROSSCOMPILING_EMULATOR "${VREL_QEMU};-L;/usr/${VREL_TRIPLE}")

# Libraries, headers and packages come from the toolchain's own root or from the target's
# multiarch folders of the host (the library architecture above keeps x86-64 ones out); programs
# (cmake, qemu) come from the host.
set(CMAKE_FIND_ROOT_PATH /usr/${VREL_TRIPLE} /)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
