// What the main window's tests share: the user's folders in a temporary folder, the
// delivered English texts, settings read afresh, and no joint bound.
#pragma once

#include "shelltest.h"

#include "settings.h"

#include "jointdata.h"
#include "mylib.h"
#include "project.h"
#include "resultstate.h"

#include <sys/stat.h>

namespace mainwintest {

struct Environment : shelltest::UserFolders {
    std::vector<TMessageDialog>& messages = UserFolders::messages;
    Environment()
    {
        const std::string runtime = home.file("runtime");
        mkdir(runtime.c_str(), 0700);
        setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
        ReadSettingsFile();
        SetProgramLanguage("UK");
        ResultsAvailable = false;
        ResultSource() = {};
    }
    ~Environment()
    {
        ResultsAvailable = false;
        ResultSource() = {};
        SetProgramLanguage("none-open");
    }
};

}  // namespace mainwintest
