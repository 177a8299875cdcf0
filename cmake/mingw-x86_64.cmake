# Cross build of the Windows programs with MinGW-w64 for x86-64 (64-bit Windows).
set(zuvo_mingw_processor x86_64)
set(zuvo_mingw_triple x86_64-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-toolchain.cmake)
# Debian's `wine` is the 32-bit loader: given a 64-bit program it starts a 32-bit process that
# waits for the 64-bit one the whole time. Where 32-bit code runs only through an emulator, that
# costs seconds a test, so this tree's programs go to the 64-bit loader directly (Debian keeps it
# off PATH).
find_program(ZUVO_WINE64_LOADER NAMES wine64 PATHS /usr/lib/wine /usr/lib64/wine)
if(ZUVO_WINE64_LOADER)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${ZUVO_WINE64_LOADER})
endif()
