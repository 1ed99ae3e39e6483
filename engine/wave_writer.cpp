// The worker that creates and writes the slot files. Files are started and
// jobs run in the order handed over, before any further chunk is written;
// then each file being written gets one chunk in turn, so that every player
// stays well behind its writer. The files no longer heard (stopped or
// replaced) are ended and closed by a second thread, the closer: freeing
// the blocks of a long file takes milliseconds, which the next tuning's
// files and plays must not wait behind.
#include "engine/wave_writer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/wave.h"
#include "platform/error_output.h"
#include "platform/kernel.h"
#include "platform/sound_output.h"
#include "state/debug_log.h"

namespace {

// Chunks end on multiples of their size in the file, so that the page cache
// takes each one in whole large pages (unaligned writes cost half as much again).
const size_t chunk_size = 1 << 18;
// Written at a file's start: the header and samples up to this many bytes,
// so that its player can start before the first whole chunk is written.
const size_t first_bytes = 1 << 14;

struct task {
    std::unique_ptr<wave_rest> start;  // a file to start, or
    std::function<void()> job;         // a job to run
};

// Under `lock`.
std::mutex lock;
std::condition_variable wake;        // work for the worker, or its end
std::condition_variable close_wake;  // work for the closer, or its end
std::condition_variable idle;        // nothing left to do
std::deque<task> tasks;                           // in the order handed over
std::vector<std::unique_ptr<wave_rest>> files;    // being written
std::vector<std::unique_ptr<wave_rest>> stopped;  // to be closed as they stand
std::vector<int> to_close;
unsigned stops = 0;  // counts stop_wave_writing
bool busy = false;     // the worker works outside the lock
bool closing = false;  // so does the closer
bool quit = false;
bool closer_quit = false;
std::thread worker;
std::thread closer;
std::function<void(uint64_t)> chunk_hook;
std::function<void()> close_hook;

bool nothing_to_do()
{
    return tasks.empty() && files.empty() && stopped.empty() && to_close.empty() && !busy && !closing;
}

// A file no longer heard goes to the closer (lock held).
void stop_file(std::unique_ptr<wave_rest> f)
{
    stopped.push_back(std::move(f));
    close_wake.notify_one();
}

// The name is given up at once; the file is closed on the closer, so that
// the pages of a long one are freed beside the work a listener waits for.
void give_up(const char* name, int fd)
{
    unlink(name);
    close_later(fd);
}

uint64_t file_length(const wave_rest& f)
{
    const unsigned char* h = f.header;
    uint32_t data = h[40] | h[41] << 8 | h[42] << 16 | static_cast<uint32_t>(h[43]) << 24;
    return WAVE_HEADER_SIZE - 4 + static_cast<uint64_t>(data);
}

// Creates f's file and writes its header and first samples. False when it
// cannot be created, or started, or when the disk has no room for the whole
// file (such a file never plays): then nothing of it is left at its name.
bool begin_file(wave_rest& f, unsigned char* buf)
{
    f.fd = create_fresh_file(f.name);
    if (f.fd < 0) {
        Log(f.frame, "ERROR!", "wave file cannot be created: not played", static_cast<unsigned long>(f.k));
        return false;
    }
    uint64_t length = file_length(f);
    bool ok = fallocate(f.fd, 0, 0, static_cast<off_t>(length)) == 0 || errno == EOPNOTSUPP || errno == ENOSYS;
    size_t n = ok ? expand_runs(f.runs, f.at, buf, first_bytes - WAVE_HEADER_SIZE) : 0;
    ok = ok && write_at(f.fd, f.header, sizeof f.header, 0) == sizeof f.header &&
         write_at(f.fd, buf, n, WAVE_HEADER_SIZE) == n;
    f.offset = WAVE_HEADER_SIZE + n;
    if (ok && f.at.run < f.runs.size()) {
        f.progress = growing_file_begin(f.fd, length, f.offset);
        ok = f.progress != nullptr;
    }
    if (ok) return true;
    Log(f.frame, "ERROR!", "wave file not written whole: not played", 0);
    Log(f.frame, f.name, "removed", static_cast<unsigned long>(length - WAVE_HEADER_SIZE));
    give_up(f.name, f.fd);
    f.fd = -1;
    return false;
}

// Tells the players that nothing more comes and closes the file; a file
// that is not whole ends after the samples it holds, and its header counts
// just those (the file is lost anyway when this fails too).
void finish(wave_rest& f, bool whole)
{
    if (!whole) {
        set_header_sizes(f.header, static_cast<uint32_t>(f.offset - (WAVE_HEADER_SIZE - 4)));
        ssize_t ignored = pwrite(f.fd, f.header, WAVE_HEADER_SIZE, 0);
        (void)ignored;
        ignored = ftruncate(f.fd, static_cast<off_t>(f.offset));
    }
    if (f.progress) {
        growing_file_advance(*f.progress, f.offset);
        growing_file_end(*f.progress);
    }
    close(f.fd);
}

// Writes the next chunk of f; false when f is at its end or failed.
bool write_chunk(wave_rest& f, unsigned char* buf, bool& failed)
{
    size_t n = expand_runs(f.runs, f.at, buf, chunk_size - f.offset % chunk_size);
    size_t done = write_at(f.fd, buf, n, f.offset);
    if (done < n) failed = true;
    f.offset += done;
    growing_file_advance(*f.progress, f.offset);
    return !failed && f.at.run < f.runs.size();
}

// Runs one task (lock not held); a started file that is still to be written
// is handed back.
std::unique_ptr<wave_rest> run_task(task& t, unsigned char* buf)
{
    if (t.job) {
        t.job();
        return nullptr;
    }
    std::unique_ptr<wave_rest> f = std::move(t.start);
    if (!begin_file(*f, buf)) {
        if (f->lost) f->lost(f->k, f->ticket);
        return nullptr;
    }
    if (f->at.run < f->runs.size()) return f;
    close(f->fd);  // written whole at its start
    return nullptr;
}

void worker_main()
{
    std::vector<unsigned char> buf(chunk_size);
    size_t turn = 0;
    std::unique_lock<std::mutex> hold(lock);
    for (;;) {
        wake.wait(hold, [] { return quit || !tasks.empty() || !files.empty(); });
        if (!tasks.empty()) {
            task t = std::move(tasks.front());
            tasks.pop_front();
            if (t.start && t.start->stops != stops) t.start.reset();  // stopped before it started: not created
            unsigned stops_before = stops;
            busy = true;
            hold.unlock();
            std::unique_ptr<wave_rest> f = t.start || t.job ? run_task(t, buf.data()) : nullptr;
            t = task{};
            hold.lock();
            busy = false;
            if (f && (stops != stops_before || quit))
                stop_file(std::move(f));
            else if (f)
                files.push_back(std::move(f));
        } else if (!files.empty()) {
            turn %= files.size();
            std::unique_ptr<wave_rest> f = std::move(files[turn]);
            files.erase(files.begin() + static_cast<long>(turn));
            unsigned stops_before = stops;
            std::function<void(uint64_t)> hook = chunk_hook;
            busy = true;
            hold.unlock();
            bool failed = false;
            bool more = write_chunk(*f, buf.data(), failed);
            if (failed) Log(f->frame, "ERROR!", "wave file not written whole: the signal ends early", f->offset);
            if (hook) hook(f->offset);
            if (!more) {
                finish(*f, !failed);
                f.reset();
            }
            hold.lock();
            busy = false;
            if (f && (stops != stops_before || quit))
                stop_file(std::move(f));
            else if (f)
                files.insert(files.begin() + static_cast<long>(turn++), std::move(f));
        } else {
            return;  // quit, with nothing left
        }
        if (nothing_to_do()) idle.notify_all();
    }
}

// Ends the stopped files and closes the replaced ones, in turn with nothing
// else; it ends after the worker, whose last work may leave it some.
void closer_main()
{
    std::unique_lock<std::mutex> hold(lock);
    for (;;) {
        close_wake.wait(hold, [] { return closer_quit || !stopped.empty() || !to_close.empty(); });
        if (stopped.empty() && to_close.empty()) return;  // the end, with nothing left
        std::vector<std::unique_ptr<wave_rest>> ended;
        std::vector<int> fds;
        ended.swap(stopped);
        fds.swap(to_close);
        std::function<void()> hook = close_hook;
        closing = true;
        hold.unlock();
        if (hook) hook();
        for (auto& f : ended) finish(*f, false);
        ended.clear();
        for (int fd : fds) close(fd);
        hold.lock();
        closing = false;
        if (nothing_to_do()) idle.notify_all();
    }
}

// Lock held.
void start_worker()
{
    static const bool hooked = [] {
        sound_arm_exit();  // the sound layer ends after the writer
        std::atexit(end_wave_writing);
        return true;
    }();
    (void)hooked;
    if (!worker.joinable()) {
        quit = false;
        worker = std::thread(worker_main);
    }
    if (!closer.joinable()) {
        closer_quit = false;
        closer = std::thread(closer_main);
    }
}

void hand_over(task t)
{
    std::lock_guard<std::mutex> hold(lock);
    start_worker();
    tasks.push_back(std::move(t));
    wake.notify_one();
}

}  // namespace

int create_fresh_file(const char* name)
{
    // What stands at the name is given up, never followed: a link, a FIFO or
    // a device there is refused; an old file keeps its pages until it is closed.
    const char* found = nullptr;
    int old = open_regular_file(name, O_RDONLY, 0, &found);
    if (old == NOT_REGULAR_FILE) {
        tell_once("%s is %s: the signals written to it are not played", name, found);
        return -1;
    }
    if (old < 0 && errno != ENOENT) return -1;
    if (old >= 0) give_up(name, old);
    return open(name, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
}

void start_wave_file(std::unique_ptr<wave_rest> rest)
{
    {
        std::lock_guard<std::mutex> hold(lock);
        rest->stops = stops;
    }
    task t;
    t.start = std::move(rest);
    hand_over(std::move(t));
}

void after_wave_files(std::function<void()> job)
{
    task t;
    t.job = std::move(job);
    hand_over(std::move(t));
}

void close_later(int fd)
{
    if (fd < 0) return;
    std::lock_guard<std::mutex> hold(lock);
    start_worker();
    to_close.push_back(fd);
    close_wake.notify_one();
}

void stop_wave_writing()
{
    std::lock_guard<std::mutex> hold(lock);
    stops++;
    for (auto& f : files) stop_file(std::move(f));
    files.clear();
}

void wave_files_written()
{
    std::unique_lock<std::mutex> hold(lock);
    idle.wait(hold, [] { return nothing_to_do() || !worker.joinable(); });
}

void end_wave_writing()
{
    {
        std::lock_guard<std::mutex> hold(lock);
        if (!worker.joinable()) return;
        stops++;
        for (auto& f : files) stop_file(std::move(f));
        files.clear();
        quit = true;
        wake.notify_one();
    }
    worker.join();
    {
        std::lock_guard<std::mutex> hold(lock);
        closer_quit = true;
        close_wake.notify_one();
    }
    closer.join();
}

void set_wave_chunk_hook(std::function<void(uint64_t written)> hook)
{
    std::lock_guard<std::mutex> hold(lock);
    chunk_hook = std::move(hook);
}

void set_wave_close_hook(std::function<void()> hook)
{
    std::lock_guard<std::mutex> hold(lock);
    close_hook = std::move(hook);
}
