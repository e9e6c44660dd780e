// SPDX-License-Identifier: MIT
#include "platform/controls/bitmapbutton.h"

#include "platform/controls/focusafterdisabling.h"
#include "platform/controls/keyboardpolicy.h"
#include "platform/controls/pngfile.h"

#include <QApplication>
#include <QImage>
#include <QPointer>
#include <QShortcutEvent>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <QTimer>

namespace {

constexpr int GlyphSize = 18;
constexpr int GlyphSpacing = 4;

// What a kind brings: its caption and its compiled-in glyph picture, both
// empty for Custom.
struct KindParts
{
    QString caption;
    QString glyphPath;
};

KindParts partsOf(BitmapButton::Kind kind)
{
    switch (kind) {
    case BitmapButton::Kind::Ok:
        return {QStringLiteral("OK"), QStringLiteral(":/glyphs/ok.png")};
    case BitmapButton::Kind::Retry:
        return {QStringLiteral("&Wiederholen"), QStringLiteral(":/glyphs/retry.png")};
    case BitmapButton::Kind::Close:
        return {QStringLiteral("S&chließen"), QStringLiteral(":/glyphs/close.png")};
    case BitmapButton::Kind::Custom:
        break;
    }
    return {};
}

// The glyph picture holds the normal image on the left half and the
// disabled one on the right; the colour of its bottom-left pixel stands for
// "transparent" wherever it occurs.
QImage transparentGlyphStrip(const QString &path, qreal devicePixelRatio)
{
    QImage image = readPng(path, devicePixelRatio);
    if (image.isNull() || image.width() < 2)
        return {};
    image = image.convertToFormat(QImage::Format_ARGB32);
    const QRgb key = image.pixel(0, image.height() - 1) & RGB_MASK;
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if ((line[x] & RGB_MASK) == key)
                line[x] = qRgba(0, 0, 0, 0);
        }
    }
    return image;
}

} // namespace

BitmapButton::BitmapButton(QWidget *parent)
    : QPushButton(parent)
{
    // Enter clicks whichever button holds the focus, dialog or not.
    setAutoDefault(true);
    // The default frame follows the focus, so every focus change may alter
    // how this button is drawn.
    connect(qApp, &QApplication::focusChanged, this, [this] { update(); });
}

void BitmapButton::setKind(Kind kind)
{
    // A caption of the button's own survives the kind whenever it was set;
    // only a caption the previous kind brought is replaced.
    const bool captionFromKind = text().isEmpty() || text() == m_kindCaption;
    m_kind = kind;
    m_kindCaption = partsOf(kind).caption;
    if (captionFromKind)
        setText(m_kindCaption);
    setDefault(kind == Kind::Ok);
    m_glyphRatio = 0;
    if (isVisible())
        joinKeyboardPolicy();
    update();
}

void BitmapButton::loadGlyphs(qreal devicePixelRatio)
{
    m_glyphRatio = devicePixelRatio;
    m_normalGlyph = QPixmap();
    m_disabledGlyph = QPixmap();
    const QString path = partsOf(m_kind).glyphPath;
    if (path.isEmpty())
        return;
    const QImage strip = transparentGlyphStrip(path, devicePixelRatio);
    if (strip.isNull())
        return;

    const int half = strip.width() / 2;
    m_normalGlyph = QPixmap::fromImage(strip.copy(0, 0, half, strip.height()));
    m_disabledGlyph = QPixmap::fromImage(strip.copy(half, 0, half, strip.height()));
    m_normalGlyph.setDevicePixelRatio(strip.devicePixelRatio());
    m_disabledGlyph.setDevicePixelRatio(strip.devicePixelRatio());
}

bool BitmapButton::event(QEvent *event)
{
    // An access key clicks at once and leaves the focus where it is; Qt's
    // own handling would focus the button and click it a moment later.
    if (event->type() == QEvent::Shortcut && !static_cast<QShortcutEvent *>(event)->isAmbiguous()) {
        if (isEnabled())
            click();
        return true;
    }
    return QPushButton::event(event);
}

void BitmapButton::paintEvent(QPaintEvent *)
{
    if (m_glyphRatio != devicePixelRatioF())
        loadGlyphs(devicePixelRatioF());

    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // The dark default frame marks the button Enter would click: the one
    // with the focus, or the default button while no other button has it.
    const QWidget *focus = window()->focusWidget();
    const bool otherButtonFocused =
        focus && focus != this && focus->hasFocus() && qobject_cast<const QPushButton *>(focus);
    if (hasFocus() || (m_kind == Kind::Ok && !otherButtonFocused))
        option.features |= QStyleOptionButton::DefaultButton;
    else
        option.features &= ~QStyleOptionButton::DefaultButton;
    option.text.clear();
    option.icon = QIcon();
    painter.drawControl(QStyle::CE_PushButtonBevel, option);

    if (option.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focusOption;
        focusOption.initFrom(this);
        focusOption.rect = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &option, this);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focusOption);
    }

    QRect contents = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    if (isDown())
        contents.translate(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
                           style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this));

    const QPixmap &glyph = isEnabled() ? m_normalGlyph : m_disabledGlyph;
    const int glyphWidth = glyph.isNull() ? 0 : GlyphSize;
    const int textWidth = fontMetrics().size(Qt::TextShowMnemonic, text()).width();
    const int gap = (glyphWidth > 0 && textWidth > 0) ? GlyphSpacing : 0;
    const int left = contents.x() + (contents.width() - (glyphWidth + gap + textWidth)) / 2;

    if (!glyph.isNull()) {
        const int top = contents.y() + (contents.height() - GlyphSize) / 2;
        painter.drawPixmap(QRect(left, top, GlyphSize, GlyphSize), glyph);
    }
    // The access key stays underlined at all times, not only while Alt is
    // held.
    const QRect textRect(left + glyphWidth + gap, contents.y(), textWidth, contents.height());
    painter.drawItemText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, palette(),
                         isEnabled(), text(), QPalette::ButtonText);
}

void BitmapButton::changeEvent(QEvent *event)
{
    QPushButton::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        update();
}

void BitmapButton::focusOutEvent(QFocusEvent *event)
{
    QPushButton::focusOutEvent(event);
    // Outside a dialog Qt drops the default flag of an auto-default button
    // that loses the focus; the Ok kind stays the window's default button.
    if (m_kind == Kind::Ok)
        setDefault(true);
}

bool BitmapButton::focusNextPrevChild(bool next)
{
    return FocusAfterDisabling::letGoOfFocusWhenDisabled(this) || QPushButton::focusNextPrevChild(next);
}

void BitmapButton::showEvent(QShowEvent *event)
{
    QPushButton::showEvent(event);
    // Only now is the widget tree complete, so window() is the real window.
    joinKeyboardPolicy();
}

void BitmapButton::joinKeyboardPolicy()
{
    KeyboardPolicy::of(window())->addButton(this, m_kind == Kind::Ok);
}

void BitmapButton::nextCheckState()
{
    QPushButton::nextCheckState();
    if (m_kind != Kind::Close)
        return;
    // Every way of clicking (mouse, Space, Enter, access key, click()) runs
    // through here just before released() and clicked() go out. A close
    // button's click closes its window and reaches no clicked() handler, so
    // the signals are held back until control is back in the event loop.
    blockSignals(true);
    QTimer::singleShot(0, this, [this] { blockSignals(false); });
    const QPointer<QWidget> target = window();
    if (target)
        target->close();
}
