// A Windows program that ends at once: what starting any program costs under
// Wine, for the viewer benchmark to set beside the viewer's start-up.
#include <windows.h>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    return 0;
}
