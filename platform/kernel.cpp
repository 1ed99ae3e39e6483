#include "platform/kernel.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <ctime>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
bool clock_fixed = false;
system_time fixed_time;
}  // namespace

void fix_clock(const system_time* fixed)
{
    clock_fixed = fixed != nullptr;
    if (fixed) fixed_time = *fixed;
}

void get_system_time(system_time* out)
{
    if (clock_fixed) {
        *out = fixed_time;
        return;
    }
    using namespace std::chrono;
    auto now = system_clock::now();
    auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count();
    std::time_t secs = static_cast<std::time_t>(ms / 1000);
    std::tm tm{};
    gmtime_r(&secs, &tm);
    out->wYear = static_cast<uint16_t>(tm.tm_year + 1900);
    out->wMonth = static_cast<uint16_t>(tm.tm_mon + 1);
    out->wDayOfWeek = static_cast<uint16_t>(tm.tm_wday);
    out->wDay = static_cast<uint16_t>(tm.tm_mday);
    out->wHour = static_cast<uint16_t>(tm.tm_hour);
    out->wMinute = static_cast<uint16_t>(tm.tm_min);
    out->wSecond = static_cast<uint16_t>(tm.tm_sec > 59 ? 59 : tm.tm_sec);
    out->wMilliseconds = static_cast<uint16_t>(ms % 1000);
}

void fill_closed_standard_streams()
{
    for (int fd = 0; fd <= 2; fd++) {
        if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
        // The lowest free descriptor: this one, as those below it are open.
        int null = open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
        if (null >= 0 && null != fd) {
            dup2(null, fd);
            close(null);
        }
    }
}

uint32_t get_tick_count()
{
    using namespace std::chrono;
    return static_cast<uint32_t>(
        duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

void sleep_ms(unsigned ms)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

int delete_file(const char* path)
{
    // Only a regular file of one link goes: a link (not followed, or a hard
    // one), a directory, a FIFO or a device planted at the name stays.
    struct stat st;
    if (lstat(path, &st) != 0 || !S_ISREG(st.st_mode) || st.st_nlink > 1) return 0;
    return unlink(path) == 0 ? 1 : 0;
}

size_t write_at(int fd, const void* data, size_t n, uint64_t offset)
{
    const unsigned char* bytes = static_cast<const unsigned char*>(data);
    size_t done = 0;
    while (done < n) {
        ssize_t w = pwrite(fd, bytes + done, n - done, static_cast<off_t>(offset + done));
        if (w <= 0) break;
        done += static_cast<size_t>(w);
    }
    return done;
}

namespace {

// What a file of this mode is, in words; nullptr for a regular file of one link.
const char* kind_of(const struct stat& st)
{
    if (S_ISREG(st.st_mode)) return st.st_nlink > 1 ? "a hard link (a file of several names)" : nullptr;
    if (S_ISLNK(st.st_mode)) return "a symbolic link";
    if (S_ISDIR(st.st_mode)) return "a directory";
    if (S_ISFIFO(st.st_mode)) return "a FIFO";
    if (S_ISSOCK(st.st_mode)) return "a socket";
    if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode)) return "a device";
    return "not a regular file";
}

}  // namespace

int open_regular_file(const char* path, int flags, unsigned mode, const char** found)
{
    const char* unused;
    if (!found) found = &unused;
    // Not blocking on a FIFO's open; a link at the name fails with ELOOP,
    // a FIFO without a reader (for writing) or a socket with ENXIO, a
    // directory with EISDIR.
    int fd = open(path, flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, static_cast<mode_t>(mode));
    if (fd < 0) {
        if (errno != ELOOP && errno != ENXIO && errno != EISDIR) return -1;
        int saved = errno;
        // Told as what stands there now; as the error has it when that is gone.
        struct stat st;
        const char* now = lstat(path, &st) == 0 ? kind_of(st) : nullptr;
        *found = now ? now : saved == ELOOP ? "a symbolic link" : saved == EISDIR ? "a directory" : "a FIFO";
        errno = saved;
        return NOT_REGULAR_FILE;
    }
    // A hard link is refused too: the file is also another name's.
    struct stat st;
    int refused = fstat(fd, &st) != 0 ? -1 : kind_of(st) ? NOT_REGULAR_FILE : 0;
    if (refused == NOT_REGULAR_FILE) *found = kind_of(st);
    if (refused) {
        int saved = errno;
        close(fd);
        errno = saved;
        return refused;
    }
    if ((flags & O_NONBLOCK) == 0) fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

instance_lock hold_instance_lock(const char* path, const char** found)
{
    int fd = open_regular_file(path, O_RDWR | O_CREAT, 0644, found);
    if (fd == NOT_REGULAR_FILE) return LOCK_NOT_REGULAR;
    if (fd < 0) return LOCK_UNAVAILABLE;
    if (flock(fd, LOCK_EX | LOCK_NB) == 0) return LOCK_TAKEN;  // kept open until the end
    close(fd);
    return LOCK_HELD_ELSEWHERE;
}

bool directory_writable(const char* path)
{
    // An unnamed file, gone when closed: made where the kernel lets a file
    // be made (a read-only mount says no to root too).
    int fd = open(path, O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (fd >= 0) {
        close(fd);
        return true;
    }
    if (errno == EACCES || errno == EPERM || errno == EROFS) return false;
    if (errno == EOPNOTSUPP || errno == EISDIR) return access(path, W_OK | X_OK) == 0;  // no unnamed files there
    return true;  // a fault that is not the directory's
}

struct platform_event {
    std::mutex m;
    std::condition_variable cv;
    bool signalled = false;
    std::atomic<int> refs{1};
};

platform_event* create_event()
{
    return new (std::nothrow) platform_event;
}

void set_event(platform_event* e)
{
    if (!e) return;
    {
        std::lock_guard<std::mutex> lock(e->m);
        e->signalled = true;
    }
    e->cv.notify_one();
}

int wait_event(platform_event* e, unsigned ms)
{
    if (!e) return 0;
    std::unique_lock<std::mutex> lock(e->m);
    bool ok = e->cv.wait_for(lock, std::chrono::milliseconds(ms), [e] { return e->signalled; });
    if (ok) e->signalled = false;
    return ok ? 1 : 0;
}

void retain_event(platform_event* e)
{
    if (e) e->refs.fetch_add(1);
}

void close_event(platform_event* e)
{
    if (e && e->refs.fetch_sub(1) == 1) delete e;
}
