// SPDX-License-Identifier: MIT
#include "platform/controls/picture.h"
#include "platform/controls/pngfile.h"

#include <QTemporaryDir>
#include <QTest>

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
    void twinChosenByTheScreensRatio_data();
    void twinChosenByTheScreensRatio();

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
    // Its twin at twice the size, all yellow; a second picture has none.
    QImage twin(42, 118, QImage::Format_RGB32);
    twin.fill(Qt::yellow);
    QVERIFY(twin.save(m_dir.filePath(QStringLiteral("fraction@2x.png"))));
    QVERIFY(image.save(m_dir.filePath(QStringLiteral("single.png"))));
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

void PictureTest::twinChosenByTheScreensRatio_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<qreal>("screenRatio");
    QTest::addColumn<QSize>("pixels");
    QTest::addColumn<qreal>("drawnAtRatio");

    QTest::newRow("plain screen") << "fraction.png" << 1.0 << QSize(21, 59) << 1.0;
    QTest::newRow("screen scaled by 2") << "fraction.png" << 2.0 << QSize(42, 118) << 2.0;
    QTest::newRow("screen scaled by 1.25") << "fraction.png" << 1.25 << QSize(42, 118) << 2.0;
    QTest::newRow("screen scaled by 3") << "fraction.png" << 3.0 << QSize(42, 118) << 2.0;
    QTest::newRow("no twin: the picture itself") << "single.png" << 2.0 << QSize(21, 59) << 1.0;
}

// Pictures, button glyphs and the icon all come through this one lookup.
void PictureTest::twinChosenByTheScreensRatio()
{
    QFETCH(QString, file);
    QFETCH(qreal, screenRatio);
    QFETCH(QSize, pixels);
    QFETCH(qreal, drawnAtRatio);

    const QImage image = readPng(m_dir.filePath(file), screenRatio);
    QCOMPARE(image.size(), pixels);
    QCOMPARE(image.devicePixelRatio(), drawnAtRatio);
    // Either way it covers the same 21 x 59 pixels of the window.
    QCOMPARE(image.deviceIndependentSize().toSize(), QSize(21, 59));
}

QTEST_MAIN(PictureTest)
#include "tst_picture.moc"
