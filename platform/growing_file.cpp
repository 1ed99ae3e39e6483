// The registry of files being written, by device and inode.
#include "platform/growing_file.h"

#include <sys/stat.h>

#include <algorithm>
#include <mutex>
#include <vector>

namespace {

std::mutex registry_lock;
// Records are shared, so a reader that holds one keeps it valid after growing_file_end has dropped
// it from this list.
std::vector<std::shared_ptr<growing_file>> registry;

}  // namespace

std::shared_ptr<growing_file> growing_file_begin(int fd, uint64_t length, uint64_t written)
{
    struct stat st;
    if (fstat(fd, &st) != 0) return nullptr;
    auto g = std::make_shared<growing_file>();
    g->dev = st.st_dev;
    g->ino = st.st_ino;
    g->length = length;
    // The store is a release store, so the bytes written before it are visible to a thread that
    // loads `written` with acquire ordering.
    g->written.store(written, std::memory_order_release);
    std::lock_guard<std::mutex> hold(registry_lock);
    registry.push_back(g);
    return g;
}

void growing_file_advance(growing_file& g, uint64_t written)
{
    g.written.store(written, std::memory_order_release);
}

void growing_file_end(growing_file& g)
{
    // `ended` is set before the record leaves the registry, so a reader that already holds the
    // record sees the end and stops waiting.
    g.ended.store(true, std::memory_order_release);
    std::lock_guard<std::mutex> hold(registry_lock);
    registry.erase(std::remove_if(registry.begin(), registry.end(), [&g](const auto& r) { return r.get() == &g; }),
                   registry.end());
}

std::shared_ptr<growing_file> growing_file_of(int fd)
{
    struct stat st;
    if (fstat(fd, &st) != 0) return nullptr;
    std::lock_guard<std::mutex> hold(registry_lock);
    // The match is by device and inode rather than by descriptor, so a reader's own descriptor for
    // the same file finds the writer's record. The first match is returned.
    for (const auto& g : registry)
        if (g->dev == st.st_dev && g->ino == st.st_ino) return g;
    return nullptr;
}
