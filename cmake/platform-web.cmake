# The web page's build (scripts/build-web): the form compiled to WebAssembly
# by emscripten, drawn by the page in web/; no Qt, no desktop.
set(BITCONV_WITH_QT OFF CACHE BOOL "" FORCE)
set(BITCONV_WITH_BENCH OFF CACHE BOOL "" FORCE)
set(BITCONV_WITH_WINDOW_TESTS OFF CACHE BOOL "" FORCE)
# WebAssembly's own exceptions, which every browser the page is for has:
# smaller and faster than emscripten's JavaScript ones. Every object uses
# the same kind.
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)
# The smallest module, which the page's first load waits for: optimised
# for size, and across the whole program when linked (a tenth smaller).
set(CMAKE_CXX_FLAGS_MINSIZEREL "-Oz -DNDEBUG")
add_compile_options(-flto)
add_link_options(-flto)
# The tests run under Node (cmake/run-in-node).
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/run-in-node CACHE FILEPATH "" FORCE)
