// SPDX-License-Identifier: MIT
#include "app/startup/scalefactor.h"

#include <QLocale>
#include <QString>

#include <cmath>

// Judges the factor in steps, from the value alone to the value on this screen, and returns at the
// first objection. Text that is empty or no number passes without a message. The size check comes
// last and is skipped when the screen is unknown.
QString unusableScaleFactor(const QByteArray &value, const QSize &windowSize,
                            const std::optional<QSize> &screenSize)
{
    // Read as the toolkit reads it: a C-locale number, anything else ignored.
    bool isNumber = false;
    const double factor = QString::fromLocal8Bit(value).toDouble(&isNumber);
    if (value.isEmpty() || !isNumber)
        return {};
    const QString named = QStringLiteral("QT_SCALE_FACTOR \u201E%1\u201C wird nicht beachtet: ")
                              .arg(QString::fromLocal8Bit(value));
    // "nan" and "inf" count as numbers above, and a comparison with 0 would let both through.
    if (!std::isfinite(factor) || factor <= 0)
        return named + QStringLiteral("der Faktor muss eine Zahl gr\u00F6\u00DFer als 0 sein.");
    const QLocale german(QLocale::German, QLocale::Germany);
    // Exactly 0.5 is still accepted.
    if (factor < SmallestUsableScaleFactor)
        return named
            + QStringLiteral("unter %1 ist die Schrift des Fensters nicht mehr lesbar.")
                  .arg(german.toString(SmallestUsableScaleFactor));
    if (screenSize) {
        // Rounded up, as part of a pixel needs a whole one: 101 at 1.5 is 151.5, so 152. Kept as
        // double, because a huge factor would overflow an int. A window exactly as large as the
        // screen passes.
        const double width = std::ceil(windowSize.width() * factor);
        const double height = std::ceil(windowSize.height() * factor);
        if (width > screenSize->width() || height > screenSize->height())
            return named
                + QStringLiteral("das Fenster w\u00E4re %1 \u00D7 %2 Pixel gro\u00DF, der Bildschirm misst "
                                 "%3 \u00D7 %4.")
                      .arg(QString::number(width, 'f', 0), QString::number(height, 'f', 0),
                           QString::number(screenSize->width()), QString::number(screenSize->height()));
    }
    return {};
}
