#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

// Gives each test its own empty application-data folder through
// XDG_DATA_HOME, and removes it afterwards.
class TempDataHome : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/velmora-prefs-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        mRoot = pattern;
        mDataHome = mRoot / "data";
        setenv("XDG_DATA_HOME", mDataHome.c_str(), 1);
    }

    void TearDown() override
    {
        std::error_code error;
        std::filesystem::remove_all(mRoot, error);
    }

    std::filesystem::path folder() const { return mDataHome / "Velmora"; }
    std::filesystem::path file() const { return folder() / "Velmora.pref"; }

    void writeFile(const std::string& text) const
    {
        std::filesystem::create_directories(folder());
        std::ofstream(file(), std::ios::binary) << text;
    }

    // Makes the preferences file a symbolic link to a file elsewhere that
    // holds text, and returns that file's path.
    std::filesystem::path writeLinkedFile(const std::string& text) const
    {
        const std::filesystem::path elsewhere = mRoot / "elsewhere.pref";
        std::ofstream(elsewhere, std::ios::binary) << text;
        std::filesystem::create_directories(folder());
        std::filesystem::create_symlink(elsewhere, file());
        return elsewhere;
    }

    static std::string readFile(const std::filesystem::path& path)
    {
        std::ifstream stream(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
    }

    std::filesystem::path mRoot;
    std::filesystem::path mDataHome;
};
