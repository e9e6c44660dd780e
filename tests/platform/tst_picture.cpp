// SPDX-License-Identifier: MIT
#include "platform/picture.h"

#include <QTemporaryDir>
#include <QtTest>

// A picture is shown as it is: from the top-left, unscaled, clipped by the
// widget, and not greyed when disabled.
class PictureTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void drawnUnscaledFromTheTopLeft_data();
    void drawnUnscaledFromTheTopLeft();
    void disabledLooksTheSame();
    void missingSourceDrawsNothing();

private:
    QTemporaryDir m_dir;
    QString m_source;
};

void PictureTest::initTestCase()
{
    // 21 x 59: red top-left pixel, a blue last row, green elsewhere.
    QImage image(21, 59, QImage::Format_RGB32);
    image.fill(Qt::green);
    image.setPixel(0, 0, qRgb(255, 0, 0));
    for (int x = 0; x < image.width(); ++x)
        image.setPixel(x, 58, qRgb(0, 0, 255));
    m_source = m_dir.filePath(QStringLiteral("fraction.png"));
    QVERIFY(image.save(m_source));
}

void PictureTest::drawnUnscaledFromTheTopLeft_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QColor>("expected");
    QTest::newRow("top-left pixel of the picture") << QPoint(0, 0) << QColor(255, 0, 0);
    QTest::newRow("inside the picture") << QPoint(20, 56) << QColor(0, 255, 0);
    QTest::newRow("right of the picture shows the parent") << QPoint(22, 10) << QColor(1, 2, 3);
}

void PictureTest::drawnUnscaledFromTheTopLeft()
{
    QFETCH(QPoint, point);
    QFETCH(QColor, expected);
    QWidget parent;
    parent.setAutoFillBackground(true);
    QPalette palette = parent.palette();
    palette.setColor(QPalette::Window, QColor(1, 2, 3));
    parent.setPalette(palette);
    parent.resize(60, 80);
    auto *picture = new Picture(&parent);
    picture->setSource(m_source);
    picture->setGeometry(0, 0, 25, 57); // two rows shorter than the picture
    QCOMPARE(picture->pixmap().size(), QSize(21, 59));

    const QImage shown = parent.grab().toImage();
    QCOMPARE(shown.pixelColor(point), expected);
    // The picture's last (blue) row lies outside the widget and is cut off.
    QCOMPARE(shown.pixelColor(10, 57), QColor(1, 2, 3));
}

void PictureTest::disabledLooksTheSame()
{
    Picture picture;
    picture.setSource(m_source);
    picture.resize(21, 59);
    const QImage enabled = picture.grab().toImage();
    picture.setEnabled(false);
    QCOMPARE(picture.grab().toImage(), enabled);
}

void PictureTest::missingSourceDrawsNothing()
{
    Picture picture;
    picture.setSource(m_dir.filePath(QStringLiteral("missing.png")));
    QVERIFY(picture.pixmap().isNull());
    picture.resize(10, 10);
    picture.grab(); // paints without trouble
}

QTEST_MAIN(PictureTest)
#include "tst_picture.moc"
