#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "prefs/prefsfile.h"
#include "prefs/prefsjson.h"
#include "tempdatahome.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using RacingSaves = TempDataHome;

// Starts the save racer as its own process; returns its process id.
pid_t startRacer(const std::string& writer, int saves)
{
    std::string program = VELMORA_SAVE_RACER;
    std::string count = std::to_string(saves);
    std::vector<char*> arguments{program.data(), const_cast<char*>(writer.c_str()), count.data(), nullptr};
    pid_t pid = -1;
    if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, arguments.data(), environ) != 0)
        return -1;
    return pid;
}

// Returns whether the process has ended; its exit status goes to status.
bool hasEnded(pid_t pid, int& status)
{
    return ::waitpid(pid, &status, WNOHANG) == pid;
}

// Two instances quitting at once, a thousand times each, while a third
// keeps reading: every read finds one whole file of one writer, and nothing
// is left behind but that file.
TEST_F(RacingSaves, TwoProcessesSavingAtOnceNeverLeaveABrokenFile)
{
    constexpr int kSaves = 1000;
    fs::create_directories(folder());
    const pid_t racers[] = {startRacer("first", kSaves), startRacer("second", kSaves)};
    ASSERT_GT(racers[0], 0);
    ASSERT_GT(racers[1], 0);

    int reads = 0;
    int broken = 0;
    std::string example;
    int status[2] = {0, 0};
    bool ended[2] = {false, false};
    while (!(ended[0] && ended[1])) {
        for (int i = 0; i < 2; ++i)
            ended[i] = ended[i] || hasEnded(racers[i], status[i]);
        const PrefsFile::ReadResult read = PrefsFile::Read(file());
        if (read.status == PrefsFile::ReadResult::Status::Missing)
            continue;
        ++reads;
        const auto parsed = PrefsJson::ParseObject(read.text);
        if (read.status != PrefsFile::ReadResult::Status::Read || read.text.empty() || !parsed
            || !parsed->contains("writer") || !parsed->contains("padding")) {
            if (broken++ == 0)
                example = read.text.substr(0, 80) + " ... " + read.text.substr(read.text.size() - std::min<std::size_t>(read.text.size(), 20));
        }
    }
    for (int i = 0; i < 2; ++i)
        EXPECT_TRUE(WIFEXITED(status[i]) && WEXITSTATUS(status[i]) == 0) << "racer " << i;
    EXPECT_EQ(broken, 0) << "of " << reads << " reads, e.g. " << testing::PrintToString(example);
    EXPECT_GT(reads, 0);

    const auto final = PrefsJson::ParseObject(readFile(file()));
    ASSERT_TRUE(final);
    EXPECT_EQ(final->at("round"), kSaves - 1);
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder()))
        names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"Velmora.pref"});
}

}  // namespace
