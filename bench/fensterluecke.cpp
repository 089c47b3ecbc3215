/* fensterluecke PROGRAM [ARG...]
 * Starts PROGRAM on $DISPLAY and watches the top-level windows on the X
 * server (under a window manager, the frames it puts around them) until it
 * ends. Once the program's first window is shown, every moment at which none
 * of the windows that came after the start is shown is a gap: a window gone
 * before the next one came. Prints the longest gap and the number of gaps,
 * in milliseconds:  longest_gap_ms gaps
 * Windows shown before the start (the window manager's own) do not count. */

#include <X11/Xlib.h>
#include <signal.h>
#include <stdio.h>
#include <sys/select.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <set>

static double now_ms(void)
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

static int ignore_error(Display *, XErrorEvent *)
{
    return 0;
}

int main(int argc, char **argv)
{
    if (argc < 2) {
        fprintf(stderr, "usage: fensterluecke PROGRAM [ARG...]\n");
        return 2;
    }
    Display *d = XOpenDisplay(NULL);
    if (!d) {
        fprintf(stderr, "fensterluecke: no display\n");
        return 2;
    }
    XSetErrorHandler(ignore_error);
    const Window root = DefaultRootWindow(d);
    XSelectInput(d, root, SubstructureNotifyMask);
    XSync(d, False);
    std::set<Window> vorher, gezeigt;
    Window r, p, *kinder = NULL;
    unsigned int n = 0;
    if (XQueryTree(d, root, &r, &p, &kinder, &n)) {
        for (unsigned int i = 0; i < n; ++i) {
            XWindowAttributes a;
            if (XGetWindowAttributes(d, kinder[i], &a) && a.map_state == IsViewable)
                vorher.insert(kinder[i]);
        }
        XFree(kinder);
    }

    pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[1], argv + 1);
        _exit(127);
    }
    bool erster = false;
    double leerSeit = -1, laengste = 0;
    int luecken = 0;
    for (;;) {
        if (!XPending(d)) {
            int status;
            if (waitpid(pid, &status, WNOHANG) == pid)
                break;
            fd_set fds;
            FD_ZERO(&fds);
            FD_SET(ConnectionNumber(d), &fds);
            struct timeval wait = {0, 2000};
            select(ConnectionNumber(d) + 1, &fds, NULL, NULL, &wait);
            continue;
        }
        XEvent e;
        XNextEvent(d, &e);
        const double jetzt = now_ms();
        if (e.type == MapNotify && e.xmap.event == root && !vorher.count(e.xmap.window)) {
            gezeigt.insert(e.xmap.window);
            erster = true;
            if (leerSeit >= 0) {
                laengste = laengste > jetzt - leerSeit ? laengste : jetzt - leerSeit;
                ++luecken;
                leerSeit = -1;
            }
        } else if ((e.type == UnmapNotify && e.xunmap.event == root)
                   || (e.type == DestroyNotify && e.xdestroywindow.event == root)) {
            const Window w = e.type == UnmapNotify ? e.xunmap.window : e.xdestroywindow.window;
            if (gezeigt.erase(w) && gezeigt.empty() && erster)
                leerSeit = jetzt;
        }
    }
    // The program's own end leaves no window: that is no gap.
    printf("%.1f %d\n", laengste, luecken);
    return 0;
}
