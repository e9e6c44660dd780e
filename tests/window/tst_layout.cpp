// SPDX-License-Identifier: MIT
// The window as it opens: every control where it belongs, with its text,
// font and flags, and the status line's panels.

#include "window/form1.h"

#include "platform/controls/autosizelabel.h"
#include "platform/controls/picture.h"
#include "platform/controls/statusbar.h"

#include <QAbstractScrollArea>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

namespace {

// Font families the table can ask for, turned into real names by familyOf. System stands for the
// status line, whose row has pixel size 0, so control() never compares a family for it.
enum class Face { Window, Mono, Serif, System };

// One row of the expected layout. Rows are plain aggregates filled by position, so the order of
// the members here has to match the order of the values in every row of the table.
struct Control
{
    const char *name;
    const char *parent;
    // Compared with QWidget::geometry(), so left and top count from the parent named above and not
    // from the window. Label15 at (88, 40) is 88 pixels right of the edge of GroupBox4.
    QRect geometry;
    // Read as UTF-8 because of the umlauts. A null pointer skips the comparison, whereas an empty
    // string would demand that the control shows nothing.
    const char *text; // nullptr: the control shows no text of its own
    Face face;
    // Zero skips the whole font check, so face, bold and italic in such a row have no effect.
    int pixelSize; // 0: not checked
    bool bold;
    bool italic;
    // The effective state as isEnabled() reports it, which includes the parents. GroupBox4 is off,
    // so every control inside it has to be listed as off as well.
    bool enabled;
    // The control's own flag and not whether it can be seen. GroupBox4 is hidden and listed as
    // off, yet the controls inside it are on, because none of them was hidden itself.
    bool visible;
};

// Courier New and Times New Roman are served by their metric-compatible
// Liberation faces.
QString familyOf(Face face)
{
    switch (face) {
    case Face::Mono:
        return QStringLiteral("Liberation Mono");
    case Face::Serif:
        return QStringLiteral("Liberation Serif");
    case Face::Window:
        return QStringLiteral("DejaVu Sans");
    // No family is fixed for this face, so it leaves the switch and yields an empty string. A
    // System row with a pixel size would therefore be compared with an empty family name.
    case Face::System:
        break;
    }
    return {};
}

// Short names keep the four flags at the end of a row readable. They are in the order bold,
// italic, enabled, visible: "on, off, off, on" is bold, upright, disabled and not hidden.
constexpr bool on = true, off = false;
using enum Face;

// Left, top, width, height relative to the parent's client area; the
// client area of the window is the scrolled area that holds Panel1 and the
// status line. Texts size their controls: the two lines in the serif face
// (headline and hint) come out a few pixels smaller in Liberation Serif than
// the 709 x 26 and 365 x 20 the layout was drawn with; their place is kept.
const Control controls[] = {
    {"Panel1", "ClientArea", {8, 8, 729, 385}, nullptr, Window, 11, off, off, on, on},
    {"GroupBox1", "Panel1", {8, 48, 433, 257}, "Eingabe", Window, 11, off, off, on, on},
    {"GroupBox2", "Panel1", {448, 48, 273, 329}, "Ausgabe", Window, 11, off, off, on, on},
    {"GroupBox3", "Panel1", {8, 312, 433, 65}, "Ablaufsteuerung", Window, 11, off, off, on, on},
    {"StaticText13",
     "Panel1",
     {8, 16, 702, 25},
     "Lösung quadratischer Gleichungen mit ganzzahligen Werten für a, b, c mit a ungleich 0",
     Serif,
     19,
     on,
     on,
     on,
     on},
    {"Label1", "GroupBox1", {64, 32, 14, 27}, "x", Mono, 24, on, off, on, on},
    {"Label2", "GroupBox1", {80, 24, 10, 18}, "2", Mono, 16, on, off, on, on},
    {"Label3", "GroupBox1", {96, 32, 14, 27}, "+", Mono, 24, on, off, on, on},
    {"Label4", "GroupBox1", {184, 32, 14, 27}, "x", Mono, 24, on, off, on, on},
    {"Label5", "GroupBox1", {216, 32, 14, 27}, "+", Mono, 24, on, off, on, on},
    {"Label6", "GroupBox1", {64, 64, 10, 18}, "2", Mono, 16, on, off, on, on},
    {"Label7", "GroupBox1", {376, 16, 11, 22}, "1", Mono, 19, on, off, on, on},
    {"Label8", "GroupBox1", {376, 48, 11, 22}, "1", Mono, 19, on, off, on, on},
    {"Label9", "GroupBox1", {376, 80, 11, 22}, "1", Mono, 19, on, off, on, on},
    {"UpDown1", "GroupBox1", {8, 32, 17, 25}, nullptr, Window, 0, off, off, on, on},
    {"Edit1", "GroupBox1", {24, 32, 33, 26}, "1", Mono, 16, on, off, off, on},
    {"UpDown2", "GroupBox1", {128, 32, 17, 25}, nullptr, Window, 0, off, off, on, on},
    {"Edit2", "GroupBox1", {144, 32, 33, 26}, "1", Mono, 16, on, off, off, on},
    {"UpDown3", "GroupBox1", {256, 32, 17, 25}, nullptr, Window, 0, off, off, on, on},
    {"Edit3", "GroupBox1", {272, 32, 41, 26}, "1", Mono, 16, on, off, off, on},
    {"StaticText1", "GroupBox1", {24, 80, 242, 31}, "ax  +  bx +     c", Mono, 24, on, off, on, on},
    {"StaticText2", "GroupBox1", {328, 16, 37, 26}, "a =", Mono, 19, on, off, on, on},
    {"StaticText3", "GroupBox1", {328, 48, 37, 26}, "b =", Mono, 19, on, off, on, on},
    {"StaticText4", "GroupBox1", {328, 80, 37, 26}, "c =", Mono, 19, on, off, on, on},
    {"GroupBox4",
     "GroupBox1",
     {24, 152, 401, 97},
     "Funktionsmultiplikator verrechnen bei a größer 1",
     Window,
     11,
     off,
     off,
     off,
     off},
    {"StaticText17",
     "GroupBox1",
     {40, 120, 364, 19},
     "... wenn a gößer 1, dann bitte zuerst die Werte von b sowie c setzen",
     Serif,
     13,
     on,
     on,
     on,
     on},
    {"Image2", "GroupBox4", {24, 24, 25, 57}, nullptr, Window, 0, off, off, off, on},
    {"Image3", "GroupBox4", {184, 24, 25, 57}, nullptr, Window, 0, off, off, off, on},
    {"Label15", "GroupBox4", {88, 40, 11, 22}, "?", Mono, 19, on, off, off, on},
    {"Label16", "GroupBox4", {256, 40, 11, 22}, "?", Mono, 19, on, off, off, on},
    {"StaticText14", "GroupBox4", {64, 39, 15, 26}, "=", Mono, 19, on, off, off, on},
    {"StaticText16", "GroupBox4", {224, 39, 15, 26}, "=", Mono, 19, on, off, off, on},
    {"Label10", "GroupBox2", {54, 16, 11, 22}, "1", Mono, 19, on, off, on, on},
    {"Label11", "GroupBox2", {54, 48, 11, 22}, "1", Mono, 19, on, off, on, on},
    {"Label12", "GroupBox2", {184, 248, 11, 22}, "?", Mono, 19, on, off, on, on},
    {"Image1", "GroupBox2", {8, 208, 121, 105}, nullptr, Window, 0, off, off, on, on},
    {"Label13", "GroupBox2", {80, 80, 11, 22}, "?", Mono, 19, on, off, on, on},
    {"Label14", "GroupBox2", {80, 120, 11, 22}, "?", Mono, 19, on, off, on, on},
    {"StaticText5", "GroupBox2", {8, 16, 37, 26}, "p =", Mono, 19, on, off, on, on},
    {"StaticText6", "GroupBox2", {8, 48, 37, 26}, "q =", Mono, 19, on, off, on, on},
    {"StaticText7", "GroupBox2", {8, 80, 18, 31}, "x", Mono, 24, on, off, on, on},
    {"StaticText8", "GroupBox2", {8, 120, 18, 31}, "x", Mono, 24, on, off, on, on},
    {"StaticText9", "GroupBox2", {32, 96, 14, 22}, "1", Mono, 16, on, off, on, on},
    {"StaticText10", "GroupBox2", {48, 80, 15, 26}, "=", Mono, 19, on, off, on, on},
    {"StaticText11", "GroupBox2", {32, 128, 14, 22}, "2", Mono, 16, on, off, on, on},
    {"StaticText12", "GroupBox2", {48, 120, 15, 26}, "=", Mono, 19, on, off, on, on},
    {"StaticText15", "GroupBox2", {24, 160, 186, 31}, "Diskriminante", Mono, 24, on, off, on, on},
    {"StaticText18", "GroupBox2", {152, 248, 15, 26}, "=", Mono, 19, on, off, on, on},
    {"BitBtn1", "GroupBox3", {8, 24, 129, 25}, "Lösen", Window, 11, off, off, on, on},
    {"BitBtn2", "GroupBox3", {152, 24, 129, 25}, "&Wiederholen", Window, 11, off, off, off, on},
    {"BitBtn3", "GroupBox3", {296, 24, 129, 25}, "S&chließen", Window, 11, off, off, on, on},
    {"StatusBar1", "ClientArea", {0, 393, 742, 19}, nullptr, System, 0, off, off, on, on},
};

// Qt has no text accessor common to all widgets, so the known base classes are tried in turn.
// Button texts come back with their mnemonic mark, which is why the table spells "&Wiederholen"
// and "S&chließen". Any other kind of widget gives an empty string, so a row with a text for it
// would fail.
QString shownText(const QWidget *widget)
{
    if (auto *label = qobject_cast<const QLabel *>(widget))
        return label->text();
    if (auto *edit = qobject_cast<const QLineEdit *>(widget))
        return edit->text();
    if (auto *button = qobject_cast<const QAbstractButton *>(widget))
        return button->text();
    if (auto *box = qobject_cast<const QGroupBox *>(widget))
        return box->title();
    return {};
}

// Asks for the role the widget really draws its text with, since that may differ from WindowText.
// Naming the Active group keeps the result the same whether or not the window has the focus or the
// widget is disabled.
QColor textColour(const QWidget *widget)
{
    return widget->palette().color(QPalette::Active, widget->foregroundRole());
}

} // namespace

// Two kinds of test live here. Those that only read share one shown form, made once in
// initTestCase. Those that resize the window or change a text build a TForm1 of their own, because
// a change to the shared one would upset the geometry and texts that other tests compare.
class LayoutTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void control_data();
    void control();
    void everyControlIsListed();
    void coloursOfTheRedAndMaroonTexts();
    void window();
    void statusPanels_data();
    void statusPanels();
    void picturesAreShownUnscaledFromTheTopLeft();
    void labelGrowsOneCellPerCharacter();
    void contentScrollsWhenTheWindowIsSmall();
    void contentStaysTopLeftWhenTheWindowIsLarge();

private:
    // Looks through all descendants for a control with this name and type. A control of the right
    // name but another type counts as missing too. The callers use the result unchecked, so a miss
    // ends the whole run through qFatal instead of returning null.
    template <typename T = QWidget>
    T *find(const char *name) const
    {
        auto *widget = m_form->findChild<T *>(QLatin1String(name));
        if (!widget)
            qFatal("no control %s", name);
        return widget;
    }

    // Owned by the test: created in initTestCase, deleted in cleanupTestCase and valid for each
    // test in between.
    TForm1 *m_form = nullptr;
};

void LayoutTest::initTestCase()
{
    m_form = new TForm1;
    m_form->show();
    // Geometry and visibility are compared only after the window has been exposed. If this wait
    // fails, Qt Test runs none of the tests, so they never see a half-shown form.
    QVERIFY(QTest::qWaitForWindowExposed(m_form));
}

void LayoutTest::cleanupTestCase()
{
    delete m_form;
}

void LayoutTest::control_data()
{
    // The data column carries just the index into the table, so Control needs no metatype. The
    // control's name becomes the row tag and shows up in a failure message.
    QTest::addColumn<int>("row");
    for (int row = 0; row < int(std::size(controls)); ++row)
        QTest::newRow(controls[row].name) << row;
}

void LayoutTest::control()
{
    QFETCH(int, row);
    const Control &expected = controls[row];
    const QWidget *widget = find(expected.name);

    // Geometry is relative to the parent, so the parent is checked first: the same numbers under
    // another parent would mean another place.
    QCOMPARE(widget->parentWidget()->objectName(), QString::fromLatin1(expected.parent));
    QCOMPARE(widget->geometry(), expected.geometry);
    if (expected.text)
        QCOMPARE(shownText(widget), QString::fromUtf8(expected.text));
    if (expected.pixelSize) {
        // QFontInfo describes the font the system really picked, while QFont repeats what was
        // asked for. If a family is not installed, the substitute shows up here as a wrong name.
        const QFontInfo font(widget->font());
        QCOMPARE(font.family(), familyOf(expected.face));
        QCOMPARE(font.pixelSize(), expected.pixelSize);
        QCOMPARE(font.bold(), expected.bold);
        QCOMPARE(font.italic(), expected.italic);
    }
    QCOMPARE(widget->isEnabled(), expected.enabled);
    // isVisible() would be false for the children of the hidden GroupBox4, so the test asks for
    // the widget's own hidden flag.
    QCOMPARE(!widget->isHidden(), expected.visible);
}

// Compares in both directions: a control absent from the table fails, and so does a row without a
// control. Duplicates count too, because both sides are lists and not sets. The digits required at
// the end of the name keep ClientArea out.
void LayoutTest::everyControlIsListed()
{
    // Every control of the window carries its name, so the table above
    // must account for each of them.
    static const QRegularExpression controlName(
        QStringLiteral("^(Panel|GroupBox|Label|UpDown|Edit|StaticText|Image|BitBtn|StatusBar)[0-9]+$"));
    QStringList found;
    for (const QWidget *widget : m_form->findChildren<QWidget *>(controlName))
        found << widget->objectName();
    QStringList listed;
    for (const Control &control : controls)
        listed << QString::fromLatin1(control.name);
    // findChildren follows the object tree and the table its own order, so both lists are sorted
    // before they are compared.
    found.sort();
    listed.sort();
    QCOMPARE(found, listed);
    // Pins the number itself, so that a control added to or removed from window and table alike
    // still has to be confirmed here.
    QCOMPARE(listed.size(), 52);
}

void LayoutTest::coloursOfTheRedAndMaroonTexts()
{
    QCOMPARE(textColour(find("StaticText15")), QColor(255, 0, 0));
    QCOMPARE(textColour(find("StaticText17")), QColor(255, 0, 0));
    QCOMPARE(textColour(find("StaticText13")), QColor(128, 0, 0));
    // The disabled multiplier box keeps an enabled look.
    const auto *box = find("GroupBox4");
    // Both colour groups are read by name, so the comparison does not depend on the state the box
    // is in.
    QCOMPARE(box->palette().color(QPalette::Disabled, QPalette::WindowText),
             box->palette().color(QPalette::Active, QPalette::WindowText));
}

void LayoutTest::window()
{
    QCOMPARE(m_form->windowTitle(), QStringLiteral("Lösung für quadratische Gleichungen"));
    // The designed place needs a screen at least 279 + 742 = 1021 pixels wide. On a narrower one
    // the form moves left and this comparison fails.
    QCOMPARE(m_form->pos(), QPoint(279, 153));
    QCOMPARE(m_form->size(), QSize(742, 412));
    const Qt::WindowFlags flags = m_form->windowFlags();
    QVERIFY(flags & Qt::WindowMinimizeButtonHint);
    QVERIFY(flags & Qt::WindowMaximizeButtonHint);
    QVERIFY(m_form->maximumSize().width() > 742); // resizable
}

void LayoutTest::statusPanels_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("right");
    QTest::addColumn<QString>("text");
    // Right edges, exclusive and counted from the left end of the bar, not widths: panel 1 runs
    // from 25 to 55 and is 30 wide. The last edge equals the window width of 742.
    const int rights[] = {25, 55, 80, 110, 135, 165, 265, 315, 345, 395, 425, 475, 555, 625, 675, 742};
    const char *texts[] = {
        "a =",  "1", "b =",           "1",         "c =", "1", "Wurzelausdruck", "?", "x1 =", "",
        "x2 =", "",  "Diskriminante", "unbekannt", "",    ""};
    // The count of 16 has to agree with both arrays and with panelCount() in statusPanels.
    for (int i = 0; i < 16; ++i)
        QTest::addRow("panel %d", i) << i << rights[i] << QString::fromUtf8(texts[i]);
}

void LayoutTest::statusPanels()
{
    QFETCH(int, index);
    QFETCH(int, right);
    QFETCH(QString, text);
    const auto *bar = find<StatusBar>("StatusBar1");
    // Checked first, since the lines below use the index on the bar.
    QCOMPARE(bar->panelCount(), 16);
    // QRect::right() is the last pixel inside, hence the + 1. Panel 0 ends at pixel 24, so panel 1
    // must start at 25. Each panel has to follow its neighbour without gap or overlap.
    QCOMPARE(bar->panelRect(index).left(), index == 0 ? 0 : bar->panelRect(index - 1).right() + 1);
    QCOMPARE(bar->panelRect(index).right() + 1, right);
    QCOMPARE(bar->panelText(index), text);
}

void LayoutTest::picturesAreShownUnscaledFromTheTopLeft()
{
    const struct
    {
        const char *name;
        QSize picture;
    } pictures[] = {{"Image1", {119, 104}}, {"Image2", {21, 59}}, {"Image3", {19, 54}}};
    for (const auto &picture : pictures) {
        const auto *image = find<Picture>(picture.name);
        // The size is taken in device-independent pixels, so a screen with scaling gives the same
        // numbers. It need not match the control: Image2 is 25 x 57, its picture 21 x 59.
        QCOMPARE(image->pixmap().deviceIndependentSize().toSize(), picture.picture);
    }
}

void LayoutTest::labelGrowsOneCellPerCharacter()
{
    // A form of its own, so that Label10 in the shared one keeps its "1" for control().
    TForm1 form;
    auto *label = form.findChild<AutoSizeLabel *>(QStringLiteral("Label10"));
    const QPoint topLeft = label->pos();
    label->setText(QStringLiteral("0,5000"));
    // One cell of this face is 11 x 22, the size listed for the single "1", so six characters take
    // 66 pixels. There is no waiting after setText: the label has to resize at once.
    QCOMPARE(label->width(), 6 * 11);
    QCOMPARE(label->height(), 22);
    QCOMPARE(label->pos(), topLeft);
}

void LayoutTest::contentScrollsWhenTheWindowIsSmall()
{
    TForm1 form;
    // Smaller than the content in both directions, so that both scroll bars are needed.
    form.resize(500, 300);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto *scroll = form.findChild<QAbstractScrollArea *>();
    // The bars may appear only once the layout has been worked through, so these checks retry for
    // a while.
    QTRY_VERIFY(scroll->horizontalScrollBar()->isVisible());
    QTRY_VERIFY(scroll->verticalScrollBar()->isVisible());
    // The status line scrolls with the content: it stays at the bottom of
    // the 737 x 412 extent, out of view until scrolled to.
    QCOMPARE(form.findChild<QWidget *>(QStringLiteral("ClientArea"))->minimumSizeHint(), QSize(737, 412));
    QCOMPARE(form.findChild<QWidget *>(QStringLiteral("StatusBar1"))->y(), 393);
}

void LayoutTest::contentStaysTopLeftWhenTheWindowIsLarge()
{
    TForm1 form;
    form.resize(1000, 600);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto *bar = form.findChild<QWidget *>(QStringLiteral("StatusBar1"));
    // The status line leaves its designed y of 393, sticks to the bottom edge at 600 - 19 = 581
    // and takes the full width of 1000. Waiting for this also makes sure the resize has arrived
    // before the plain checks below.
    QTRY_COMPARE(bar->geometry(), QRect(0, 600 - 19, 1000, 19));
    QCOMPARE(form.findChild<QWidget *>(QStringLiteral("Panel1"))->pos(), QPoint(8, 8));
    auto *scroll = form.findChild<QAbstractScrollArea *>();
    QVERIFY(!scroll->horizontalScrollBar()->isVisible());
    QVERIFY(!scroll->verticalScrollBar()->isVisible());
}

QTEST_MAIN(LayoutTest)
#include "tst_layout.moc"
