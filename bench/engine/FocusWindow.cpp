// Gives a window on the X display the input focus, or takes it away, as a window manager would:
// the window's program gets the window system's own focus events. The background benchmark uses
// it to send the game window into the background without minimising it.
// Usage: idle_focus_window TITLE in|out   (waits up to 10 s for a shown window whose title starts so)
#include <X11/Xlib.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>

namespace {

// The shown top-level window whose title starts with `title`, or 0.
Window Find(Display* display, const std::string& title) {
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) return 0;
    Window found = 0;
    for (unsigned int i = 0; i < count && !found; ++i) {
        char* name = nullptr;
        XWindowAttributes attributes;
        if (XFetchName(display, children[i], &name) && name && std::strncmp(name, title.c_str(), title.size()) == 0 &&
            XGetWindowAttributes(display, children[i], &attributes) && attributes.map_state == IsViewable)
            found = children[i];
        if (name) XFree(name);
    }
    if (children) XFree(children);
    return found;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3 || (std::strcmp(argv[2], "in") != 0 && std::strcmp(argv[2], "out") != 0)) {
        std::fprintf(stderr, "usage: idle_focus_window TITLE in|out\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "idle_focus_window: cannot open the X display\n");
        return 1;
    }
    Window window = 0;
    for (int tries = 0; tries < 200 && !(window = Find(display, argv[1])); ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    if (!window) {
        std::fprintf(stderr, "idle_focus_window: no shown window has a title starting \"%s\"\n", argv[1]);
        XCloseDisplay(display);
        return 1;
    }
    // Out: to the root window, so that the pointer's place cannot hand the focus back.
    const bool in = std::strcmp(argv[2], "in") == 0;
    XSetInputFocus(display, in ? window : DefaultRootWindow(display), RevertToNone, CurrentTime);
    XSync(display, False);
    XCloseDisplay(display);
    return 0;
}
