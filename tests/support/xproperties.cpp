// SPDX-License-Identifier: GPL-3.0-or-later
// own
#include "xproperties.h"
#include "waitfor.h"

// std
#include <sstream>
#include <thread>

// POSIX, X11
#include <X11/Xatom.h>
#include <X11/Xlibint.h>

namespace xprop {

namespace {

// The raw bytes of a property and its format; Xlib hands 32-bit items back as longs.
struct Raw {
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned char* data = nullptr;
    Raw() = default;
    // Copying is barred because two copies would both free the one buffer that Xlib allocated.
    Raw(const Raw&) = delete;
    Raw& operator=(const Raw&) = delete;
    ~Raw() {
        if (data != nullptr) {
            XFree(data);
        }
    }
};

// Reads a whole property into raw, which then owns the buffer. False lets XInternAtom create an
// atom for a name the server has not met, so an unknown property simply reads as one that is not
// set.
bool fetch(Display* display, Window window, const char* property, Raw& raw) {
    unsigned long after = 0;
    const Atom name = XInternAtom(display, property, False);
    // The length counts 32-bit units, so 1L << 24 allows 64 MiB and one call is enough. A property
    // that is not set still returns Success, but with no data; hence the second test.
    return XGetWindowProperty(display, window, name, 0, 1L << 24, False, AnyPropertyType, &raw.type,
                              &raw.format, &raw.count, &after, &raw.data) == Success &&
           raw.data != nullptr;
}

} // namespace

std::vector<unsigned long> items(Display* display, Window window, const char* property) {
    Raw raw;
    if (!fetch(display, window, property, raw) || raw.format != 32) {
        return {};
    }
    // Stepping by unsigned long matters on 64-bit systems: four items fill 32 bytes there, not 16,
    // and a 32-bit pointer would read the halves of each item.
    const auto* values = reinterpret_cast<const unsigned long*>(raw.data);
    return {values, values + raw.count};
}

std::vector<std::string> atomNames(Display* display, Window window, const char* property) {
    std::vector<std::string> names;
    for (const unsigned long atom : items(display, window, property)) {
        // An atom the server cannot name is skipped, so the result can be shorter than the
        // property.
        char* name = XGetAtomName(display, atom);
        if (name != nullptr) {
            names.emplace_back(name);
            XFree(name);
        }
    }
    return names;
}

std::string text(Display* display, Window window, const char* property) {
    Raw raw;
    if (!fetch(display, window, property, raw) || raw.format != 8) {
        return {};
    }
    // For format 8 the count is in bytes; passing it on keeps the text whole even with a zero byte
    // inside.
    return {reinterpret_cast<const char*>(raw.data), raw.count};
}

std::vector<Window> managedWindows(Display* display) {
    const auto list = items(display, DefaultRootWindow(display), "_NET_CLIENT_LIST");
    return {list.begin(), list.end()};
}

Window managedWindow(Display* display, const std::string& caption) {
    for (const Window window : managedWindows(display)) {
        // A window without the property reads as an empty caption. Where several match, the first
        // in the list wins.
        if (text(display, window, "_NET_WM_NAME") == caption) {
            return window;
        }
    }
    return 0;
}

unsigned long resourceMask(Display* display) {
    // The server hands it over when the connection opens; Xlib keeps it to itself.
    return display->resource_mask;
}

bool windowManagerRunning(Display* display) {
    // The check window names itself as well: the manager has got as far as announcing itself.
    const auto check = items(display, DefaultRootWindow(display), "_NET_SUPPORTING_WM_CHECK");
    // The root's property must name a window that carries the same property naming itself. The
    // emptiness test comes first because front() needs an item.
    return !check.empty() && items(display, check.front(), "_NET_SUPPORTING_WM_CHECK") == check;
}

bool waitForWindowManager(Display* display, std::chrono::milliseconds limit, std::string& seen) {
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    // Both waits share this one deadline: with a limit of 5000 ms and an announcement after 1200
    // ms, the requests have 3800 ms left.
    const auto until = start + limit;
    const Window root = DefaultRootWindow(display);
    std::ostringstream out;
    if (!gaps::test::waitFor([&] { return windowManagerRunning(display); }, limit)) {
        out << "no window manager announced itself on the root within " << limit.count() << " ms";
        seen = out.str();
        return false;
    }
    const auto announced = Clock::now();
    const Window check = items(display, root, "_NET_SUPPORTING_WM_CHECK").front();
    out << "\"" << text(display, check, "_NET_WM_NAME") << "\" announced itself after "
        << std::chrono::duration_cast<std::chrono::milliseconds>(announced - start).count()
        << " ms; ";

    // Only a manager in its main loop answers the request; one that has missed it answers the
    // next, so it is sent again every 50 ms.
    const Window probe = XCreateSimpleWindow(display, root, 0, 0, 1, 1, 0, 0, 0);
    XEvent request{};
    request.xclient.type = ClientMessage;
    // The event goes to the root, but this field names the window whose frame is asked for.
    request.xclient.window = probe;
    request.xclient.message_type = XInternAtom(display, "_NET_REQUEST_FRAME_EXTENTS", False);
    request.xclient.format = 32;
    int sent = 0;
    // Starting at the announcement makes the first pass of the loop send at once.
    auto nextRequest = announced;
    bool answered = false;
    while (!answered && Clock::now() <= until) {
        if (Clock::now() >= nextRequest) {
            // A window manager selects these two event masks on the root, which is how the request
            // reaches it.
            XSendEvent(display, root, False, SubstructureRedirectMask | SubstructureNotifyMask,
                       &request);
            XFlush(display);
            ++sent;
            nextRequest += std::chrono::milliseconds(50);
        }
        // The answer is four widths: left, right, top and bottom. Anything else counts as no
        // answer yet.
        answered = items(display, probe, "_NET_FRAME_EXTENTS").size() == 4;
        if (!answered) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    XDestroyWindow(display, probe);
    // Waits until the server has dealt with the removal, so the probe window is gone before the
    // caller goes on.
    XSync(display, False);
    const auto waited =
        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - announced).count();
    if (answered) {
        out << "it answered the frame extents request after " << waited << " ms (" << sent
            << (sent == 1 ? " request)" : " requests)");
    } else {
        out << "it did not answer " << sent << " frame extents requests in " << waited << " ms";
    }
    seen = out.str();
    return answered;
}

} // namespace xprop
