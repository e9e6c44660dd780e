// SPDX-License-Identifier: MIT
#include "platform/look/formstyle.h"

#include "platform/look/formpalette.h"

#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionGroupBox>

// Wraps Qt's Fusion style, which the proxy then owns, and changes only the palette, the icons of
// dialog buttons and the group box; the rest goes to the base style. subControlRect alone decides
// where a group box's frame and caption lie, and drawComplexControl asks it for both, so layout
// and painting agree.
FormStyle::FormStyle()
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
{
}

QPalette FormStyle::standardPalette() const
{
    return formPalette();
}

void FormStyle::polish(QPalette &palette)
{
    // Whatever the desktop's theme offers, every role is replaced.
    palette = formPalette();
}

int FormStyle::styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                         QStyleHintReturn *returnData) const
{
    // The buttons of message boxes show their caption alone, on every desktop.
    if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
        return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

QRect FormStyle::subControlRect(ComplexControl control, const QStyleOptionComplex *option,
                                SubControl subControl, const QWidget *widget) const
{
    if (control != CC_GroupBox)
        return QProxyStyle::subControlRect(control, option, subControl, widget);
    const auto *box = qstyleoption_cast<const QStyleOptionGroupBox *>(option);
    if (!box)
        return QProxyStyle::subControlRect(control, option, subControl, widget);

    const QFontMetrics &metrics = box->fontMetrics;
    const int captionHeight = metrics.height();
    switch (subControl) {
    case SC_GroupBoxFrame:
        // With a caption 16 pixels high the frame starts 8 pixels down, level with the middle of
        // the text.
        return box->rect.adjusted(0, captionHeight / 2, 0, 0);
    case SC_GroupBoxLabel: {
        // The 4 extra pixels are a gap of 2 on each side, which the drawing takes off again. An
        // empty caption has width 0 and cuts no gap into the frame.
        const int width = box->text.isEmpty() ? 0 : metrics.horizontalAdvance(box->text) + 4;
        return {box->rect.left() + CaptionIndent, box->rect.top(), width, captionHeight};
    }
    case SC_GroupBoxContents:
        return box->rect.adjusted(2, captionHeight, -2, -2);
    default:
        return QProxyStyle::subControlRect(control, option, subControl, widget);
    }
}

void FormStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                                   QPainter *painter, const QWidget *widget) const
{
    const auto *box = qstyleoption_cast<const QStyleOptionGroupBox *>(option);
    // Checkable boxes are left to the base style, as the drawing below paints no check box.
    if (control != CC_GroupBox || !box || (box->subControls & SC_GroupBoxCheckBox)) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }

    painter->save();
    const QRect frame = subControlRect(control, option, SC_GroupBoxFrame, widget);
    const QRect caption = subControlRect(control, option, SC_GroupBoxLabel, widget);
    // An etched frame: a shadow line with a light line one pixel inside it,
    // broken where the caption sits.
    painter->setClipRegion(QRegion(box->rect).subtracted(QRegion(caption)));
    // A one-pixel pen draws a rectangle one pixel wider than its width. In a frame covering
    // columns 0 to 99 the shadow lines fall on 0 and 98 and the light ones on 1 and 99.
    const QRect outer = frame.adjusted(0, 0, -2, -2);
    painter->setPen(box->palette.color(QPalette::Light));
    painter->drawRect(outer.translated(1, 1));
    painter->setPen(box->palette.color(QPalette::Mid));
    // Drawn second, so that the shadow wins where the two outlines cross.
    painter->drawRect(outer);
    // The clip leaves out the caption's rectangle, so it must go before the text is drawn.
    painter->setClipping(false);

    if (!box->text.isEmpty()) {
        // A disabled box keeps the look of an enabled one.
        painter->setPen(box->palette.color(QPalette::Active, QPalette::WindowText));
        painter->drawText(caption.adjusted(2, 0, -2, 0),
                          Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, box->text);
    }
    painter->restore();
}
