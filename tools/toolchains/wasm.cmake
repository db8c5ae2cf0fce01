# WebAssembly with Debian's emscripten (em++ 3.1.6). Programs run under node, as the browser runs
# the page's core: C++ exceptions are WebAssembly's own (-fwasm-exceptions), which needs no
# JavaScript glue to throw and catch, and which every current browser and node 20 have.
#
# Set before the platform file, which otherwise picks a node flag that node 20 rejects. The fetch
# flag: emscripten's loader reads the .wasm from disk only when node has no fetch of its own.
set(CMAKE_CROSSCOMPILING_EMULATOR "/usr/bin/node;--no-experimental-fetch")
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)

set(CMAKE_CXX_FLAGS_INIT -fwasm-exceptions)
# The tests' fixtures outgrow the default 16 MiB heap.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fwasm-exceptions -sALLOW_MEMORY_GROWTH=1")
# Optimised links run emscripten's JavaScript optimiser, which needs acorn: Debian ships it as
# node-acorn, outside node's default search path.
set(CMAKE_CXX_LINKER_LAUNCHER env NODE_PATH=/usr/share/nodejs)
