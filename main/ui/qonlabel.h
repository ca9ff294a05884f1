// A label captioned from the language binding, with the unit of the value beside it.
#pragma once

#include "qonlanguage.h"

#include <QLabel>

#include <string>

class TLabelQon : public QLabel {
public:
    explicit TLabelQon(QWidget* parent = nullptr);

    TLanguageQon& Language() { return language_; }
    /// The unit shown in the caption, "[kNm]" (Windows-1252 text).
    const std::string& SIUnit() const { return siUnit_; }
    void SetSIUnit(const std::string& value);

private:
    void UpdateCaption();

    TLanguageQon language_;
    std::string siUnit_;
};
