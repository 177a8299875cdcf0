# Cross build of the Windows programs with MinGW-w64 for x86-64 (64-bit Windows).
set(zuvo_mingw_processor x86_64)
set(zuvo_mingw_triple x86_64-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-toolchain.cmake)
