// A test fixture that runs each test in a fresh directory of its own, made the
// current directory (the engine resolves bare file names against it), and
// removed afterwards. Tests thus run side by side without sharing files.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

class TempDirTest : public ::testing::Test
{
public:
    static void writeFile(const std::string& name, std::string_view content);
    static std::string readFile(const std::string& name);

protected:
    void SetUp() override;
    void TearDown() override;

    const std::filesystem::path& dir() const { return m_dir; }

    // The words as a compiled "Main.Dic" (sorted and deduplicated first);
    // defined in WriteMainDic.cpp.
    static void writeMainDic(const std::string& name, std::vector<std::string> words);

private:
    std::filesystem::path m_dir;
    std::filesystem::path m_previous;
};
