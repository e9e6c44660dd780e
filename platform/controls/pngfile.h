// SPDX-License-Identifier: MIT
#pragma once

#include <QIcon>
#include <QImage>
#include <QString>

// Every picture the program ships is a PNG with an "@2x" twin beside it
// ("dir/name@2x.png" for "dir/name.png"), the same picture drawn at twice
// the size for screens with more than one device pixel per pixel. Naming
// the format up front spares the start-up from loading every image-format
// plugin Qt has just to ask each one whether it recognises the file.

// The picture to draw on a screen of the given device pixel ratio: the
// twin, marked as drawn at ratio 2, when the ratio is above 1 and the twin
// exists; otherwise the picture itself at ratio 1. A null image when
// neither can be read.
QImage readPng(const QString &path, qreal devicePixelRatio = 1.0);

// An icon from a PNG and, when it exists, its twin.
QIcon pngIcon(const QString &path);
