/*
 * Runs FileRecordStore against a real directory: saves, loads, damaged files, refused names and a
 * process killed in the middle of a save. The fixture gives each test an empty place on disk, and
 * writeRaw puts bytes there behind the store's back. Failed loads are expected to come back as no
 * record, with the reason in the trace. The last test stands apart and checks how the data
 * directory follows the environment.
 */
#include "runtime/storage/records.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <fstream>

#include "runtime/base/trace.h"

namespace {

namespace fs = std::filesystem;

class Records : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run side by side out of each other's files.
        dir = fs::temp_directory_path() / ("hospital-records-" + std::to_string(::getpid()));
        // Clears leftovers but does not create the directory, so the first save has to make it.
        fs::remove_all(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    void writeRaw(const std::string& name, const std::string& text) {
        fs::create_directories(dir);
        // Binary mode keeps the bytes exactly as given.
        std::ofstream(dir / (name + ".json"), std::ios::binary) << text;
    }

    fs::path dir;
};

TEST_F(Records, ASavedRecordIsReadBackWholeAndANewSaveReplacesIt) {
    rt::FileRecordStore store(dir);
    EXPECT_FALSE(store.load("limits"));  // never written: none, and nothing traced
    ASSERT_TRUE(store.save("limits", {{"count", 1}}));
    ASSERT_TRUE(store.save("limits", {{"count", 2}, {"note", "true"}}));
    // A second store on the same directory shows that the record comes from disk, not from the
    // first store's memory.
    auto back = rt::FileRecordStore(dir).load("limits");
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, (rt::Json{{"count", 2}, {"note", "true"}}));
    // Only the record's own file is left behind.
    std::vector<std::string> names;
    for (auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    EXPECT_EQ(names, (std::vector<std::string>{"limits.json"}));
}

TEST_F(Records, ADamagedFileIsReadAsNoRecordWithATraceLine) {
    // In turn: empty, cut short, valid JSON that is not an object (twice), and no JSON at all.
    const char* damaged[] = {"", "{\"count\":", "[1,2]", "\"text\"", "\x01\x02garbage"};
    rt::FileRecordStore store(dir);
    for (const char* text : damaged) {
        writeRaw("limits", text);
        rt::TraceCapture trace;
        EXPECT_FALSE(store.load("limits")) << text;
        EXPECT_TRUE(trace.contains("[storage] record limits: damaged")) << text;
        // A damaged record can be written over.
        EXPECT_TRUE(store.save("limits", {{"count", 1}}));
        EXPECT_TRUE(store.load("limits"));
    }
    // A directory where the file should be exists but cannot be read as one, and must count as
    // damaged, not as absent.
    fs::remove(dir / "limits.json");
    fs::create_directory(dir / "limits.json");
    rt::TraceCapture trace;
    EXPECT_FALSE(store.load("limits"));
    EXPECT_TRUE(trace.contains("damaged"));
}

TEST_F(Records, NamesAreNeverPaths) {
    rt::FileRecordStore store(dir);
    rt::TraceCapture trace;
    for (const std::string& name : {std::string("../escape"), std::string("a/b"), std::string(), std::string(".hidden"),
                                    std::string("x.json"), std::string(65, 'a')}) {
        EXPECT_FALSE(store.save(name, {{"a", 1}})) << name;
        EXPECT_FALSE(store.load(name)) << name;
    }
    // A record has to be an object, in saving as in loading.
    EXPECT_FALSE(store.save("limits", rt::Json::array()));
    EXPECT_FALSE(fs::exists(dir.parent_path() / "escape.json"));
    EXPECT_TRUE(store.save("nubi_movie_hint", {{"video", ""}}));
}

TEST_F(Records, AKillBetweenWriteAndRenameLeavesTheOldRecord) {
    rt::FileRecordStore store(dir);
    ASSERT_TRUE(store.save("limits", {{"count", 1}}));
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        rt::FileRecordStore dying(dir);
        // The hook runs inside save, just before the rename. SIGKILL cannot be caught, so no
        // cleanup code runs in the child.
        dying.setBeforeRename([] { ::raise(SIGKILL); });
        dying.save("limits", {{"count", 2}});
        ::_exit(0);  // not reached
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // Death by signal proves that the hook was reached; a completed save would have ended in a
    // normal exit.
    ASSERT_TRUE(WIFSIGNALED(status));
    auto after = store.load("limits");
    ASSERT_TRUE(after);
    EXPECT_EQ((*after)["count"], 1);
    // The dead process's temporary file is never read, and the next save goes through.
    ASSERT_TRUE(store.save("limits", {{"count", 2}}));
    EXPECT_EQ((*store.load("limits"))["count"], 2);
}

TEST(RecordsPlace, UnderTheUsersDataDirectory) {
    const char* saved = std::getenv("XDG_DATA_HOME");
    // Copied because setenv may invalidate the pointer that getenv returned.
    std::string keep = saved ? saved : "";
    ::setenv("XDG_DATA_HOME", "/tmp/xdg-here", 1);
    EXPECT_EQ(rt::userDataDir(), fs::path("/tmp/xdg-here/hospital"));
    ::setenv("XDG_DATA_HOME", "relative/ignored", 1);
    EXPECT_EQ(rt::userDataDir().filename(), "hospital");
    EXPECT_NE(rt::userDataDir().string().find(".local/share"), std::string::npos);
    // A variable that was unset is unset again, since an empty value is not the same state.
    if (saved)
        ::setenv("XDG_DATA_HOME", keep.c_str(), 1);
    else
        ::unsetenv("XDG_DATA_HOME");
}

}  // namespace
