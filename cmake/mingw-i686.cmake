# Cross build of the Windows programs with MinGW-w64 for 32-bit x86.
set(zuvo_mingw_processor i686)
set(zuvo_mingw_triple i686-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-toolchain.cmake)
