/* ersterframe TITLE PROGRAM [ARG...]
 * Starts PROGRAM on $DISPLAY and measures, from the fork, when the first
 * drawing lands in its top-level window whose name ends in TITLE (the X
 * server's damage report), then its peak resident memory once it has settled
 * for 300 ms. Ends the program and prints:  first_paint_ms peak_kib frame_ms
 * The first drawing comes with the map itself, before the program has drawn
 * anything; frame_ms is the next one, the program's first frame: its widgets,
 * texts and picture (-1 when none comes within 400 ms of the first).
 * Exit 1 when no painted window appears within 10 s. */

#include <X11/Xlib.h>
#include <X11/Xatom.h>
#include <X11/extensions/Xdamage.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/select.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static double now_ms(void)
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

static int ends_with(const char *text, const char *end)
{
    size_t n = strlen(text), m = strlen(end);
    return n >= m && strcmp(text + n - m, end) == 0;
}

/* The window's name as Qt sets it: _NET_WM_NAME in UTF-8, else WM_NAME. */
static int named(Display *d, Window w, const char *title)
{
    Atom type;
    int format;
    unsigned long n, after;
    unsigned char *value = NULL;
    int ok = 0;
    if (XGetWindowProperty(d, w, XInternAtom(d, "_NET_WM_NAME", False), 0, 1024, False,
                           XInternAtom(d, "UTF8_STRING", False), &type, &format, &n, &after, &value) == Success
        && value) {
        ok = ends_with((const char *)value, title);
        XFree(value);
    }
    char *name = NULL;
    if (!ok && XFetchName(d, w, &name) && name) {
        ok = ends_with(name, title);
        XFree(name);
    }
    return ok;
}

static long peak_kib(pid_t pid)
{
    char path[64], line[256];
    long kib = -1;
    snprintf(path, sizeof path, "/proc/%d/status", (int)pid);
    FILE *f = fopen(path, "r");
    if (!f)
        return -1;
    while (fgets(line, sizeof line, f))
        if (sscanf(line, "VmHWM: %ld", &kib) == 1)
            break;
    fclose(f);
    return kib;
}

static int ignore_error(Display *d, XErrorEvent *e)
{
    (void)d;
    (void)e;
    return 0; /* a window may be gone before we ask for its name */
}

int main(int argc, char **argv)
{
    if (argc < 3) {
        fprintf(stderr, "usage: ersterframe TITLE PROGRAM [ARG...]\n");
        return 2;
    }
    const char *title = argv[1];
    Display *d = XOpenDisplay(NULL);
    int damage_event, damage_error;
    if (!d || !XDamageQueryExtension(d, &damage_event, &damage_error)) {
        fprintf(stderr, "ersterframe: no display with the damage extension\n");
        return 2;
    }
    XSetErrorHandler(ignore_error);
    XSelectInput(d, DefaultRootWindow(d), SubstructureNotifyMask);
    XSync(d, False);

    const double start = now_ms();
    pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[2], argv + 2);
        _exit(127);
    }
    Window window = 0;
    Damage damage = 0;
    double paint = -1, frame = -1;
    while (frame < 0 && now_ms() - start < (paint < 0 ? 10000 : paint + 400)) {
        if (!XPending(d)) {
            fd_set fds;
            FD_ZERO(&fds);
            FD_SET(ConnectionNumber(d), &fds);
            struct timeval wait = {0, 20000};
            select(ConnectionNumber(d) + 1, &fds, NULL, NULL, &wait);
            int status;
            if (waitpid(pid, &status, WNOHANG) == pid) {
                pid = 0;
                break;
            }
            continue;
        }
        XEvent e;
        XNextEvent(d, &e);
        if (e.type == MapNotify && !window && named(d, e.xmap.window, title)) {
            window = e.xmap.window;
            damage = XDamageCreate(d, window, XDamageReportNonEmpty);
            XSync(d, False);
        } else if (e.type == damage_event + XDamageNotify && window) {
            // Emptied, the damage is reported again at the next drawing.
            XDamageSubtract(d, damage, None, None);
            if (paint < 0)
                paint = now_ms() - start;
            else
                frame = now_ms() - start;
        }
    }
    long kib = -1;
    if (pid > 0) {
        usleep(300 * 1000);
        kib = peak_kib(pid);
        kill(pid, SIGTERM);
        int status;
        for (int i = 0; i < 100 && waitpid(pid, &status, WNOHANG) == 0; ++i)
            usleep(20000);
        if (waitpid(pid, &status, WNOHANG) == 0) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
        }
    }
    printf("%.1f %ld %.1f\n", paint, kib, frame);
    return paint < 0;
}
