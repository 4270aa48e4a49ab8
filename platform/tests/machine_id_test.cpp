#include "platform/machine_id.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using orv::platform::machineId;

// A fresh folder with the two candidate files; each is written only when given.
class MachineIdTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "vq_machine_id_XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        m_folder = pattern;
    }
    void TearDown() override
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }

    std::string file(const char* name, const char* content)
    {
        const std::string path = m_folder + "/" + name;
        if (content != nullptr) {
            std::ofstream(path, std::ios::binary) << content;
        }
        return path;
    }

    std::string m_folder;
};

struct MachineIdCase
{
    const char* what;
    const char* first;  // content of the first file; null: no such file
    const char* second; // content of the second file; null: no such file
    const char* id;
};

TEST_F(MachineIdTest, FirstFileHoldingAnIdGivesIt)
{
    const char* const kId = "0123456789abcdef0123456789abcdef";
    const char* const kOther = "fedcba9876543210fedcba9876543210";
    const MachineIdCase cases[] = {
        {"id with line end", "0123456789abcdef0123456789abcdef\n", kOther, kId},
        {"id without line end", kId, nullptr, kId},
        {"upper case is lowered", "0123456789ABCDEF0123456789ABCDEF\n", nullptr, kId},
        {"only the second file", nullptr, kOther, kOther},
        {"empty first file", "", kOther, kOther},
        {"uninitialized first file", "uninitialized\n", kOther, kOther},
        {"no file", nullptr, nullptr, ""},
        {"31 digits", "0123456789abcdef0123456789abcde\n", nullptr, ""},
        {"33 digits", "0123456789abcdef0123456789abcdef0\n", nullptr, ""},
        {"two line ends", "0123456789abcdef0123456789abcdef\n\n", nullptr, ""},
        {"not hexadecimal", "0123456789abcdef0123456789abcdeg\n", nullptr, ""},
        {"dashed UUID form", "01234567-89ab-cdef-0123-456789abcdef", nullptr, ""},
    };
    for (const MachineIdCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::error_code ignored;
        std::filesystem::remove(m_folder + "/first", ignored);
        std::filesystem::remove(m_folder + "/second", ignored);
        const std::vector<std::string> paths = {file("first", c.first), file("second", c.second)};
        EXPECT_EQ(machineId(paths), c.id);
    }
}

TEST_F(MachineIdTest, UnreadablePathIsPassedOver)
{
    const std::string second = file("second", "fedcba9876543210fedcba9876543210\n");
    // A folder opens but cannot be read.
    EXPECT_EQ(machineId({m_folder, second}), "fedcba9876543210fedcba9876543210");
    EXPECT_EQ(machineId({}), "");
}

TEST(MachineIdSystemTest, SystemIdIsStableAndWellFormed)
{
    const std::string id = machineId();
    EXPECT_EQ(machineId(), id);
    if (!id.empty()) {
        EXPECT_EQ(id.size(), 32u);
        EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
    }
}

} // namespace
