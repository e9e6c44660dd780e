// SPDX-License-Identifier: MIT
// What the window looks like whatever the desktop: the same pixels under a
// dark colour scheme as under a light one, every text readable against its
// background, and whole numbers in the narrow edit fields.

#include "window/form1.h"

#include "formdriver.h"
#include "platform/application.h"
#include "platform/controls/displayfield.h"
#include "platform/controls/statusbar.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStyleOptionGroupBox>
#include <QTest>

#include <cmath>
#include <map>
#include <tuple>

namespace {

// A dark scheme as a desktop theme hands it over: the application palette
// and the palettes it gives single classes of control.
QPalette darkDesktopPalette()
{
    QPalette dark;
    const QColor window(49, 54, 59), text(239, 240, 241), base(35, 38, 41);
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        dark.setColor(group, QPalette::Window, window);
        dark.setColor(group, QPalette::WindowText, text);
        dark.setColor(group, QPalette::Button, window);
        dark.setColor(group, QPalette::ButtonText, text);
        dark.setColor(group, QPalette::Base, base);
        dark.setColor(group, QPalette::Text, text);
        dark.setColor(group, QPalette::Light, QColor(64, 70, 76));
        dark.setColor(group, QPalette::Midlight, QColor(59, 64, 69));
        dark.setColor(group, QPalette::Mid, QColor(43, 47, 51));
        dark.setColor(group, QPalette::Dark, QColor(28, 30, 32));
        dark.setColor(group, QPalette::Shadow, QColor(18, 20, 21));
        dark.setColor(group, QPalette::Highlight, QColor(61, 174, 233));
        dark.setColor(group, QPalette::HighlightedText, text);
    }
    return dark;
}

const char *const ThemedClasses[] = {"QAbstractButton", "QLabel",           "QLineEdit",
                                     "QGroupBox",       "QMessageBoxLabel", "QToolButton"};

// WCAG relative luminance and contrast ratio.
double luminance(QRgb rgb)
{
    auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) + 0.0722 * channel(qBlue(rgb));
}

double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The contrast of a text as the screen shows it: the background is the most
// frequent colour of the area, the text its pixel that stands out most.
double renderedContrast(const QImage &area)
{
    std::map<QRgb, int> counts;
    for (int y = 0; y < area.height(); ++y)
        for (int x = 0; x < area.width(); ++x)
            ++counts[area.pixel(x, y) & RGB_MASK];
    QRgb background = 0;
    int most = -1;
    for (const auto &[colour, count] : counts) {
        if (count > most) {
            most = count;
            background = colour;
        }
    }
    double best = 1;
    for (const auto &entry : counts)
        best = std::max(best, contrast(entry.first, background));
    return best;
}

// The area of a control that holds its text, in window coordinates.
QRect textArea(const QWidget *widget, const QWidget *window)
{
    const QPoint origin = widget->mapTo(window, QPoint(0, 0));
    QRect area = widget->rect();
    if (auto *button = qobject_cast<const QPushButton *>(widget)) {
        // Right of the 18-pixel glyph and its 4-pixel gap, inside the bevel.
        const int textWidth = button->fontMetrics().size(Qt::TextShowMnemonic, button->text()).width();
        const int pair = 18 + 4 + textWidth;
        const int left = (button->width() - pair) / 2 + 18 + 4;
        area = QRect(left, 4, textWidth, button->height() - 8);
    } else if (auto *box = qobject_cast<const QGroupBox *>(widget)) {
        QStyleOptionGroupBox option;
        option.initFrom(box);
        option.text = box->title();
        option.subControls = QStyle::SC_GroupBoxLabel;
        area = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
    } else if (auto *edit = qobject_cast<const QLineEdit *>(widget)) {
        area = edit->rect().adjusted(2, 2, -2, -2);
    } else if (auto *label = qobject_cast<const QLabel *>(widget)) {
        area = label->contentsRect();
    }
    return area.translated(origin);
}

// The pixels a field's text adds to the empty field, column by column from
// the first inked column to the last.
QList<int> inkColumns(DisplayField *field, const QString &text)
{
    field->setText(QString());
    const QImage empty = field->grab().toImage();
    field->setText(text);
    const QImage shown = field->grab().toImage();
    QList<int> columns;
    for (int x = 0; x < shown.width(); ++x) {
        int ink = 0;
        for (int y = 0; y < shown.height(); ++y)
            ink += shown.pixel(x, y) != empty.pixel(x, y);
        columns.append(ink);
    }
    while (!columns.isEmpty() && columns.first() == 0)
        columns.removeFirst();
    while (!columns.isEmpty() && columns.last() == 0)
        columns.removeLast();
    return columns;
}

} // namespace

class AppearanceTest : public QObject
{
    Q_OBJECT

private slots:
    void sameUnderADarkDesktop_data();
    void sameUnderADarkDesktop();
    void messageBoxSameUnderADarkDesktop();
    void everyTextIsReadable_data();
    void everyTextIsReadable();
    void wholeNumbersInTheNarrowFields_data();
    void wholeNumbersInTheNarrowFields();
    void cleanup();

private:
    static QImage render(const QString &actions);
    static QImage renderMessageBox();
    static void useDarkDesktop();
};

void AppearanceTest::cleanup()
{
    // The application's own palette again, as after start-up.
    QApplication::setPalette(QApplication::style()->standardPalette());
}

void AppearanceTest::useDarkDesktop()
{
    const QPalette dark = darkDesktopPalette();
    QApplication::setPalette(dark);
    for (const char *className : ThemedClasses)
        QApplication::setPalette(dark, className);
}

QImage AppearanceTest::render(const QString &actions)
{
    TForm1 form;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return {};
    FormDriver driver(&form);
    driver.run(actions);
    return form.grab().toImage();
}

QImage AppearanceTest::renderMessageBox()
{
    TForm1 form;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return {};
    QImage shown;
    QTimer watch;
    watch.setInterval(5);
    connect(&watch, &QTimer::timeout, &form, [&shown] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        shown = box->grab().toImage();
        box->button(QMessageBox::Ok)->click();
    });
    watch.start();
    // a = b = c = 1 has a negative discriminant.
    QTest::mouseClick(form.findChild<QWidget *>(QStringLiteral("BitBtn1")), Qt::LeftButton);
    return shown;
}

void AppearanceTest::sameUnderADarkDesktop_data()
{
    QTest::addColumn<QString>("actions");
    QTest::newRow("at start") << "";
    QTest::newRow("solved, with the multiplier box") << "b+*4 c+ a+ solve";
}

void AppearanceTest::sameUnderADarkDesktop()
{
    QFETCH(QString, actions);
    const QImage light = render(actions);
    QVERIFY(!light.isNull());
    useDarkDesktop();
    const QImage dark = render(actions);
    QCOMPARE(dark.size(), light.size());
    QVERIFY2(dark == light, "the window looks different under a dark desktop palette");
}

void AppearanceTest::messageBoxSameUnderADarkDesktop()
{
    const QImage light = renderMessageBox();
    QVERIFY(!light.isNull());
    useDarkDesktop();
    const QImage dark = renderMessageBox();
    QVERIFY2(dark == light, "the message box looks different under a dark desktop palette");
    // The box's text on its face, as a user reads it.
    QVERIFY(renderedContrast(light) >= 4.5);
}

void AppearanceTest::everyTextIsReadable_data()
{
    QTest::addColumn<QString>("actions");
    QTest::addColumn<bool>("darkDesktop");
    // At start Wiederholen is disabled, after the solve Lösen; the edit
    // fields are disabled throughout.
    QTest::newRow("at start") << "" << false;
    QTest::newRow("solved") << "b+*4 c+ a+ solve" << false;
    QTest::newRow("solved, dark desktop") << "b+*4 c+ a+ solve" << true;
}

void AppearanceTest::everyTextIsReadable()
{
    QFETCH(QString, actions);
    QFETCH(bool, darkDesktop);
    if (darkDesktop)
        useDarkDesktop();

    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    FormDriver driver(&form);
    driver.run(actions);
    const QImage shown = form.grab().toImage();
    QCOMPARE(shown.devicePixelRatio(), 1.0);

    QList<QWidget *> texts;
    for (QLabel *label : form.findChildren<QLabel *>())
        texts.append(label);
    for (QLineEdit *edit : form.findChildren<QLineEdit *>())
        texts.append(edit);
    for (QPushButton *button : form.findChildren<QPushButton *>())
        texts.append(button);
    for (QGroupBox *box : form.findChildren<QGroupBox *>())
        texts.append(box);

    int measured = 0;
    for (QWidget *widget : std::as_const(texts)) {
        const QLabel *label = qobject_cast<QLabel *>(widget);
        if (!widget->isVisibleTo(&form) || (label && label->text().isEmpty()))
            continue;
        const QRect area = textArea(widget, &form) & shown.rect();
        const double ratio = renderedContrast(shown.copy(area));
        // The red heading and hint keep their designed red, which stands at
        // 3.5:1 on the face colour; that is enough for the large bold heading
        // and the most the fixed colour allows the hint.
        const bool designedRed =
            widget->palette().color(QPalette::Active, QPalette::WindowText) == QColor(Qt::red);
        const double least = designedRed ? 3.0 : 4.5;
        QVERIFY2(
            ratio >= least,
            qPrintable(QStringLiteral("%1 (%2): contrast %3:1")
                           .arg(widget->objectName(),
                                widget->isEnabled() ? QStringLiteral("enabled") : QStringLiteral("disabled"))
                           .arg(ratio, 0, 'f', 2)));
        ++measured;
    }
    QVERIFY(measured > 40);
}

void AppearanceTest::wholeNumbersInTheNarrowFields_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("actions");
    QTest::addColumn<QString>("greatest");
    // Each stepper from the start's 1 up to the greatest value of its range.
    for (const auto &[field, letter, coefficient] :
         {std::tuple{"Edit1", 'a', form::Coefficient::A}, std::tuple{"Edit2", 'b', form::Coefficient::B},
          std::tuple{"Edit3", 'c', form::Coefficient::C}}) {
        const int greatest = form::RangeOf(coefficient).maximum;
        QTest::newRow(qPrintable(QStringLiteral("%1 at its greatest").arg(QLatin1Char(letter))))
            << QString::fromLatin1(field)
            << QStringLiteral("%1+*%2").arg(QLatin1Char(letter)).arg(greatest - 1)
            << QString::number(greatest);
    }
}

void AppearanceTest::wholeNumbersInTheNarrowFields()
{
    QFETCH(QString, field);
    QFETCH(QString, actions);
    QFETCH(QString, greatest);

    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    FormDriver driver(&form);
    driver.run(actions);
    auto *edit = form.findChild<DisplayField *>(field);
    QCOMPARE(edit->text(), greatest);
    const QImage shown = edit->grab().toImage();

    // The same text in a field wide enough for it, in the same window.
    auto *wide = new DisplayField(edit->parentWidget());
    wide->setEnabled(false);
    wide->setFont(edit->font());
    wide->setGeometry(0, 0, 120, edit->height());
    const QList<int> whole = inkColumns(wide, greatest);
    // Every digit has ink in several columns (three digits, over 20).
    const int leastInkPerDigit = 7;
    QVERIFY(whole.size() >= leastInkPerDigit * greatest.size());

    // What the narrow field shows is exactly that ink, nothing cut off...
    QCOMPARE(inkColumns(edit, greatest), whole);
    // ... and the field written by the handlers looks the same.
    QCOMPARE(edit->grab().toImage(), shown);
}

int main(int argc, char **argv)
{
    // The program's own application object: its style and palette.
    Application app(argc, argv);
    AppearanceTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_appearance.moc"
