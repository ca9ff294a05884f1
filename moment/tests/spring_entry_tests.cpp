// The iterative spring model through the library's exported entry point, loaded at run
// time from the program directory: a data file selects it with record 16 = 1, the law
// shape with record 17 and the load increment with record 180.
#include "momentfiles.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <dlfcn.h>
#include <string>
#include <vector>

namespace zub::moment::test {
namespace {

using JointFn = std::int32_t (*)(const char*, std::int32_t);

class SpringEntry : public ::testing::Test {
protected:
    void SetUp() override
    {
        handle = dlopen(ZUB_PROGRAM_DIR "/libmoment.so", RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(handle, nullptr) << dlerror();
        joint = reinterpret_cast<JointFn>(dlsym(handle, "CalcMomentJoint"));
        ASSERT_NE(joint, nullptr);
    }
    void TearDown() override
    {
        if (handle)
            dlclose(handle);
    }

    // A delivered example with this machine's folders and the records given here
    // replacing or joining its own; returns the result of the call.
    std::int32_t calculate(const std::string& example, const std::vector<std::pair<int, double>>& records)
    {
        std::vector<std::string> lines;
        for (const auto& l : exampleLines(example, work.dir())) {
            bool replaced = false;
            for (const auto& [n, v] : records) {
                char head[8];
                std::snprintf(head, sizeof head, "%4d ", n);
                replaced = replaced || l.starts_with(head);
            }
            if (!replaced)
                lines.push_back(l);
        }
        for (const auto& [n, v] : records)
            lines.push_back(record(n, v));
        writeLines(work.file("Input.dat"), lines);
        const std::string path = work.file("Input.dat");
        return joint(path.data(), static_cast<std::int32_t>(path.size()));
    }
    std::vector<std::string> protocol() const { return readLinesOf(work.file("PROTOCOL.OUT")); }

    void* handle = nullptr;
    JointFn joint = nullptr;
    ScratchDir work{"spring-entry"};
};

TEST_F(SpringEntry, ExampleJointRunsToCollapse)
{
    for (double shape : {1.0, 2.0}) {
        ASSERT_EQ(calculate("extended_endplate_ec3.dat", {{16, 1}, {17, shape}, {180, 0.1}}), 1) << shape;
        const auto lines = protocol();
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.back().substr(0, 41), "3   Results written to the results files.");
        for (const auto& l : lines)
            EXPECT_NE(l.substr(0, 2), " 1") << l;
    }
}

TEST_F(SpringEntry, FailuresEndWithTheirProtocolLine)
{
    struct Case {
        const char* example;
        std::vector<std::pair<int, double>> records;
        const char* line;
    } cases[] = {
        // The whole design moment (150 kNm) in one step is beyond the elastic range.
        {"extended_endplate_ec3.dat", {{16, 1}, {17, 2}, {180, 1.0}}, " 1   Spring model: first load step not elastic (record 180)"},
        // A welded joint has no tension spring: no equilibrium.
        {"welded_ec3.dat", {{16, 1}, {17, 2}, {180, 0.1}}, " 1   Spring model: no equilibrium within 200 iterations"},
        {"extended_endplate_ec3.dat", {{16, 1}, {17, 2}, {180, 0}}, " 1   Spring model: load increment (record 180) must be > 0"},
        {"extended_endplate_ec3.dat", {{16, 1}, {17, 0}, {180, 0.1}}, " 1   Spring model: spring law (record 17) must be 1 or 2"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(calculate(c.example, c.records), 0) << c.line;
        const auto lines = protocol();
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.back(), c.line);
    }
}

}  // namespace
}  // namespace zub::moment::test
