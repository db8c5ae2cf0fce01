# WebAssembly with Debian's emscripten (em++ 3.1.6). Programs run under node; the project's
# CMakeLists.txt builds every object with WebAssembly's own exceptions (-fwasm-exceptions), as
# the page's core is.
#
# Set before the platform file, which otherwise picks a node flag that node 20 rejects. The fetch
# flag: emscripten's loader reads the .wasm from disk only when node has no fetch of its own.
set(CMAKE_CROSSCOMPILING_EMULATOR "/usr/bin/node;--no-experimental-fetch")
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)

# The tests' fixtures may outgrow the default 16 MiB heap.
set(CMAKE_EXE_LINKER_FLAGS_INIT -sALLOW_MEMORY_GROWTH=1)
# Optimised links run emscripten's JavaScript optimiser, which needs acorn: Debian ships it as
# node-acorn, outside node's default search path.
set(CMAKE_CXX_LINKER_LAUNCHER env NODE_PATH=/usr/share/nodejs)
