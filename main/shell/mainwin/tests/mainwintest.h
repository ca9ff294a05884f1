// What the main window's tests share: the user's folders in a temporary folder, the
// delivered English texts, settings read afresh, and no joint bound.
#pragma once

#include "shelltest.h"

#include "shell/mainwin/frmmain.h"
#include "ui/settings.h"

#include "model/jointdata.h"
#include "model/mylib.h"
#include "model/project.h"
#include "calcio/resultstate.h"

#include "model/datmodul.h"
#include "calcio/interfacefile.h"
#include "calcio/interfacewriter.h"
#include "model/jointtable.h"
#include "calcio/runcalculation.h"
#include "model/table.h"

#include "main/calcio/tests/examplejoints.h"

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>

#include <gtest/gtest.h>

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

/// A drag of pane `from` dropped onto pane `to` of `w`, as the platform delivers it.
inline void dropPane(TFrmMain& w, TPane from, TPane to)
{
    TPaneBox* target = w.PaneBox(to);
    QMimeData mime;
    mime.setData(TPaneBox::MimeType, QByteArray::number(static_cast<int>(from)));
    const QPointF at(target->width() / 2.0, target->height() / 2.0);
    QDragEnterEvent enter(at.toPoint(), Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent drop(at, Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
}

/// The delivered extended end-plate joint (IPE 360 to HEB 300) stored in a fresh joint
/// table of a scratch working directory, loaded back from it as the current joint and
/// calculated by the real moment library.
struct CalculatedJoint {
    shelltest::TempFolder work;
    TJointData current, working;
    std::string error;  //!< empty when the joint was calculated

    CalculatedJoint()
    {
        WorkDir = work.dir();
        SetProgramLanguage("UK");
        SetOutputLanguage("UK");
        if (!DM().OpenLibraryTables(AppDir) || !LoadCalculationLibraries(AppDir, error)) {
            error = "the program directory's tables and libraries cannot be opened " + error;
            return;
        }
        Project().SetDesignCode(1);
        TJointData stored;
        calciotest::exampleEndPlateJoint(stored);
        CreateJointTable(work.path.string(), "P.zdf");
        TTable& table = DM().Joint;
        table.SetFileName(work.file("P.zdf"));
        table.Open();
        table.Append();
        stored.SaveToTable(table);
        stored.SaveInputColumns(table);
        table.Post();
        table.Last();
        LoadJointFromTable(table, current);
        Project().SetCurrentJoint(current.Joint_ID);
        InterfaceFileName = "Input.dat";
        WriteInterfaceFile(table, current, InterfaceFilePath());
        if (!RunCalculation(current))
            error = "the joint did not calculate to its end";
    }
    ~CalculatedJoint()
    {
        DM().Joint.Close();
        Project().SetCurrentJoint("<Joint not specified>");
        Project().SetDesignCode(0);
    }
};

}  // namespace mainwintest
