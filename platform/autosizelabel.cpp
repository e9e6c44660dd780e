// SPDX-License-Identifier: MIT
#include "platform/autosizelabel.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QStyle>

namespace {

// Takes the font by value, so the label's own font() stays as it was set. fitToText() and
// paintEvent() both go through here: measured with one hinting and drawn with another, a text
// could be cut off.
QFont wholePixelFont(QFont font)
{
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

} // namespace

AutoSizeLabel::AutoSizeLabel(QWidget *parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setAutoFillBackground(false);
    setIndent(0);
    setMargin(0);
    fitToText();
}

void AutoSizeLabel::setText(const QString &text)
{
    // Must come before the fit, which reads text() back from QLabel.
    QLabel::setText(text);
    fitToText();
}

void AutoSizeLabel::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        fitToText();
}

void AutoSizeLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setFont(wholePixelFont(font()));
    style()->drawItemText(&painter, contentsRect(), int(alignment()) | Qt::TextSingleLine,
                          palette(), isEnabled(), text(), foregroundRole());
}

void AutoSizeLabel::fitToText()
{
    const int pad = padding();
    // The margins hold the padding, so paintEvent() can draw into contentsRect(): with pad 2, a
    // text 30 by 13 makes a label of 34 by 17 whose contentsRect() is 30 by 13.
    setContentsMargins(pad, pad, pad, pad);
    const QFontMetrics metrics(wholePixelFont(font()));
    // resize() keeps the top-left corner, so a longer text grows rightwards.
    resize(metrics.horizontalAdvance(text()) + 2 * pad, metrics.height() + 2 * pad);
}

StaticText::StaticText(QWidget *parent)
    : AutoSizeLabel(parent)
{
    fitToText();
}
