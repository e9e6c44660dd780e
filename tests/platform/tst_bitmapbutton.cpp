// SPDX-License-Identifier: MIT
#include "platform/controls/bitmapbutton.h"

#include <QApplication>
#include <QImage>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <optional>

namespace {

// The glyph strip the button of a kind shows, as shipped: the normal
// picture on the left half, the disabled one on the right, and the colour of
// the bottom-left pixel standing for "transparent".
struct GlyphStrip
{
    QImage normal;
    QImage disabled;
    // Holds only the colour bits, with alpha cleared by RGB_MASK, so pixels must be masked the
    // same way before they are compared with it.
    QRgb transparent = 0;
};

GlyphStrip shippedGlyphStrip(const QString &name, qreal ratio)
{
    // On a high-density screen the button is grabbed in device pixels, so the double-size picture
    // is the one to look for there.
    const QString file = ratio > 1 ? QStringLiteral(":/glyphs/%1@2x.png") : QStringLiteral(":/glyphs/%1.png");
    const QImage strip = QImage(file.arg(name)).convertToFormat(QImage::Format_RGB32);
    const int half = strip.width() / 2;
    // The bottom-left pixel of the strip belongs to the normal half, but its colour counts as
    // transparent in both halves.
    return {strip.copy(0, 0, half, strip.height()), strip.copy(half, 0, half, strip.height()),
            strip.pixel(0, strip.height() - 1) & RGB_MASK};
}

// Where every pixel of the glyph but its transparent ones shows unchanged in
// the image: the glyph's top-left corner there, or nothing.
std::optional<QPoint> findGlyph(const QImage &image, const QImage &glyph, QRgb transparent)
{
    // The positions that matter are collected once, so that each placement tried below tests only
    // these pixels and ignores whatever background shows through the others.
    QList<QPoint> opaque;
    for (int y = 0; y < glyph.height(); ++y)
        for (int x = 0; x < glyph.width(); ++x)
            if ((glyph.pixel(x, y) & RGB_MASK) != transparent)
                opaque.append(QPoint(x, y));
    // Both bounds keep the glyph wholly inside the image: 18 pixels in a width of 129 allow left
    // edges 0 to 111. If the glyph is larger than the image, the loops do not run and nothing is
    // found.
    for (int top = 0; top + glyph.height() <= image.height(); ++top) {
        for (int left = 0; left + glyph.width() <= image.width(); ++left) {
            // The comparison stops at the first pixel that differs, which keeps trying every
            // placement affordable.
            const bool all = std::all_of(opaque.cbegin(), opaque.cend(), [&](const QPoint &p) {
                return (image.pixel(left + p.x(), top + p.y()) & RGB_MASK) == (glyph.pixel(p) & RGB_MASK);
            });
            if (all)
                return QPoint(left, top);
        }
    }
    return std::nullopt;
}

// Counts over the whole image, so a single leftover pixel of the transparent colour is noticed
// wherever it lies.
int countColour(const QImage &image, QRgb colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += (image.pixel(x, y) & RGB_MASK) == colour;
    return count;
}

} // namespace

// A window like the program's: a group of three buttons (Ok, Retry, Close)
// and nothing else that takes the focus.
class BitmapButtonTest : public QObject
{
    Q_OBJECT

private slots:
    void captionFromKindOrOwn_data();
    void captionFromKindOrOwn();
    void glyphFollowsEnabledState_data();
    void glyphFollowsEnabledState();
    void enterClicksTheRightButton_data();
    void enterClicksTheRightButton();
    void accessKeyClicksOnlyEnabledButtons_data();
    void accessKeyClicksOnlyEnabledButtons();
    void closeButtonClosesWithoutClicked_data();
    void closeButtonClosesWithoutClicked();
    void buttonDisablingItselfLeavesNoFocus();
    void keysMoveFocusAmongButtons_data();
    void keysMoveFocusAmongButtons();
    void escapeDoesNothing();

private:
    // Member order matters. The window comes first because the group and buttons are created as
    // its descendants, and the spies come last because they connect to finished buttons. On
    // destruction the spies go first, then the window deletes its children.
    struct Fixture
    {
        QWidget window;
        QWidget *group = new QWidget(&window);
        BitmapButton *ok = new BitmapButton(group);
        BitmapButton *retry = new BitmapButton(group);
        BitmapButton *close = new BitmapButton(group);
        QSignalSpy okSpy{ok, &QAbstractButton::clicked};
        QSignalSpy retrySpy{retry, &QAbstractButton::clicked};
        QSignalSpy closeSpy{close, &QAbstractButton::clicked};

        Fixture()
        {
            window.resize(449, 100);
            group->setGeometry(16, 16, 433, 65);
            ok->setObjectName(QStringLiteral("ok"));
            retry->setObjectName(QStringLiteral("retry"));
            close->setObjectName(QStringLiteral("close"));
            ok->setGeometry(8, 24, 129, 25);
            retry->setGeometry(152, 24, 129, 25);
            close->setGeometry(296, 24, 129, 25);
            // Only this button gets its own caption, and it has no access key. The other two keep
            // the captions of their kinds, whose marked letters W and C the keyboard tests rely
            // on.
            ok->setText(QStringLiteral("Lösen"));
            ok->setKind(BitmapButton::Kind::Ok);
            retry->setKind(BitmapButton::Kind::Retry);
            close->setKind(BitmapButton::Kind::Close);
        }
        // Focus tests need an active window, since QApplication::focusWidget() is null without
        // one. The result is false if activation times out, so callers wrap the call in QVERIFY.
        bool showActive()
        {
            window.show();
            QApplication::setActiveWindow(&window);
            return QTest::qWaitForWindowActive(&window);
        }
        // Relies on the object names set in the constructor; an unknown name gives a null pointer.
        BitmapButton *byName(const QString &name) const { return group->findChild<BitmapButton *>(name); }
    };
};

void BitmapButtonTest::captionFromKindOrOwn_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("caption");

    QTest::newRow("ok without a caption") << QStringList{"kind=Ok"} << "OK";
    QTest::newRow("retry without a caption") << QStringList{"kind=Retry"} << "&Wiederholen";
    QTest::newRow("close without a caption") << QStringList{"kind=Close"} << "S&chließen";
    QTest::newRow("own caption after the kind") << QStringList{"kind=Ok", "text=Lösen"} << "Lösen";
    QTest::newRow("own caption before the kind") << QStringList{"text=Lösen", "kind=Ok"} << "Lösen";
    // The caption "OK" came from the first kind and not from a text step, so the next kind may
    // replace it.
    QTest::newRow("kind changed again brings its caption")
        << QStringList{"kind=Ok", "kind=Retry"} << "&Wiederholen";
    QTest::newRow("own caption survives a change of kind")
        << QStringList{"text=Lösen", "kind=Ok", "kind=Close"} << "Lösen";
    QTest::newRow("custom kind brings none") << QStringList{"kind=Ok", "kind=Custom"} << "";
}

void BitmapButtonTest::captionFromKindOrOwn()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, caption);

    // Through the property system, as the code generated from a form does.
    BitmapButton button;
    // The steps run in list order, which is what tells "own caption before the kind" from "own
    // caption after the kind".
    for (const QString &step : std::as_const(steps)) {
        const QString name = step.section(QLatin1Char('='), 0, 0);
        // With no end given, the section runs to the end of the step, so a caption could itself
        // contain an equals sign.
        const QString value = step.section(QLatin1Char('='), 1);
        // setProperty() returns false for a name that is not a declared property, so a misspelt
        // step fails here. The kind arrives as a string such as "Retry" and must convert to the
        // enumeration.
        QVERIFY(button.setProperty(name.toLatin1().constData(), value));
    }
    QCOMPARE(button.text(), caption);
}

void BitmapButtonTest::glyphFollowsEnabledState_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("caption");

    QTest::newRow("enabled shows the normal image") << true << "Lösen";
    QTest::newRow("disabled shows the disabled image") << false << "Lösen";
    QTest::newRow("caption with an access key") << true << "&Wiederholen";
}

void BitmapButtonTest::glyphFollowsEnabledState()
{
    QFETCH(bool, enabled);
    QFETCH(QString, caption);

    Fixture f;
    f.ok->setText(caption);
    f.ok->setEnabled(enabled);
    f.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    // The grabbed image is in device pixels and carries their ratio. Converting to RGB32 gives it
    // the same format as the strip, so pixels can be compared directly.
    const QImage image = f.ok->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const qreal ratio = image.devicePixelRatio();

    // The shipped glyph of the Ok kind, its half for the state drawn pixel
    // for pixel, the other half nowhere, and nothing of its transparent
    // colour.
    const GlyphStrip strip = shippedGlyphStrip(QStringLiteral("ok"), ratio);
    const QImage &wanted = enabled ? strip.normal : strip.disabled;
    const QImage &other = enabled ? strip.disabled : strip.normal;
    const std::optional<QPoint> shown = findGlyph(image, wanted, strip.transparent);
    QVERIFY(shown);
    // Finding the wanted half is not enough: a button that drew the whole strip would show both.
    QVERIFY(!findGlyph(image, other, strip.transparent));
    QCOMPARE(countColour(image, strip.transparent), 0);

    // Glyph, 4 pixels and caption form one centred row; the glyph is
    // centred vertically.
    const int textWidth = f.ok->fontMetrics().size(Qt::TextShowMnemonic, caption).width();
    const qreal glyphLeft = shown->x() / ratio;
    // For a caption 40 pixels wide the row takes 18 + 4 + 40 = 62 of the 129 pixels, which puts
    // the glyph at 33.5. The tolerance below absorbs rounding in the layout.
    const qreal expectedLeft = (f.ok->width() - (18 + 4 + textWidth)) / 2.0;
    QVERIFY2(qAbs(glyphLeft - expectedLeft) <= 2,
             qPrintable(QStringLiteral("glyph at %1, expected about %2").arg(glyphLeft).arg(expectedLeft)));
    const qreal glyphTop = shown->y() / ratio;
    // The button is 25 pixels high, so the ideal top is 3.5 and anything from 2 to 5 passes.
    QVERIFY(qAbs(glyphTop - (f.ok->height() - 18) / 2.0) <= 1.5);
}

void BitmapButtonTest::enterClicksTheRightButton_data()
{
    QTest::addColumn<QString>("focused");
    QTest::addColumn<bool>("okEnabled");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<QString>("clicked");

    QTest::newRow("no focus: the default button") << "" << true << Qt::Key_Return << "ok";
    QTest::newRow("no focus, keypad Enter") << "" << true << Qt::Key_Enter << "ok";
    QTest::newRow("no focus, default button disabled") << "" << false << Qt::Key_Return << "";
    QTest::newRow("default button focused") << "ok" << true << Qt::Key_Return << "ok";
    // Ok is still enabled here, so the row shows that the focused button takes precedence over the
    // default one.
    QTest::newRow("another button focused") << "retry" << true << Qt::Key_Return << "retry";
    QTest::newRow("another button focused, default disabled")
        << "retry" << false << Qt::Key_Return << "retry";
}

void BitmapButtonTest::enterClicksTheRightButton()
{
    QFETCH(QString, focused);
    QFETCH(bool, okEnabled);
    QFETCH(Qt::Key, key);
    QFETCH(QString, clicked);

    Fixture f;
    // Only the close button's effect is not wanted here.
    f.close->setKind(BitmapButton::Kind::Custom);
    f.ok->setEnabled(okEnabled);
    QVERIFY(f.showActive());
    if (focused.isEmpty()) {
        // Activating the window may already have given a button the focus, which would then
        // receive Enter in place of the default button.
        if (QWidget *focus = QApplication::focusWidget())
            focus->clearFocus();
        QCOMPARE(QApplication::focusWidget(), nullptr);
    } else {
        f.byName(focused)->setFocus();
        QCOMPARE(QApplication::focusWidget(), f.byName(focused));
    }

    // Keys go to the focus widget, or to the window if there is none, which is where a real key
    // press would arrive.
    QWidget *receiver = QApplication::focusWidget() ? QApplication::focusWidget() : &f.window;
    // A real Enter key on the keypad comes with the keypad modifier, so the simulated one carries
    // it too.
    QTest::keyClick(receiver, key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);

    // Each spy is checked in every row, so a click on the wrong button fails as well as a missing
    // one.
    QCOMPARE(f.okSpy.count(), clicked == QLatin1String("ok") ? 1 : 0);
    QCOMPARE(f.retrySpy.count(), clicked == QLatin1String("retry") ? 1 : 0);
    QCOMPARE(f.closeSpy.count(), 0);
}

void BitmapButtonTest::accessKeyClicksOnlyEnabledButtons_data()
{
    QTest::addColumn<bool>("retryEnabled");
    QTest::addColumn<QString>("focused");
    // QTest checks the type of each value against its column. Qt::AltModifier alone is a single
    // enumerator and not the flags type, which is why the rows wrap it.
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("clicks");

    QTest::newRow("Alt+W on the disabled repeat button")
        << false << "" << Qt::KeyboardModifiers(Qt::AltModifier) << 0;
    QTest::newRow("Alt+W on the enabled repeat button")
        << true << "" << Qt::KeyboardModifiers(Qt::AltModifier) << 1;
    QTest::newRow("Alt+W while another button has the focus")
        << true << "ok" << Qt::KeyboardModifiers(Qt::AltModifier) << 1;
    // While a button has the focus, the access key works without Alt, even though the letter
    // belongs to a different button.
    QTest::newRow("W alone while a button has the focus") << true << "ok" << Qt::KeyboardModifiers() << 1;
    QTest::newRow("W alone, repeat button disabled") << false << "ok" << Qt::KeyboardModifiers() << 0;
}

void BitmapButtonTest::accessKeyClicksOnlyEnabledButtons()
{
    QFETCH(bool, retryEnabled);
    QFETCH(QString, focused);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, clicks);

    Fixture f;
    f.retry->setEnabled(retryEnabled);
    QVERIFY(f.showActive());
    if (!focused.isEmpty())
        f.byName(focused)->setFocus();
    // May be null; the comparison further down then checks that the access key did not bring in a
    // focus either.
    QWidget *focusBefore = QApplication::focusWidget();
    QTest::keyClick(focusBefore ? focusBefore : &f.window, Qt::Key_W, modifiers);

    // The click happens at once, and the focus stays where it was.
    QCOMPARE(f.retrySpy.count(), clicks);
    QCOMPARE(f.okSpy.count(), 0);
    QCOMPARE(QApplication::focusWidget(), focusBefore);
    // Shows that the key did not reach the close button, whose click would hide the window and
    // leave no trace in its spy.
    QVERIFY(f.window.isVisible());
}

void BitmapButtonTest::closeButtonClosesWithoutClicked_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("mouse click") << "mouse";
    QTest::newRow("Space on the focused button") << "space";
    QTest::newRow("Enter on the focused button") << "enter";
    QTest::newRow("Alt+C") << "alt";
    QTest::newRow("C alone while a button has the focus") << "letter";
    QTest::newRow("click() as accessibility calls it") << "call";
}

void BitmapButtonTest::closeButtonClosesWithoutClicked()
{
    QFETCH(QString, way);

    Fixture f;
    bool handlerRan = false;
    // A second observer besides the spy: it stands for a handler that a program connects to the
    // button and that must not run when the window closes.
    connect(f.close, &QAbstractButton::clicked, &f.window, [&handlerRan] { handlerRan = true; });
    QVERIFY(f.showActive());

    if (way == QLatin1String("mouse")) {
        QTest::mouseClick(f.close, Qt::LeftButton);
    } else if (way == QLatin1String("space")) {
        f.close->setFocus();
        QTest::keyClick(f.close, Qt::Key_Space);
    } else if (way == QLatin1String("enter")) {
        f.close->setFocus();
        QTest::keyClick(f.close, Qt::Key_Return);
    } else if (way == QLatin1String("alt")) {
        // Sent to the window without focusing the button first, so only the access key in the
        // caption can lead to it.
        QTest::keyClick(&f.window, Qt::Key_C, Qt::AltModifier);
    } else if (way == QLatin1String("letter")) {
        // The focus is put on another button on purpose: the letter must find the close button
        // from there.
        f.ok->setFocus();
        QTest::keyClick(f.ok, Qt::Key_C);
    } else {
        f.close->click();
    }

    // Polls instead of checking once, so the window may also close after the click itself has
    // returned.
    QTRY_VERIFY(!f.window.isVisible());
    // Delivers whatever is still queued before the counts are read; a clicked signal sent late
    // would otherwise go unnoticed.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QCOMPARE(f.closeSpy.count(), 0);
    QVERIFY(!handlerRan);
    QCOMPARE(f.okSpy.count(), 0);
    // The button's other signals are back once the click is over.
    QTRY_VERIFY(!f.close->signalsBlocked());
}

// Follows the focus after the focused button disables itself in its own click handler: it must go
// nowhere, stay nowhere when the window is activated again, and return only with Tab.
void BitmapButtonTest::buttonDisablingItselfLeavesNoFocus()
{
    Fixture f;
    // The solve handler: disable itself, enable the repeat button.
    connect(f.ok, &QAbstractButton::clicked, f.ok, [&f] {
        // The order matters: when Ok drops out, the retry button is not enabled yet, so the close
        // button is the only enabled one the focus could move on to.
        f.ok->setEnabled(false);
        f.retry->setEnabled(true);
    });
    f.retry->setEnabled(false);
    QVERIFY(f.showActive());
    f.ok->setFocus();

    QTest::keyClick(f.ok, Qt::Key_Return);
    QCOMPARE(f.okSpy.count(), 1);
    QCOMPARE(QApplication::focusWidget(), nullptr);
    // The window also remembers a focus widget of its own and restores it on activation, so that
    // one has to be empty as well.
    QCOMPARE(f.window.focusWidget(), nullptr);

    // A second Enter finds no button to click, least of all the close one.
    QTest::keyClick(&f.window, Qt::Key_Return);
    QCOMPARE(f.okSpy.count(), 1);
    QCOMPARE(f.retrySpy.count(), 0);
    QVERIFY(f.window.isVisible());

    // Nor does the window pick a focus widget of its own when it becomes
    // active again, as after a message box.
    QWidget other;
    // A second window is needed to take the activation away, so that the first one really goes
    // through losing and regaining it.
    other.show();
    QVERIFY(QTest::qWaitForWindowExposed(&other));
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    f.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    QCOMPARE(QApplication::focusWidget(), nullptr);
    QTest::keyClick(&f.window, Qt::Key_Return);
    QCOMPARE(f.retrySpy.count(), 0);

    // Tab brings the focus back to the first enabled button, and from then
    // on activation restores it as usual.
    QTest::keyClick(&f.window, Qt::Key_Tab);
    // Ok is still disabled from its handler, which makes the retry button the first enabled one.
    QCOMPARE(QApplication::focusWidget(), f.retry);
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    f.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    QCOMPARE(QApplication::focusWidget(), f.retry);
}

void BitmapButtonTest::keysMoveFocusAmongButtons_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<bool>("retryEnabled");
    QTest::addColumn<QString>("to");

    // The buttons follow one another as ok, retry, close, both from left to right and in order of
    // creation; all the targets below come from this ring.
    QTest::newRow("Right to the next") << "ok" << Qt::Key_Right << true << "retry";
    QTest::newRow("Down to the next") << "retry" << Qt::Key_Down << true << "close";
    QTest::newRow("Right wraps to the first") << "close" << Qt::Key_Right << true << "ok";
    QTest::newRow("Left to the previous") << "retry" << Qt::Key_Left << true << "ok";
    QTest::newRow("Up wraps to the last") << "ok" << Qt::Key_Up << true << "close";
    // With the retry button disabled, the ring shrinks to ok and close, so one key press must pass
    // over the gap.
    QTest::newRow("Right skips a disabled button") << "ok" << Qt::Key_Right << false << "close";
    QTest::newRow("Left skips a disabled button") << "close" << Qt::Key_Left << false << "ok";
    QTest::newRow("Tab to the next") << "ok" << Qt::Key_Tab << true << "retry";
    QTest::newRow("Tab skips a disabled button") << "ok" << Qt::Key_Tab << false << "close";
    QTest::newRow("Tab wraps around") << "close" << Qt::Key_Tab << true << "ok";
    QTest::newRow("Shift+Tab wraps back") << "ok" << Qt::Key_Backtab << true << "close";
}

void BitmapButtonTest::keysMoveFocusAmongButtons()
{
    QFETCH(QString, from);
    QFETCH(Qt::Key, key);
    QFETCH(bool, retryEnabled);
    QFETCH(QString, to);

    Fixture f;
    f.retry->setEnabled(retryEnabled);
    QVERIFY(f.showActive());
    f.byName(from)->setFocus();
    // Shift+Tab reaches a widget as the key Backtab with Shift held, so the modifier is added for
    // that key alone.
    QTest::keyClick(f.byName(from), key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);

    QCOMPARE(QApplication::focusWidget(), f.byName(to));
    // Counts cannot be negative, so a sum of zero proves that moving the focus clicked none of the
    // three.
    QCOMPARE(f.okSpy.count() + f.retrySpy.count() + f.closeSpy.count(), 0);
}

void BitmapButtonTest::escapeDoesNothing()
{
    Fixture f;
    QVERIFY(f.showActive());
    f.ok->setFocus();
    QTest::keyClick(f.ok, Qt::Key_Escape);
    // Sent once more directly to the window, so that Escape is tried there as well as on a focused
    // button.
    QTest::keyClick(&f.window, Qt::Key_Escape);
    QVERIFY(f.window.isVisible());
    // The close button's spy would stay at zero even if it had closed the window, so the
    // visibility check above is needed too.
    QCOMPARE(f.okSpy.count() + f.retrySpy.count() + f.closeSpy.count(), 0);
}

QTEST_MAIN(BitmapButtonTest)
#include "tst_bitmapbutton.moc"
