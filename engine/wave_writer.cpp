// The worker that writes the rest of the slot files. Each file gets one
// chunk in turn, so that every player stays well behind its writer.
#include "engine/wave_writer.h"

#include <unistd.h>

#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/wave.h"
#include "state/debug_log.h"

namespace {

const size_t chunk_size = 1 << 18;

// Under `lock`.
std::mutex lock;
std::condition_variable wake;  // work for the worker, or its end
std::condition_variable idle;  // nothing left to do
std::vector<std::unique_ptr<wave_rest>> files;    // being written
std::vector<std::unique_ptr<wave_rest>> stopped;  // to be closed as they stand
std::vector<int> to_close;
unsigned stops = 0;  // counts stop_wave_writing
bool busy = false;   // the worker works outside the lock
bool quit = false;
std::thread worker;

bool nothing_to_do() { return files.empty() && stopped.empty() && to_close.empty() && !busy; }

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
    growing_file_advance(*f.progress, f.offset);
    growing_file_end(*f.progress);
    close(f.fd);
}

// Writes the next chunk of f; false when f is at its end or failed.
bool write_chunk(wave_rest& f, unsigned char* buf, bool& failed)
{
    size_t n = expand_runs(f.runs, f.at, buf, chunk_size);
    size_t done = 0;
    while (done < n) {
        ssize_t w = pwrite(f.fd, buf + done, n - done, static_cast<off_t>(f.offset + done));
        if (w <= 0) {
            failed = true;
            break;
        }
        done += static_cast<size_t>(w);
    }
    f.offset += done;
    growing_file_advance(*f.progress, f.offset);
    return !failed && f.at.run < f.runs.size();
}

void worker_main()
{
    std::vector<unsigned char> buf(chunk_size);
    size_t turn = 0;
    std::unique_lock<std::mutex> hold(lock);
    for (;;) {
        wake.wait(hold, [] { return quit || !files.empty() || !stopped.empty() || !to_close.empty(); });
        if (!stopped.empty() || !to_close.empty()) {
            std::vector<std::unique_ptr<wave_rest>> ended;
            std::vector<int> fds;
            ended.swap(stopped);
            fds.swap(to_close);
            busy = true;
            hold.unlock();
            for (auto& f : ended) finish(*f, false);
            for (int fd : fds) close(fd);
            ended.clear();
            hold.lock();
            busy = false;
        } else if (!files.empty()) {
            turn %= files.size();
            std::unique_ptr<wave_rest> f = std::move(files[turn]);
            files.erase(files.begin() + static_cast<long>(turn));
            unsigned stops_before = stops;
            busy = true;
            hold.unlock();
            bool failed = false;
            bool more = write_chunk(*f, buf.data(), failed);
            if (failed) Log(f->frame, "ERROR!", "wave file not written whole: the signal ends early", f->offset);
            if (!more) {
                finish(*f, !failed);
                f.reset();
            }
            hold.lock();
            busy = false;
            if (f && (stops != stops_before || quit))
                stopped.push_back(std::move(f));
            else if (f)
                files.insert(files.begin() + static_cast<long>(turn++), std::move(f));
        } else {
            idle.notify_all();
            return;  // quit, with nothing left
        }
        if (nothing_to_do()) idle.notify_all();
    }
}

// Lock held.
void start_worker()
{
    static const bool hooked = [] {
        std::atexit(end_wave_writing);
        return true;
    }();
    (void)hooked;
    if (!worker.joinable()) {
        quit = false;
        worker = std::thread(worker_main);
    }
}

}  // namespace

void write_wave_rest(std::unique_ptr<wave_rest> rest)
{
    std::lock_guard<std::mutex> hold(lock);
    start_worker();
    files.push_back(std::move(rest));
    wake.notify_one();
}

void close_later(int fd)
{
    if (fd < 0) return;
    std::lock_guard<std::mutex> hold(lock);
    start_worker();
    to_close.push_back(fd);
    wake.notify_one();
}

void stop_wave_writing()
{
    std::lock_guard<std::mutex> hold(lock);
    stops++;
    for (auto& f : files) stopped.push_back(std::move(f));
    files.clear();
    if (!stopped.empty()) wake.notify_one();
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
        for (auto& f : files) stopped.push_back(std::move(f));
        files.clear();
        quit = true;
        wake.notify_one();
    }
    worker.join();
}
