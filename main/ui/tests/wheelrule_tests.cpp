// The mouse wheel over the program's lists and number boxes: with the keyboard focus
// elsewhere the wheel scrolls the page and no value changes; with the focus in the
// control it changes the value, as on any desktop.
#include "ui/wheelrule.h"

#include "ui/qonchoices.h"
#include "userinput.h"

#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

QApplication& app()
{
    static int argc = 1;
    static char name[] = "ui_tests";
    static char* argv[] = {name, nullptr};
    if (!qApp)
        new QApplication(argc, argv);  // lives as long as the test program
    return *static_cast<QApplication*>(qApp);
}

/// A page taller than its window, scrolled, with one control near its top and a button
/// that holds the focus when the control should not.
struct Page {
    QWidget window;
    QScrollArea* scroll = nullptr;
    QPushButton* elsewhere = nullptr;

    explicit Page(QWidget* control)
    {
        window.resize(320, 240);
        auto* outer = new QVBoxLayout(&window);
        scroll = new QScrollArea(&window);
        outer->addWidget(scroll);
        auto* content = new QWidget;
        content->setMinimumHeight(1200);
        auto* v = new QVBoxLayout(content);
        elsewhere = new QPushButton("Elsewhere", content);
        v->addWidget(elsewhere);
        v->addWidget(control);
        v->addStretch(1);
        scroll->setWidget(content);
        scroll->setWidgetResizable(true);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    int scrolled() const { return scroll->verticalScrollBar()->value(); }
};

struct Kind {
    const char* name;
    std::function<QWidget*()> make;
    std::function<QString(QWidget*)> value;
};

QComboBox* list(QComboBox* box)
{
    box->addItems({"IPE 300", "IPE 330", "IPE 360", "IPE 400", "IPE 450"});
    box->setCurrentIndex(2);
    return box;
}

const Kind kKinds[] = {
    {"list", [] { return list(new QComboBox); },
     [](QWidget* w) { return static_cast<QComboBox*>(w)->currentText(); }},
    {"editable list",
     [] {
         auto* box = list(new QComboBox);
         box->setEditable(true);
         return box;
     },
     [](QWidget* w) { return static_cast<QComboBox*>(w)->currentText(); }},
    {"program's list", [] { return list(new TComboBoxQon(nullptr)); },
     [](QWidget* w) { return static_cast<QComboBox*>(w)->currentText(); }},
    {"count",
     [] {
         auto* box = new QSpinBox;
         box->setRange(1, 11);
         box->setValue(3);
         return box;
     },
     [](QWidget* w) { return QString::number(static_cast<QSpinBox*>(w)->value()); }},
    {"number",
     [] {
         auto* box = new QDoubleSpinBox;
         box->setRange(0, 100);
         box->setValue(20);
         return box;
     },
     [](QWidget* w) { return QString::number(static_cast<QDoubleSpinBox*>(w)->value()); }},
};

}  // namespace

// Each kind of control, the wheel turned over it without and with the keyboard focus.
TEST(WheelRule, ListsAndNumberBoxesTakeTheWheelOnlyWithTheFocus)
{
    app();
    InstallWheelRule();
    for (const Kind& kind : kKinds) {
        for (const bool focused : {false, true}) {
            SCOPED_TRACE(std::string(kind.name) + (focused ? ", focused" : ", not focused"));
            QWidget* control = kind.make();
            Page page(control);
            if (focused)
                control->setFocus(Qt::TabFocusReason);
            else
                page.elsewhere->setFocus(Qt::TabFocusReason);
            QApplication::processEvents();
            const QString before = kind.value(control);
            const int scrolledBefore = page.scrolled();
            ASSERT_TRUE(userinput::Wheel(control, -1));  // one notch towards the user
            if (focused) {
                EXPECT_NE(kind.value(control), before);
                EXPECT_EQ(page.scrolled(), scrolledBefore);
            } else {
                EXPECT_EQ(kind.value(control), before);
                EXPECT_GT(page.scrolled(), scrolledBefore);
                EXPECT_FALSE(control->hasFocus()) << "the wheel gave the control the focus";
            }
        }
    }
}
