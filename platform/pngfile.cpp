// SPDX-License-Identifier: MIT
#include "platform/pngfile.h"

#include <QFileInfo>
#include <QImageReader>
#include <QPixmap>

// Reads pictures as PNG only and builds icons from them; a file that cannot be read gives a null
// image, which pngIcon leaves out.
QImage readPng(const QString &path)
{
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

QString highResolutionTwin(const QString &path)
{
    const QFileInfo info(path);
    return info.path() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral("@2x.")
        + info.suffix();
}

QIcon pngIcon(const QString &path)
{
    QIcon icon;
    const QImage picture = readPng(path);
    if (!picture.isNull())
        icon.addPixmap(QPixmap::fromImage(picture));
    QImage twin = readPng(highResolutionTwin(path));
    if (!twin.isNull()) {
        twin.setDevicePixelRatio(2.0);
        icon.addPixmap(QPixmap::fromImage(twin));
    }
    return icon;
}
