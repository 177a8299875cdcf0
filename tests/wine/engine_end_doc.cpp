// An application of the engine at its smallest: writes a one-page document
// into the file named on its command line and ends it with the options given;
// its exit code is zvEndDoc's answer (a negative status as a 32-bit value).
// Copied beside a zuvo32.dll that has no zuvo.exe beside it, it shows what
// the engine does when there is no viewer to start.
//
//   engine_end_doc.exe DOCUMENT OPTIONS
#include <cstdlib>

#include "engine/include/zuvo32.h"

int main(int argc, char** argv) {
    if (argc != 3) return 100;
    const ZvInt handle =
        zvStartDoc(0, "No viewer here", argv[1], ZV_INCH, 1, 0, 7, ZV_ZOOM_FIT_WINDOW);
    if (handle < 1) return handle;
    zvFont(handle, 0, 12, 0, "Arial");
    zvText(handle, 1, 1, 0, "A page nobody will see");
    return zvEndDoc(handle, static_cast<ZvInt>(std::atoi(argv[2])));
}
