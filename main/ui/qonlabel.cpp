/*
 * Keeps the label's text in step with its language binding and unit: any binding change or new
 * unit rebuilds the caption.
 */
#include "qonlabel.h"

#include "qoncommon.h"
#include "model/wintext.h"

TLabelQon::TLabelQon(QWidget* parent) : QLabel(parent)
{
    language_.OnChange = [this] { UpdateCaption(); };
}

void TLabelQon::SetSIUnit(const std::string& value)
{
    siUnit_ = value;
    UpdateCaption();
}

void TLabelQon::UpdateCaption()
{
    const std::optional<TQonCaption> caption = language_.Caption(TQonCaptionKind::Label, siUnit_);
    // Without UseLanguage there is no caption, so a text the program set stays.
    if (!caption)
        return;
    // A label with a buddy underlines its accelerator itself.
    setText(buddy() ? FromWin1252(caption->caption) : QonLabelText(caption->caption));
}
