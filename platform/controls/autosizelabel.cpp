// SPDX-License-Identifier: MIT
#include "platform/controls/autosizelabel.h"

#include "platform/accessibility/accessiblefactory.h"
#include "platform/accessibility/displayaccessible.h"
#include "platform/look/wholepixelfont.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QStyle>

namespace {

// A label reads as its accessible name if it has one, else as its text.
class LabelAccessible : public DisplayAccessible
{
public:
    explicit LabelAccessible(QLabel *label)
        : DisplayAccessible(label, QAccessible::StaticText)
    {
    }

    // Only the name of a label without an accessible name comes from the text, read afresh on each
    // query; everything else, a set name included, goes to the base. The cast holds because the
    // constructor accepts nothing but a QLabel.
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<QLabel *>(widget())->text();
        return DisplayAccessible::text(t);
    }
};

} // namespace

AutoSizeLabel::AutoSizeLabel(QWidget *parent)
    : QLabel(parent)
{
    // Qt asks its factories for each class name up the inheritance chain, so a StaticText, matched
    // as an AutoSizeLabel, gets this interface too.
    installAccessibleFactory<AutoSizeLabel, LabelAccessible>();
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
    QLabel::setText(text);
    fitToText();
    nameAfterCaption();
}

void AutoSizeLabel::setSpokenCaption(const QString &caption)
{
    m_spokenCaption = caption;
    nameAfterCaption();
}

void AutoSizeLabel::nameAfterCaption()
{
    // Without a caption the accessible name stays untouched, and LabelAccessible falls back to the
    // text.
    if (m_spokenCaption.isEmpty())
        return;
    // A new name is news for a screen reader only when it differs.
    const QString name = m_spokenCaption + QLatin1Char(' ') + text();
    if (name != accessibleName())
        setAccessibleName(name);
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
    // The same font fitToText() measures with; QLabel's own painting would use font() as it is.
    painter.setFont(wholePixelFont(font()));
    style()->drawItemText(&painter, contentsRect(), int(alignment()) | Qt::TextSingleLine, palette(),
                          isEnabled(), text(), foregroundRole());
}

void AutoSizeLabel::fitToText()
{
    const int pad = padding();
    setContentsMargins(pad, pad, pad, pad);
    const QFontMetrics metrics(wholePixelFont(font()));
    // resize() keeps the top-left corner, so a longer text grows rightwards.
    resize(metrics.horizontalAdvance(text()) + 2 * pad, metrics.height() + 2 * pad);
}

StaticText::StaticText(QWidget *parent)
    : AutoSizeLabel(parent)
{
    // The base constructor fitted with a padding() of 0; this fit uses 2, so a text 30 by 13 takes
    // the label from 30 by 13 to 34 by 17.
    fitToText();
}
