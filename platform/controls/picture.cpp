// SPDX-License-Identifier: MIT
#include "platform/controls/picture.h"

#include "platform/controls/pngfile.h"

#include <QPainter>

// Draws a PNG that pixmap() reads on first use and keeps until the source or the device pixel
// ratio changes.
Picture::Picture(QWidget *parent)
    : QWidget(parent)
{
}

void Picture::setSource(const QString &path)
{
    m_source = path;
    // No screen has ratio 0, so the next pixmap() call reads the file again.
    m_cachedRatio = 0;
    update();
}

QPixmap Picture::pixmap() const
{
    const qreal ratio = devicePixelRatioF();
    if (m_cachedRatio == ratio)
        return m_cached;
    m_cached = QPixmap::fromImage(readPng(m_source, ratio));
    m_cachedRatio = ratio;
    return m_cached;
}

void Picture::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawPixmap(QPoint(0, 0), pixmap());
}
