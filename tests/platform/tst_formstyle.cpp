// SPDX-License-Identifier: MIT
#include "platform/look/formstyle.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QStyleOptionGroupBox>
#include <QTest>

// The group-box frame runs through the caption's middle, so the window's
// controls near a box's top edge sit inside the frame; the face colour
// matches the pictures' background.
class FormStyleTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void frameRunsThroughTheCaption();
    void disabledBoxLooksTheSame();
    void faceColour();
};

void FormStyleTest::initTestCase()
{
    QApplication::setStyle(new FormStyle);
}

void FormStyleTest::frameRunsThroughTheCaption()
{
    QGroupBox box(QStringLiteral("Eingabe"));
    box.resize(200, 100);
    QStyleOptionGroupBox option;
    option.initFrom(&box);
    option.text = box.title();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    const int captionHeight = box.fontMetrics().height();

    const QRect frame =
        box.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxFrame, &box);
    const QRect caption =
        box.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &box);
    QCOMPARE(frame.top(), captionHeight / 2);
    QCOMPARE(caption.left(), FormStyle::CaptionIndent);
    QVERIFY(caption.top() < frame.top() && caption.bottom() > frame.top());

    // The frame's top line is drawn left of the caption and broken under it.
    const QImage shown = box.grab().toImage();
    const QColor face = box.palette().color(QPalette::Window);
    QVERIFY(shown.pixelColor(4, frame.top()) != face);
    QVERIFY(shown.pixelColor(caption.right() + 4, frame.top()) != face);
}

void FormStyleTest::disabledBoxLooksTheSame()
{
    QGroupBox box(QStringLiteral("Funktionsmultiplikator verrechnen bei a größer 1"));
    box.resize(300, 60);
    const QImage enabled = box.grab().toImage();
    box.setEnabled(false);
    QCOMPARE(box.grab().toImage(), enabled);
}

void FormStyleTest::faceColour()
{
    QCOMPARE(QApplication::palette().color(QPalette::Window), QColor(240, 240, 240));
    QCOMPARE(QApplication::palette().color(QPalette::Button), QColor(240, 240, 240));
}

QTEST_MAIN(FormStyleTest)
#include "tst_formstyle.moc"
