// SPDX-License-Identifier: MIT
#pragma once

#include <QIcon>
#include <QImage>
#include <QString>

// Every picture the program ships is a PNG. Naming the format up front
// spares the start-up from loading every image-format plugin Qt has just to
// ask each one whether it recognises the file.
QImage readPng(const QString &path);

// "dir/name@2x.png" for "dir/name.png": the same picture drawn at twice the
// size, for screens with two device pixels per pixel.
QString highResolutionTwin(const QString &path);

// An icon from a PNG and, when it exists, its high-resolution twin.
QIcon pngIcon(const QString &path);
