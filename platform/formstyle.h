// SPDX-License-Identifier: MIT
#pragma once

#include <QProxyStyle>

// The application's style: the base style's controls, with two changes
// the window's layout is drawn for. A group box has an etched frame whose
// top line runs through the middle of its caption, the caption 8 pixels
// from the left edge; children placed near the top therefore sit inside
// the frame. The face colour of windows and buttons is the light grey
// RGB 240, 240, 240 the window's pictures are drawn on.
class FormStyle : public QProxyStyle
{
    Q_OBJECT

public:
    FormStyle();

    static constexpr int CaptionIndent = 8;

    void polish(QPalette &palette) override;
    using QProxyStyle::polish;

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex *option,
                         SubControl subControl, const QWidget *widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                            QPainter *painter, const QWidget *widget) const override;
};
