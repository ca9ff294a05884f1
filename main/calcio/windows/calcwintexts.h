// What the calculation interface's windows share: their texts from the screen
// language and the look of their plain-text views.
#pragma once

#include "calcio/resultstate.h"
#include "ui/screenlanguage.h"

#include "model/jointdata.h"
#include "model/mylib.h"
#include "model/project.h"
#include "model/wintext.h"

#include <QColor>
#include <QFont>
#include <QHBoxLayout>
#include <QPalette>
#include <QPushButton>
#include <QString>
#include <QWidget>

/// The caption part of a screen-language value ("caption|hint"), "&" kept as the
/// accelerator mark.
inline QString ScreenCaption(const char* section, const char* key)
{
    const std::string value = ScreenValue(section, key);
    return FromWin1252(value.substr(0, value.find('|')));
}

/// A window's caption with the ID of the joint whose results it shows.
inline QString ResultCaption(const QString& caption)
{
    const TJointData* joint = ResultSource().CurrentJoint;
    return FromWin1252(JointCaption(ToWin1252(caption), joint ? joint->Joint_ID : std::string()));
}

/// A program-language text as shown ("#" a line break, "&" dropped).
inline QString ScreenText(const char* section, const char* key)
{
    return FromWin1252(LangText(section, key));
}

/// The protocol's and data files' view: Courier (Liberation Mono) in navy.
inline void SetCourierNavy(QWidget* view)
{
    QPalette navy = view->palette();
    navy.setColor(QPalette::Text, QColor(0, 0, 128));
    view->setPalette(navy);
    QFont courier(QStringLiteral("Liberation Mono"));
    courier.setStyleHint(QFont::TypeWriter);
    view->setFont(courier);
}

/// The bottom panel of a result window: one Close button, the default, centred.
inline QWidget* CentredClosePanel(QWidget* parent, QPushButton*& close)
{
    auto* panel = new QWidget(parent);
    close = new QPushButton(panel);
    close->setDefault(true);
    auto* row = new QHBoxLayout(panel);
    row->addStretch();
    row->addWidget(close);
    row->addStretch();
    return panel;
}
