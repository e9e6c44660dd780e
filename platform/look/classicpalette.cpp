// SPDX-License-Identifier: MIT
#include "platform/look/classicpalette.h"

namespace {

// The system colours of a light desktop.
const QColor Face(240, 240, 240);
const QColor Ink(0, 0, 0);
const QColor Paper(255, 255, 255);
const QColor EdgeHighlight(255, 255, 255);  // top-left outer edge of a raised bevel
const QColor EdgeLight(227, 227, 227);      // top-left inner edge
const QColor EdgeShadow(160, 160, 160);     // bottom-right inner edge, etched lines
const QColor EdgeDarkShadow(105, 105, 105); // bottom-right outer edge
const QColor GreyText(109, 109, 109);
const QColor Selection(0, 120, 215);
const QColor SelectedText(255, 255, 255);
const QColor HintBackground(255, 255, 225);
const QColor LinkText(0, 102, 204);
const QColor VisitedLinkText(128, 0, 128);
const QColor AlternateRow(246, 246, 246);

} // namespace

// Fills the three colour groups in one loop, so a role set in its body is set for each group.
// Active and Inactive come out identical, and a window therefore keeps its colours when it loses
// the focus. Disabled differs only in its text, field and selection colours.
QPalette classicPalette()
{
    QPalette palette;
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const bool disabled = group == QPalette::Disabled;
        const QColor text = disabled ? GreyText : Ink;
        palette.setColor(group, QPalette::Window, Face);
        palette.setColor(group, QPalette::WindowText, text);
        palette.setColor(group, QPalette::Button, Face);
        palette.setColor(group, QPalette::ButtonText, text);
        // A disabled edit field shows the face colour behind its grey text.
        palette.setColor(group, QPalette::Base, disabled ? Face : Paper);
        palette.setColor(group, QPalette::Text, text);
        // Disabled rows lose their striping: both row colours become the face colour 240, while
        // enabled rows alternate between 255 and 246.
        palette.setColor(group, QPalette::AlternateBase, disabled ? Face : AlternateRow);
        palette.setColor(group, QPalette::BrightText, Paper);
        palette.setColor(group, QPalette::Light, EdgeHighlight);
        palette.setColor(group, QPalette::Midlight, EdgeLight);
        palette.setColor(group, QPalette::Mid, EdgeShadow);
        // The four edge colours serve five roles, so Mid and Dark share the shadow colour 160.
        palette.setColor(group, QPalette::Dark, EdgeShadow);
        palette.setColor(group, QPalette::Shadow, EdgeDarkShadow);
        // In a disabled field the selection takes the field's own background and grey text, so a
        // selection left there no longer stands out.
        palette.setColor(group, QPalette::Highlight, disabled ? Face : Selection);
        palette.setColor(group, QPalette::HighlightedText, disabled ? GreyText : SelectedText);
        palette.setColor(group, QPalette::Link, LinkText);
        palette.setColor(group, QPalette::LinkVisited, VisitedLinkText);
        palette.setColor(group, QPalette::ToolTipBase, HintBackground);
        // The hint background is the same in each group, so its text stays black even in the
        // disabled one.
        palette.setColor(group, QPalette::ToolTipText, Ink);
        palette.setColor(group, QPalette::PlaceholderText, GreyText);
    }
    return palette;
}
