// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

class QToolButton;

// A vertical stepper: an up half above a down half, each a small arrow
// button. A click on a half moves the position by one within
// [minimum, maximum] and only then emits clicked(); a click that cannot move
// it emits nothing, and neither does setPosition(). Holding a half down
// repeats the step, one signal per step. The stepper is no tab stop and a
// click does not focus it; the window may give it the keyboard focus, and
// then Up and Down step it exactly as a click on that half does (a held key
// repeats, one signal per step) and a focus frame is drawn around it. A
// focused stepper that is disabled lets go of the focus rather than passing
// it on to the next control.
class UpDown : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int minimum READ minimum WRITE setMinimum)
    Q_PROPERTY(int maximum READ maximum WRITE setMaximum)
    Q_PROPERTY(int position READ position WRITE setPosition)

public:
    enum class Button { Up, Down };
    Q_ENUM(Button)

    explicit UpDown(QWidget *parent = nullptr);

    int minimum() const { return m_minimum; }
    void setMinimum(int minimum);
    int maximum() const { return m_maximum; }
    void setMaximum(int maximum);
    int position() const { return m_position; }
    void setPosition(int position);

    // The two halves, for accessible names and for tests that click them.
    QToolButton *upButton() const { return m_up; }
    QToolButton *downButton() const { return m_down; }

signals:
    void clicked(UpDown::Button button);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void step(Button button);
    void updateFocusFrame();

    QToolButton *m_up;
    QToolButton *m_down;
    int m_minimum = 0;
    int m_maximum = 100;
    int m_position = 0;
};
