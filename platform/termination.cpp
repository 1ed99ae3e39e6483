// The ends of the program that do not come through the window: a signal
// (SIGTERM, SIGINT, SIGHUP) or the loss of the X server.
#include <FL/Fl.H>
#include <FL/x.H>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

#include "platform/window_internal.h"

namespace {

volatile sig_atomic_t end_requested = 0;
int wake_pipe[2] = {-1, -1};
void (*display_lost_hook)() = nullptr;

// Only sets the flag and wakes the loop.
void on_signal(int)
{
    end_requested = 1;
    if (wake_pipe[1] >= 0) {
        char c = 1;
        ssize_t ignored = write(wake_pipe[1], &c, 1);
        (void)ignored;
    }
}

void drain(int fd, void*)
{
    char buf[64];
    while (read(fd, buf, sizeof buf) > 0) {
    }
}

// Xlib would end the program silently when this returns: the end says why,
// and the hook cleans up.
int on_display_lost(Display* d)
{
    const char* name = d ? DisplayString(d) : nullptr;
    std::fprintf(stderr, "Lost the connection to the X display \"%s\"\n", name ? name : "");
    if (display_lost_hook) display_lost_hook();
    std::exit(1);
}

}  // namespace

void watch_termination()
{
    if (wake_pipe[0] < 0 && pipe(wake_pipe) == 0) {
        for (int fd : wake_pipe) fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
        Fl::add_fd(wake_pipe[0], FL_READ, drain);
    }
    struct sigaction sa {};
    sa.sa_handler = on_signal;
    sigemptyset(&sa.sa_mask);
    for (int sig : {SIGTERM, SIGINT, SIGHUP}) sigaction(sig, &sa, nullptr);
    XSetIOErrorHandler(on_display_lost);
}

bool take_end_request()
{
    if (!end_requested) return false;
    end_requested = 0;
    return true;
}

void set_display_lost_hook(void (*hook)())
{
    display_lost_hook = hook;
}
