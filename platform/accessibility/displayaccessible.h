// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessibleWidget>

// What assistive technology sees of a control that only shows something (a
// label, a picture, a box of them). It reads as disabled only when it was
// disabled itself: a box disabled around it, so that nothing in it can be
// operated, changes nothing in what it shows, and screen readers pass over
// disabled content when they review a window.
//
// A display that is not shown still reads as visible and showing, with no
// size. Qt tells a screen reader when the "showing" state changes but never
// when "visible" does, so a display that was hidden when the screen reader
// first met it would stay invisible to it for good once shown; with no size
// a review passes it over while it is hidden.
//
// A display marked as presentational (its words are already in another
// control's name) is left out of a review altogether, as if it were not
// shown.
class DisplayAccessible : public QAccessibleWidget
{
public:
    DisplayAccessible(QWidget *widget, QAccessible::Role role);

    QAccessible::State state() const override;

    // Marks a display as presentational or not; it takes effect at once.
    static void setPresentational(QWidget *widget, bool presentational);
};
