// What the editor tests share: the application, the per-user folders, the delivered
// English texts and library tables, and a fixture that keys a frame's edits.
#pragma once

#include "shelltest.h"

#include "model/datmodul.h"
#include "model/jointdata.h"
#include "jointsamples.h"
#include "model/mylib.h"

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace framestest {

/// The program directory's texts and tables, message boxes answered and recorded.
struct Environment : shelltest::UserFolders {
    Environment()
    {
        SetProgramLanguage("UK");
        EXPECT_TRUE(DM().OpenLibraryTables(ZUB_PROGRAM_DIR));
    }
    ~Environment() { SetProgramLanguage("none-open"); }
};

/// A sample joint of the kind, every component given.
inline std::unique_ptr<TJointData> SampleJoint(jointsamples::Kind kind)
{
    auto joint = std::make_unique<TJointData>();
    jointsamples::fill(*joint, kind);
    return joint;
}

/// Replaces the edit's text as the user types it, then Enter (commit) or Escape.
inline void TypeInto(QLineEdit* edit, const QString& text, Qt::Key finish = Qt::Key_Return)
{
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, finish);
}

}  // namespace framestest
