// SPDX-License-Identifier: MIT
#pragma once

#include <QLineEdit>

// An edit field that only the program writes and the user only reads: it
// stays disabled and shows its text from the first character, never
// scrolled to the cursor, which the user cannot see or move anyway. Its
// text runs from the inside of the frame with no further margin, so a
// narrow field holds as many characters as its frame leaves room for.
class DisplayField : public QLineEdit
{
    Q_OBJECT

public:
    explicit DisplayField(QWidget *parent = nullptr);

    // Deliberately hides QLineEdit::setText, so that every text written
    // through this type is shown from its start.
    void setText(const QString &text);
};
