// SPDX-License-Identifier: MIT
#pragma once

#include <QProxyStyle>

// The application's style: the base style's controls, with the changes
// the window's layout is drawn for. A group box has an etched frame whose
// top line runs through the middle of its caption, the caption 8 pixels
// from the left edge; children placed near the top therefore sit inside
// the frame. The palette is the form palette in every role (formpalette.h):
// the classic light one (the face colour the pictures are drawn on
// included), never the desktop's, unless a high-contrast mode asks for the
// system's colours. The
// buttons of message boxes carry no icons.
class FormStyle : public QProxyStyle
{
    Q_OBJECT

public:
    FormStyle();

    static constexpr int CaptionIndent = 8;

    QPalette standardPalette() const override;
    void polish(QPalette &palette) override;
    using QProxyStyle::polish;
    int styleHint(StyleHint hint, const QStyleOption *option = nullptr, const QWidget *widget = nullptr,
                  QStyleHintReturn *returnData = nullptr) const override;

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex *option, SubControl subControl,
                         const QWidget *widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                            const QWidget *widget) const override;
};
