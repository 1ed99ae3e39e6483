// Temporary directories for the tests: made under $TMPDIR when it is set and
// not empty, else under /tmp, so a run that gives each test run a TMPDIR of
// its own sees whatever a test leaves.
#pragma once
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace test_tmp {

// Where the temporary directories go (absolute: the tests change directory).
inline std::filesystem::path temp_root()
{
    const char* env = std::getenv("TMPDIR");
    std::filesystem::path root = env && *env ? env : "/tmp";
    std::error_code ec;
    std::filesystem::path whole = std::filesystem::absolute(root, ec);
    return ec ? root : whole;
}

// A new empty directory named `prefix` and six random characters in the
// temporary root; an empty path when none can be made.
inline std::filesystem::path make_temp_dir(const std::string& prefix)
{
    std::string name = (temp_root() / (prefix + "XXXXXX")).string();
    std::vector<char> tmpl(name.begin(), name.end());
    tmpl.push_back('\0');
    if (!mkdtemp(tmpl.data())) return {};
    return tmpl.data();
}

// Removes the directory and all it holds; does nothing for an empty path or
// a directory already gone.
inline void remove_temp_dir(const std::filesystem::path& dir)
{
    if (dir.empty()) return;
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

}  // namespace test_tmp
