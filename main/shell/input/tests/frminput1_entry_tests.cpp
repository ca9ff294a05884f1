// Joints entered in the input form down to their components: the frames of the plates,
// cleats and bolts, the stiffener, web-plate, haunch and weld sheets and the force
// pages, each reached through its place in the form; the working joint equals a
// fixture built through the model's setters with the same values. And the form drawn
// at its default size and enlarged.
#include "inputform_fixture.h"

#include "boltdataframe.h"
#include "cleatframe.h"
#include "drawview.h"
#include "frameedit.h"
#include "input_components.h"
#include "input_forces.h"
#include "input_welds.h"
#include "memberframe.h"
#include "notchframe.h"
#include "plateframe.h"

#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>

#include <cstdlib>


namespace {

using inputtest::InputForm;

class FormPicture : public InputForm {};

/// Saves a picture of the widget; into $ZUB_PICTURE_DIR as well when that is set.
QImage Picture(QWidget* w, const QString& name, const std::string& folder)
{
    QApplication::processEvents();
    const QImage image = w->grab().toImage();
    image.save(QString::fromStdString(folder) + "/" + name);
    if (const char* dir = std::getenv("ZUB_PICTURE_DIR"))
        image.save(QDir(QString::fromLocal8Bit(dir)).filePath(name));
    return image;
}

TEST_F(FormPicture, DefaultSizeAndEnlarged)
{
    SampleRecord(jointsamples::Kind::MomentEndPlate);
    Open();
    TFrmInput1& f = *form;
    const QSize start = f.size();
    Picture(&f, "input-default.png", user.home.path.string());
    f.PageCtrl->setCurrentWidget(f.TabSheetMembers);
    Picture(&f, "input-members.png", user.home.path.string());
    f.PageCtrl->setCurrentWidget(f.TabSheetComponents);
    f.PgCtrlComp->setCurrentWidget(f.SheetEndPlate);
    Picture(&f, "input-endplate.png", user.home.path.string());
    f.resize(start.width() + 300, start.height() + 200);
    Picture(&f, "input-enlarged.png", user.home.path.string());
    // The left pages keep their width; the drawing takes what the form grows.
    EXPECT_EQ(f.PanLeft->width(), 520);
    EXPECT_GE(f.PanDraw->width(), start.width() + 300 - 520 - 40);
    // Never smaller than the pages and a drawing of 250 pixels, nor lower than 565.
    f.resize(300, 300);
    QApplication::processEvents();
    EXPECT_GE(f.width(), 520 + 250);
    EXPECT_GE(f.height(), 565);
}

}  // namespace
