# What the MinGW-w64 cross builds share; mingw-i686.cmake and mingw-x86_64.cmake
# set zuvo_mingw_processor and zuvo_mingw_triple and include this.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR ${zuvo_mingw_processor})
# The posix thread model: the default win32 one has no std::mutex, which GoogleTest needs. With
# -static the thread library is linked in, so the programs still need no MinGW DLLs.
set(CMAKE_C_COMPILER ${zuvo_mingw_triple}-gcc-posix)
set(CMAKE_CXX_COMPILER ${zuvo_mingw_triple}-g++-posix)
set(CMAKE_RC_COMPILER ${zuvo_mingw_triple}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${zuvo_mingw_triple})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
# Tests of these trees run under Wine; the test script supplies the prefix and display.
set(CMAKE_CROSSCOMPILING_EMULATOR wine)
