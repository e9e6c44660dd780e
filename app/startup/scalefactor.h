// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>

#include <optional>

// The toolkit multiplies every size by the scale factor in QT_SCALE_FACTOR,
// read once when the application object is built. Some values give no
// window that can be used: zero, a negative or no finite number (no window
// at all, a window of 65,376 pixels, or a toolkit that waits for ever), one
// so small that the window's text can no longer be read, or one at which
// the window would not fit on the screen (and, at 100, take gigabytes).
// Such a value is to be ignored, so that the window appears as designed.
//
// Returns one German line that names the value and why it is ignored, or
// nothing when the value can be used, is not set, or is no number at all
// (which the toolkit ignores by itself). windowSize is the window's designed
// size; screenSize the screen's size in pixels where it is known before the
// toolkit starts (an X display), otherwise only the factor itself is
// judged.
QString unusableScaleFactor(const QByteArray &value, const QSize &windowSize,
                            const std::optional<QSize> &screenSize);

// The window's designed size, from its form description (CMakeLists.txt).
inline constexpr QSize DesignedWindowSize(QUADRATIK_WINDOW_WIDTH, QUADRATIK_WINDOW_HEIGHT);

// The smallest factor that keeps the window's text legible: at half the
// designed size its smallest font, 8 points, is 5 to 6 pixels high.
inline constexpr double SmallestUsableScaleFactor = 0.5;
