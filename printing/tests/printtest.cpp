/*
 * Makes one QApplication on first use and registers a gtest environment that deletes it after all
 * tests.
 */
#include "printtest.h"

#include <gtest/gtest.h>

namespace printtest {

namespace {
QApplication* Application = nullptr;

struct DeleteApplication : ::testing::Environment {
    void TearDown() override
    {
        delete Application;
        Application = nullptr;
    }
};
const auto* const Registered = ::testing::AddGlobalTestEnvironment(new DeleteApplication);
}  // namespace

QApplication& App()
{
    // Static, because QApplication keeps references to argc and argv for its whole life.
    static int argc = 1;
    static char name[] = "printing_tests";
    static char* argv[] = {name, nullptr};
    if (!Application)
        Application = new QApplication(argc, argv);
    return *Application;
}

}  // namespace printtest
