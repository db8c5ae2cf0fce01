# Windows builds with Debian's mingw-w64 cross compilers, the -posix variants (the -win32 ones
# lack the standard thread support that GoogleTest needs). Included by the file of each target
# after it has set VREL_TRIPLE. Linked statically, so the programs need only the system's DLLs.
set(CMAKE_SYSTEM_NAME Windows)

set(CMAKE_C_COMPILER ${VREL_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${VREL_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${VREL_TRIPLE}-windres)
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

set(CMAKE_FIND_ROOT_PATH /usr/${VREL_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
