// What the window probe (window_probe.dll, loaded into the viewer's process)
// and the driver that loads it agree on. Menus and toolbar state of another
// process cannot be read from outside under Wine, so the probe reads the main
// window from inside and hands back plain "key=value" lines through a named
// shared memory block that the driver made.
//
// The probe gets into the viewer as a hook on the window's thread: under Wine
// on these machines WriteProcessMemory into another process fails (error 5),
// so a remote LoadLibraryA has no way to receive the DLL's name. The hook also
// runs the snapshot on the window's own thread, between two messages.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

namespace zuvo {

// The probe's hook routine (WH_CALLWNDPROC), exported under this undecorated
// name. Sending the main window kProbeMessage with the exchange token as
// wParam and a ProbeRequest as lParam makes it write its answer before the
// message reaches the window.
constexpr char kProbeHookExport[] = "zuvoProbeHook";
constexpr char kProbeMessage[] = "zuvo_window_probe_snapshot";
constexpr char kProbeDllName[] = "window_probe.dll";

// Input sent as a person types ends with this key, which the viewer leaves
// alone. The probe's message hook (WH_GETMESSAGE), exported under this
// name, sets the event probeInputEventName(thread) when the viewer's thread
// takes the key's release from its queue: everything typed before it has
// been handled by then, because a thread takes one message at a time.
constexpr char kProbeInputHookExport[] = "zuvoProbeInputHook";
constexpr unsigned kProbeInputEndKey = 0x87;  // F24

inline std::string probeInputEventName(unsigned long thread) {
    char name[64];
    std::snprintf(name, sizeof name, "zuvo_window_probe_input_%08lx", thread);
    return name;
}

constexpr uint32_t kProbeTextCapacity = 60000;

// What the probe is asked for.
enum ProbeRequest : uint32_t {
    kProbeSnapshot = 0,   // the main window as it shows (main_window_driver.h)
    kProbeResources = 1,  // what the process holds (process_resources.h)
    // Fills Wine's store of window DCs past what the viewer needs at once,
    // then answers as kProbeResources (window_probe.cpp says why).
    kProbeFillDcStore = 2,
};

// What the probe wrote into the block's result.
enum ProbeResult : uint32_t {
    kProbeOk = 0,
    kProbeTooLong = 1,           // the snapshot did not fit
    kProbeNotRun = 0xFFFFFFFFu,  // set by the driver: the probe never ran
};

// The shared block: the driver sets result to kProbeNotRun, the probe writes
// the rest.
struct ProbeExchange {
    uint32_t result;
    uint32_t length;  // bytes of text written
    char text[kProbeTextCapacity];
};

// The block's name for a token; both sides build it the same way.
inline std::string probeExchangeName(uint32_t token) {
    char name[64];
    std::snprintf(name, sizeof name, "zuvo_window_probe_%08lx", static_cast<unsigned long>(token));
    return name;
}

// Values stay on one line: backslash, carriage return and line feed escaped.
inline std::string escapeProbeValue(const std::string& value) {
    std::string out;
    for (char c : value) {
        if (c == '\\') {
            out += "\\\\";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\n') {
            out += "\\n";
        } else {
            out += c;
        }
    }
    return out;
}

inline std::string unescapeProbeValue(const std::string& value) {
    std::string out;
    for (size_t i = 0; i < value.size(); ++i) {
        char c = value[i];
        if (c == '\\' && i + 1 < value.size()) {
            char next = value[++i];
            out += next == 'r' ? '\r' : next == 'n' ? '\n' : next;
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace zuvo
