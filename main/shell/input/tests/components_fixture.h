// What the tests of the component, weld and force pages share: the per-user folders,
// the delivered English texts, a joint table with one record in edit mode, a working
// joint and the form's context with a counted redraw.
#pragma once

#include "shell/input/inputcontext.h"
#include "model/jointdata.h"
#include "model/jointtable.h"
#include "model/mylib.h"
#include "shelltest.h"
#include "model/table.h"

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <string>

namespace pagestest {

struct PagesFixture : ::testing::Test {
    shelltest::UserFolders folders;
    TTable table;
    TJointData joint;
    TInputContext ctx;
    int redraws = 0;

    PagesFixture()
    {
        SetProgramLanguage("UK");
        CreateJointTable(folders.home.path.string(), "P.zdf");
        table.SetFileName(folders.home.file("P.zdf"));
        table.Open();
        table.Append();
        table.Post();
        table.Edit();
        ctx.joint = &joint;
        ctx.jointTable = &table;
        ctx.designCode = 1;
        ctx.redraw = [this] { ++redraws; };
    }
    ~PagesFixture() override
    {
        table.Close();
        SetProgramLanguage("none-open");
    }

    double column(const char* name) { return table.FieldByName(name).AsFloat(); }

    /// Types `text` into the edit as the user does and commits it with Enter.
    static void type(QLineEdit* edit, const QString& text)
    {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
    }
};

}  // namespace pagestest
