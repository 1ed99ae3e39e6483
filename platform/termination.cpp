// The ends of the program that do not come through the window: a signal
// (SIGTERM, SIGINT, SIGHUP) or the loss of the X server.
#include <FL/Fl.H>
#include <FL/x.H>

#include <csignal>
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

// Xlib ends the program when this returns: the hook cleans up first.
int on_display_lost(Display*)
{
    if (display_lost_hook) display_lost_hook();
    return 0;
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
