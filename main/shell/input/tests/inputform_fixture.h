// What the tests of the whole input form share: the per-user folders, the delivered
// texts and library tables, a project joint table with the record being edited, the
// working joint, message boxes answered and recorded, and the user's ways of choosing,
// typing and clicking.
#pragma once

#include "shell/input/frminput1.h"

#include "shell/input/inputmodel.h"  // first: the model under its own event name

#include <QStatusBar>  // before the edits, which keep one

#include "jointcompare.h"
#include "model/jointtable.h"
#include "model/mylib.h"
#include "model/project.h"
#include "shell/projman/projectops.h"
#include "ui/qonchoices.h"
#include "ui/qonedits.h"
#include "model/redrawswitch.h"
#include "keyboard.h"
#include "shelltest.h"
#include "model/table.h"
#include "testsupport.h"

#include <QApplication>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace inputtest {

class InputForm : public ::testing::Test {
protected:
    shelltest::UserFolders user;
    modeltest::DeliveredLanguage language;
    std::vector<TMessageDialog> asked;
    int answer = mrYes;
    TMessageSink previousSink;
    TTable table;
    TJointData joint;
    std::unique_ptr<TFrmInput1> form;

    void SetUp() override
    {
        modeltest::OpenDeliveredTables();
        previousSink = SetMessageSink([this](const TMessageDialog& d) {
            asked.push_back(d);
            return answer;
        });
        Project().SetDesignCode(1);
        CreateJointTable(user.home.path.string(), "P.zdf");
        table.SetFileName(user.home.file("P.zdf"));
        table.Open();
    }
    void TearDown() override
    {
        form.reset();
        table.Close();
        Project().SetCurrentJoint("");
        SetMessageSink(previousSink);
        DrawingEnabled = true;
    }

    /// A record as the project manager appends a new joint.
    void NewRecord() { AppendNewJoint(table); }
    /// A new record of a kind the lists do not offer (welded, header plate, fin plate):
    /// its codes stand in the record as an imported joint holds them.
    void NewRecordOfKind(int framing, int cfg, int conn)
    {
        NewRecord();
        table.Edit();
        table.FieldByName("Framing").SetAsInteger(framing);
        table.FieldByName("Cod_Cfg").SetAsFloat(cfg);
        table.FieldByName("Cod_Conn").SetAsFloat(conn);
        table.FieldByName("Cod_W").SetAsInteger(1);  // each of these kinds is welded
        table.Post();
    }
    /// A saved joint of the sample kind as the record.
    void SampleRecord(jointsamples::Kind kind)
    {
        TJointData sample;
        jointsamples::fill(sample, kind);
        SaveJointToTable(table, sample, /*append=*/true);
        Project().SetCurrentJoint(sample.Joint_ID);  // as the project tree chose it
    }
    /// The joint of the record as it is stored now, read through a second table.
    void ReadRecord(TJointData& into)
    {
        TTable second;
        second.SetFileName(table.FileName());
        second.Open();
        LoadJointFromTable(second, into);
    }
    void Open()
    {
        form = std::make_unique<TFrmInput1>(joint, table);
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        ASSERT_TRUE(form->Load());
    }

    /// Chooses the entry as the user does.
    static void Choose(QComboBox* combo, int index)
    {
        ASSERT_GE(index, 0);
        ASSERT_LT(index, combo->count());
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    }
    static void Choose(QComboBox* combo, const char* text)
    {
        const int index = combo->findText(QString::fromLatin1(text));
        ASSERT_GE(index, 0) << text << " is not offered";
        Choose(combo, index);
    }
    static void Type(QLineEdit* edit, const QString& text) { shelltest::Type(edit, text); }
    static bool TabShown(QTabWidget* pages, QWidget* page)
    {
        return pages->isTabVisible(pages->indexOf(page));
    }
};

}  // namespace inputtest
