// SPDX-License-Identifier: MIT
// On the real Windows platform (under Wine, on a private X server): the
// window keeps its classic colours when the system's colours change while
// the high-contrast mode is off, as it is on every Windows desktop that
// has not asked for contrast. The new colours do reach the toolkit (its
// own system palette takes them), so the test would see a window that
// followed them. (Wine cannot switch the high-contrast mode on.)
#include "window/form1.h"

#include "platform/application.h"
#include "platform/look/classicpalette.h"

#include <QImage>
#include <QTest>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformtheme.h>

#include <windows.h>
#include <algorithm>
#include <array>
#include <map>

namespace {

// The system colours a contrast theme sets, by their indexes.
constexpr std::array ChangedElements = {COLOR_BTNFACE,   COLOR_BTNTEXT,       COLOR_WINDOW,  COLOR_WINDOWTEXT,
                                        COLOR_HIGHLIGHT, COLOR_HIGHLIGHTTEXT, COLOR_GRAYTEXT};

struct Colours
{
    QColor face, buttonText, window, windowText, highlight, highlightedText, greyText;
};

QColor fromColorRef(COLORREF value)
{
    return QColor(GetRValue(value), GetGValue(value), GetBValue(value));
}

COLORREF toColorRef(const QColor &colour)
{
    return RGB(colour.red(), colour.green(), colour.blue());
}

QColor themeWindowColour()
{
    const QPalette *system = QGuiApplicationPrivate::platformTheme()->palette(QPlatformTheme::SystemPalette);
    return system ? system->color(QPalette::Active, QPalette::Window) : QColor();
}

// The colour most pixels of the image have.
QRgb commonestColour(const QImage &image)
{
    std::map<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y) | 0xff000000u];
    }
    return std::max_element(counts.begin(), counts.end(),
                            [](const auto &a, const auto &b) { return a.second < b.second; })
        ->first;
}

int pixelsOf(const QImage &image, const QColor &colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += (image.pixel(x, y) | 0xff000000u) == colour.rgb();
    }
    return count;
}

} // namespace

Q_DECLARE_METATYPE(Colours)

class SystemColoursTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void classicColoursStay_data();
    void classicColoursStay();

private:
    static void setSystemColours(const std::array<COLORREF, ChangedElements.size()> &values);

    TForm1 m_form;
    std::array<COLORREF, ChangedElements.size()> m_saved{};
};

void SystemColoursTest::initTestCase()
{
    for (size_t i = 0; i < ChangedElements.size(); ++i)
        m_saved[i] = GetSysColor(ChangedElements[i]);
    m_form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m_form));
}

void SystemColoursTest::cleanupTestCase()
{
    setSystemColours(m_saved);
}

void SystemColoursTest::setSystemColours(const std::array<COLORREF, ChangedElements.size()> &values)
{
    // Windows then tells every top-level window with WM_SYSCOLORCHANGE.
    SetSysColors(int(ChangedElements.size()), ChangedElements.data(), values.data());
}

void SystemColoursTest::classicColoursStay_data()
{
    QTest::addColumn<Colours>("colours");
    // Face, button text, window, window text, highlight, highlighted text,
    // grey text.
    QTest::newRow("dark, as a contrast theme sets them")
        << Colours{QColor(45, 50, 54),    QColor(255, 255, 255), QColor(45, 50, 54),   QColor(255, 255, 255),
                   QColor(161, 191, 222), QColor(33, 33, 33),    QColor(166, 166, 166)};
    QTest::newRow("light, with a tinted face")
        << Colours{QColor(255, 250, 239), QColor(0, 0, 0),       QColor(255, 255, 255), QColor(0, 0, 0),
                   QColor(55, 0, 110),    QColor(255, 255, 255), QColor(96, 0, 0)};
}

void SystemColoursTest::classicColoursStay()
{
    QFETCH(Colours, colours);
    setSystemColours({toColorRef(colours.face), toColorRef(colours.buttonText), toColorRef(colours.window),
                      toColorRef(colours.windowText), toColorRef(colours.highlight),
                      toColorRef(colours.highlightedText), toColorRef(colours.greyText)});
    QCOMPARE(fromColorRef(GetSysColor(COLOR_BTNFACE)), colours.face);
    // The toolkit has read the new colours into its system palette ...
    QTRY_COMPARE(themeWindowColour(), colours.face);
    QCoreApplication::sendPostedEvents();
    // ... and the window is drawn in the classic colours all the same.
    QCOMPARE(QApplication::palette(), classicPalette());
    QCOMPARE(m_form.palette(), classicPalette());
    const QImage shown = m_form.grab().toImage();
    QCOMPARE(QColor(commonestColour(shown)), classicPalette().color(QPalette::Window));
    QCOMPARE(pixelsOf(shown, colours.face), 0);
}

int main(int argc, char **argv)
{
    Application app(argc, argv);
    SystemColoursTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_systemcolours.moc"
