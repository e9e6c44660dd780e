// SPDX-License-Identifier: MIT
#pragma once

#include <QPixmap>
#include <QWidget>

// A picture shown at its own size with its top-left corner on the widget's
// top-left corner: never scaled, never centred, never greyed when the
// widget is disabled. What lies outside the widget is cut off; what the
// picture leaves uncovered shows the parent. On a screen with more than one
// device pixel per pixel the "@2x" twin of the source is drawn instead, at
// the same size.
class Picture : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString source READ source WRITE setSource)

public:
    explicit Picture(QWidget *parent = nullptr);

    QString source() const { return m_source; }
    void setSource(const QString &path);

    // The picture as drawn at the widget's current device pixel ratio.
    QPixmap pixmap() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_source;
    mutable QPixmap m_cached;
    mutable qreal m_cachedRatio = 0;
};
