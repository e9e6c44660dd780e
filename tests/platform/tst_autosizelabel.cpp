// SPDX-License-Identifier: MIT
#include "platform/controls/autosizelabel.h"

#include <QTest>

namespace {

// The window's monospaced face ("Courier New" metrics) bold at a pixel
// height, by the name the form gives it, which every system's tests have.
QFont courierBold(int pixelSize)
{
    // The family name alone does not fix the sizes: every expected number below depends on this
    // face having the metrics the tests assume.
    QFont font(QStringLiteral("Liberation Mono"));
    // A pixel size, unlike a point size, does not change with the screen's dots per inch, so the
    // expected sizes can be plain numbers.
    font.setPixelSize(pixelSize);
    font.setBold(true);
    return font;
}

} // namespace

// Checks that the labels fit themselves to their text whenever text or font changes, while the
// top-left corner stays put. The expected sizes count character cells: 11 by 22 pixels at pixel
// size 19, 14 by 27 at 24 and 10 by 18 at 16. StaticText comes out 4 pixels larger each way.
class AutoSizeLabelTest : public QObject
{
    Q_OBJECT

private slots:
    // QTest calls the slot with the _data suffix first and then runs the slot of the same name
    // once for each row, so the two names must stay paired.
    void takesTheSizeOfItsText_data();
    void takesTheSizeOfItsText();
    void growsRightByOneCellPerCharacter_data();
    void growsRightByOneCellPerCharacter();
    void fontChangeRefitsInPlace();
    void showsMarkupAsPlainText();
};

void AutoSizeLabelTest::takesTheSizeOfItsText_data()
{
    QTest::addColumn<bool>("staticText");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QSize>("size");

    QTest::newRow("label, large x") << false << 24 << "x" << QSize(14, 27);
    QTest::newRow("label, middle digit") << false << 19 << "1" << QSize(11, 22);
    QTest::newRow("label, small exponent") << false << 16 << "2" << QSize(10, 18);
    QTest::newRow("label, empty text keeps one line") << false << 19 << "" << QSize(0, 22);
    QTest::newRow("static text, a =") << true << 19 << "a =" << QSize(37, 26);
    QTest::newRow("static text, equals sign") << true << 19 << "=" << QSize(15, 26);
    QTest::newRow("static text, large x") << true << 24 << "x" << QSize(18, 31);
    QTest::newRow("static text, small index") << true << 16 << "1" << QSize(14, 22);
    // The runs of spaces count as full cells: 17 * 14 + 4 = 242.
    QTest::newRow("static text, legend of 17 characters")
        << true << 24 << "ax  +  bx +     c" << QSize(242, 31);
    QTest::newRow("static text, heading") << true << 24 << "Diskriminante" << QSize(186, 31);
}

void AutoSizeLabelTest::takesTheSizeOfItsText()
{
    QFETCH(bool, staticText);
    QFETCH(int, pixelSize);
    QFETCH(QString, text);
    QFETCH(QSize, size);

    QWidget parent;
    AutoSizeLabel *label = staticText ? new StaticText(&parent) : new AutoSizeLabel(&parent);
    label->move(64, 32);
    label->setFont(courierBold(pixelSize));
    label->setText(text);

    // The size is read without showing the window or running the event loop, so the label has to
    // resize within the setters themselves.
    QCOMPARE(label->size(), size);
    QCOMPARE(label->pos(), QPoint(64, 32));
    QVERIFY(!label->autoFillBackground());
}

void AutoSizeLabelTest::growsRightByOneCellPerCharacter_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");

    QTest::newRow("p of six characters") << "0,5000" << 66;
    QTest::newRow("negative root") << "-0,50" << 55;
    QTest::newRow("back to one character") << "?" << 11;
}

void AutoSizeLabelTest::growsRightByOneCellPerCharacter()
{
    QFETCH(QString, text);
    QFETCH(int, width);

    QWidget parent;
    parent.resize(273, 329);
    auto *label = new AutoSizeLabel(&parent);
    label->setFont(courierBold(19));
    label->move(54, 16);
    label->setText(QStringLiteral("1"));
    // The second text replaces one that already fitted, so the label must grow from 11 pixels, for
    // instance to 6 * 11 = 66, or stay at one cell.
    label->setText(text);

    QCOMPARE(label->geometry(), QRect(54, 16, width, 22));
}

void AutoSizeLabelTest::fontChangeRefitsInPlace()
{
    // Through the parent, as a form passes its font on to its controls.
    QWidget parent;
    parent.setFont(courierBold(19));
    auto *label = new StaticText(&parent);
    label->setText(QStringLiteral("p ="));
    label->move(8, 16);
    QCOMPARE(label->geometry(), QRect(8, 16, 3 * 11 + 4, 22 + 4));

    parent.setFont(courierBold(24));
    QCOMPARE(label->geometry(), QRect(8, 16, 3 * 14 + 4, 27 + 4));

    // A font set on the label itself takes precedence over the one inherited from the parent and
    // has to refit it too.
    label->setFont(courierBold(16));
    QCOMPARE(label->geometry(), QRect(8, 16, 3 * 10 + 4, 18 + 4));
}

void AutoSizeLabelTest::showsMarkupAsPlainText()
{
    QWidget parent;
    auto *label = new AutoSizeLabel(&parent);
    label->setFont(courierBold(19));
    label->setText(QStringLiteral("<b>1</b>"));
    QCOMPARE(label->textFormat(), Qt::PlainText);
    // All eight characters of the markup count, tags included; interpreted as rich text, only the
    // "1" would take up room.
    QCOMPARE(label->width(), 8 * 11);
}

QTEST_MAIN(AutoSizeLabelTest)
#include "tst_autosizelabel.moc"
