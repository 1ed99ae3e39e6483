// The tests' temporary directories: where they are made, and that they go
// with all they hold.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "temp_dir.h"

namespace {

namespace fs = std::filesystem;

// Works in a directory of its own; TMPDIR and the working directory are put
// back afterwards.
class TempDir : public ::testing::Test {
protected:
    // An empty optional means TMPDIR was unset, which TearDown restores differently from an empty
    // value.
    std::optional<std::string> old_tmpdir;
    fs::path home, outer;

    void SetUp() override
    {
        if (const char* env = std::getenv("TMPDIR")) old_tmpdir = env;
        home = fs::current_path();
        // Made under whatever TMPDIR holds when the test starts.
        outer = test_tmp::make_temp_dir("zelvarin_temp_dir_");
        ASSERT_FALSE(outer.empty());
    }

    void TearDown() override
    {
        // Puts TMPDIR back exactly as it was, set or unset.
        if (old_tmpdir)
            setenv("TMPDIR", old_tmpdir->c_str(), 1);
        else
            unsetenv("TMPDIR");
        // The working directory is restored before outer is removed, since a test may have moved
        // into outer.
        fs::current_path(home);
        test_tmp::remove_temp_dir(outer);
    }
};

TEST_F(TempDir, MadeUnderTmpdirWhenSetAndNotEmptyElseUnderTmp)
{
    fs::create_directory(outer / "sub");
    fs::current_path(outer);  // for the relative TMPDIR
    struct place {
        std::optional<std::string> tmpdir;  // none: unset
        fs::path parent;
    };
    // A trailing slash gives the same parent, and the relative "sub" is resolved against outer,
    // the working directory. An empty or unset TMPDIR falls back to /tmp.
    const place places[] = {
        {outer.string(), outer},
        {outer.string() + "/", outer},
        {"sub", outer / "sub"},  // relative: made absolute, the tests change directory
        {"", "/tmp"},
        {std::nullopt, "/tmp"},
    };
    for (const place& p : places) {
        const std::string shown = p.tmpdir ? "TMPDIR=\"" + *p.tmpdir + "\"" : "TMPDIR unset";
        if (p.tmpdir)
            setenv("TMPDIR", p.tmpdir->c_str(), 1);
        else
            unsetenv("TMPDIR");
        fs::path a = test_tmp::make_temp_dir("zelvarin_probe_");
        fs::path b = test_tmp::make_temp_dir("zelvarin_probe_");
        ASSERT_FALSE(a.empty()) << shown;
        ASSERT_FALSE(b.empty()) << shown;
        // Two calls with the same prefix must give different directories.
        EXPECT_NE(a, b) << shown;
        EXPECT_EQ(a.parent_path(), p.parent) << shown;
        const std::string name = a.filename().string();
        EXPECT_EQ(name.rfind("zelvarin_probe_", 0), 0u) << shown << ": " << name;
        // The prefix must be followed by exactly six characters.
        EXPECT_EQ(name.size(), std::string("zelvarin_probe_").size() + 6) << shown << ": " << name;
        EXPECT_TRUE(fs::is_directory(a)) << shown;
        EXPECT_TRUE(fs::is_empty(a)) << shown;
        test_tmp::remove_temp_dir(a);
        test_tmp::remove_temp_dir(b);
        EXPECT_FALSE(fs::exists(a)) << shown;
        EXPECT_FALSE(fs::exists(b)) << shown;
    }
}

TEST_F(TempDir, NoneWhereTmpdirNamesNoDirectory)
{
    std::ofstream(outer / "file") << "x";
    // A path that does not exist and a regular file both yield an empty path.
    for (const fs::path& root : {outer / "missing", outer / "file"}) {
        setenv("TMPDIR", root.c_str(), 1);
        EXPECT_TRUE(test_tmp::make_temp_dir("zelvarin_probe_").empty()) << root;
    }
}

TEST_F(TempDir, RemovedWithAllItHolds)
{
    setenv("TMPDIR", outer.c_str(), 1);
    fs::path dir = test_tmp::make_temp_dir("zelvarin_probe_");
    ASSERT_FALSE(dir.empty());
    fs::create_directories(dir / "fone" / "deeper");
    std::ofstream(dir / "RX010.WAV") << "RIFF";
    std::ofstream(dir / "fone" / "deeper" / "noise.wav") << "RIFF";
    test_tmp::remove_temp_dir(dir);
    EXPECT_FALSE(fs::exists(dir));
    // Nested directories and files go with it, leaving outer empty.
    EXPECT_TRUE(fs::is_empty(outer));
    test_tmp::remove_temp_dir(dir);  // gone already: nothing happens
    // Removing an already removed path or an empty path must do nothing; the checks that follow
    // show that outer and the starting directory are still there.
    test_tmp::remove_temp_dir({});
    EXPECT_TRUE(fs::is_directory(outer));
    EXPECT_TRUE(fs::is_directory(home));
}

}  // namespace
