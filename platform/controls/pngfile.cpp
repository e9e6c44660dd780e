// SPDX-License-Identifier: MIT
#include "platform/controls/pngfile.h"

#include <QFileInfo>
#include <QImageReader>
#include <QPixmap>

namespace {

constexpr qreal TwinRatio = 2.0;

QImage readPngFile(const QString &path)
{
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

QString twinPath(const QString &path)
{
    const QFileInfo info(path);
    return info.path() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral("@2x.") + info.suffix();
}

} // namespace

QImage readPng(const QString &path, qreal devicePixelRatio)
{
    // Like Qt's own lookup of "@2x" files: any ratio above 1 rounds up to
    // 2, since a larger picture scaled down stays sharper than a small one
    // scaled up.
    if (devicePixelRatio > 1.0) {
        QImage twin = readPngFile(twinPath(path));
        if (!twin.isNull()) {
            twin.setDevicePixelRatio(TwinRatio);
            return twin;
        }
    }
    return readPngFile(path);
}

QIcon pngIcon(const QString &path)
{
    QIcon icon;
    for (const qreal ratio : {1.0, TwinRatio}) {
        const QImage picture = readPng(path, ratio);
        if (!picture.isNull() && picture.devicePixelRatio() == ratio)
            icon.addPixmap(QPixmap::fromImage(picture));
    }
    return icon;
}
