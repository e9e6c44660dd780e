// SPDX-License-Identifier: MIT
#include "platform/controls/displayfield.h"

namespace {

// QLineEdit keeps two pixels between the frame and the text on either side;
// negative text margins take them back.
constexpr int LineEditInnerMargin = 2;

} // namespace

DisplayField::DisplayField(QWidget *parent)
    : QLineEdit(parent)
{
    setTextMargins(-LineEditInnerMargin, 0, -LineEditInnerMargin, 0);
}

void DisplayField::setText(const QString &text)
{
    QLineEdit::setText(text);
    // setText leaves the cursor after the last character, and a text wider
    // than the field would be scrolled to show it.
    setCursorPosition(0);
}
