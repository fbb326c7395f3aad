/*
 * Gives a test its own current directory for as long as it runs. SetUp remembers the old one for
 * TearDown, which goes back there before deleting, and the file helpers open bare names inside it
 * in binary, so bytes stay as written.
 */
#include "TempDirTest.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

void TempDirTest::SetUp()
{
    m_previous = std::filesystem::current_path();
    std::string pattern =
        (std::filesystem::path(::testing::TempDir()) / "lexorin32-XXXXXX").string();
    // Fills in the XXXXXX in place, so pattern names the real directory afterwards.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    m_dir = pattern;
    std::filesystem::current_path(m_dir);
}

void TempDirTest::TearDown()
{
    std::filesystem::current_path(m_previous);
    std::error_code ignored;
    // Without owner rights on the directory its entries could not be removed.
    std::filesystem::permissions(m_dir, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(m_dir, ignored);
}

void TempDirTest::writeFile(const std::string& name, std::string_view content)
{
    std::ofstream out(name, std::ios::binary | std::ios::trunc);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    ASSERT_TRUE(out.good()) << name;
}

std::string TempDirTest::readFile(const std::string& name)
{
    std::ifstream in(name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}
