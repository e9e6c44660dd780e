// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

// The client area of a window whose controls keep their designed place at
// the top-left. A StatusBar child is kept across the bottom edge at full
// width, as a bottom-aligned bar should be. The minimum size is the extent of
// the designed content (the right and bottom edges of the other children,
// plus the bar's height), so a scroll area around it scrolls everything once
// the window is smaller than that.
class FormClient : public QWidget
{
    Q_OBJECT

public:
    explicit FormClient(QWidget *parent = nullptr);

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void childEvent(QChildEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void placeStatusBar();
};
