// SPDX-License-Identifier: MIT
#include "platform/application.h"

#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <stdexcept>

namespace {

// What an error box showed, captured while it is up and then closed.
struct SeenBox
{
    // Stays 0 when no box came up; the other fields then still hold their defaults, so tests check
    // this one first.
    int count = 0;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttons = 0;
};

// Watches for a visible message box from inside its modal loop, notes what
// it shows and closes it, as a user pressing OK would.
void closeNextMessageBox(SeenBox &seen)
{
    // The function must be called before the step that raises the box, because a modal box holds
    // that step up until it is closed; the timer fires inside the box's own event loop. seen must
    // live until then. The timer has no parent and removes itself after the first box.
    auto *timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, timer, [timer, &seen] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *box = qobject_cast<QMessageBox *>(widget);
            if (!box || !box->isVisible())
                continue;
            // Everything is read before the click, since closing the box ends its modal loop and
            // its owner may then destroy it.
            ++seen.count;
            seen.title = box->windowTitle();
            seen.text = box->text();
            seen.icon = box->icon();
            seen.buttons = int(box->buttons().size());
            box->button(QMessageBox::Ok)->click();
            // Not a plain delete, because the timer is still emitting the signal that runs this
            // handler.
            timer->deleteLater();
            return;
        }
    });
    timer->start(10);
}

// Restores an environment variable when the test row ends.
class EnvironmentGuard
{
public:
    explicit EnvironmentGuard(const char *name)
        : m_name(name)
        , m_wasSet(qEnvironmentVariableIsSet(name))
        , m_value(qgetenv(name))
    {
    }
    ~EnvironmentGuard()
    {
        if (m_wasSet)
            qputenv(m_name, m_value);
        else
            qunsetenv(m_name);
    }
    void set(const QByteArray &value) const
    {
        if (value.isNull())
            qunsetenv(m_name);
        else
            qputenv(m_name, value);
    }

private:
    const char *m_name;
    bool m_wasSet;
    QByteArray m_value;
};

// The tests start their own binary with one of these as first argument. main acts on them before
// QTest::qExec, which would reject them as unknown options.
const char FatalChildArgument[] = "--raise-fatal-message";
const char TitleChildArgument[] = "--print-title";

} // namespace

// QTest runs the private slots in the order declared here, and a slot ending in _data fills the
// table for the slot of the same name. All of them share the one Application that main creates.
class ApplicationTest : public QObject
{
    Q_OBJECT

private slots:
    void titleFromProgramPath_data();
    void titleFromProgramPath();
    void everyWindowShowsTheProgramIcon();
    void exceptionInAHandlerShowsTheBoxAndLoopGoesOn_data();
    void exceptionInAHandlerShowsTheBoxAndLoopGoesOn();
    void runReportsAWindowThatCannotBeBuilt();
    void runReturnsZeroWhenTheWindowCloses();
    void localeChangeIsAnnounced();
    void titleComesFromTheProgramFile();
    void fatalMessageExitsWithoutCoreDump();
};

void ApplicationTest::titleFromProgramPath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("title");

    QTest::newRow("lower-case program") << "/usr/bin/quadratik"
                                        << "quadratik";
    QTest::newRow("extension dropped") << "/usr/bin/Quadratik.bin"
                                       << "Quadratik";
    QTest::newRow("everything from the first dot") << "/opt/Quad.v2.exe"
                                                   << "Quad";
    QTest::newRow("rest lower-cased") << "/x/MYPROG"
                                      << "Myprog";
    // The directory has to go before the first dot is looked for; otherwise the dot of "./" would
    // leave an empty title.
    QTest::newRow("first letter keeps its case") << "./mYPROG"
                                                 << "myprog";
    QTest::newRow("no directory") << "Quadratik"
                                  << "Quadratik";
    // The umlaut stands first and so keeps its case, counted as one character and not as its two
    // UTF-8 bytes; BUNG becomes bung.
    QTest::newRow("umlauts lower-cased too") << "/x/ÜBUNG.EXE"
                                             << "Übung";
}

void ApplicationTest::titleFromProgramPath()
{
    QFETCH(QString, path);
    QFETCH(QString, title);
    QCOMPARE(Application::titleFromProgramPath(path), title);
}

void ApplicationTest::everyWindowShowsTheProgramIcon()
{
    // A window without an icon of its own, as the main window and the
    // message boxes are, shows the program's in both sizes.
    QWidget window;
    const QIcon icon = window.windowIcon();
    QVERIFY(!icon.isNull());
    QCOMPARE(icon.pixmap(QSize(32, 32), 1.0).size(), QSize(32, 32));
    // On a screen scaled by 2 the icon is the one drawn at 64 pixels, not
    // the small one enlarged.
    constexpr auto Format = QImage::Format_ARGB32_Premultiplied;
    QImage twin = QImage(QStringLiteral(":/icon/quadratik@2x.png")).convertToFormat(Format);
    // 32 by 32 at a ratio of 2.0 asks for 64 by 64 device pixels. Both images are brought to one
    // format and one ratio, so that only size and pixels can make them differ.
    QImage large = icon.pixmap(QSize(32, 32), 2.0).toImage().convertToFormat(Format);
    twin.setDevicePixelRatio(1.0);
    large.setDevicePixelRatio(1.0);
    QCOMPARE(large, twin);
}

void ApplicationTest::exceptionInAHandlerShowsTheBoxAndLoopGoesOn_data()
{
    QTest::addColumn<bool>("standardException");
    QTest::addColumn<QString>("message");

    QTest::newRow("a standard exception") << true << "Division durch Null";
    QTest::newRow("anything else thrown") << false << "";
}

void ApplicationTest::exceptionInAHandlerShowsTheBoxAndLoopGoesOn()
{
    QFETCH(bool, standardException);
    QFETCH(QString, message);

    QWidget window;
    auto *failing = new QPushButton(QStringLiteral("Fehler"), &window);
    auto *working = new QPushButton(QStringLiteral("Weiter"), &window);
    working->move(0, 40);
    int stepsBeforeThrow = 0;
    connect(failing, &QPushButton::clicked, &window, [&] {
        ++stepsBeforeThrow;
        if (standardException)
            throw std::runtime_error(message.toStdString());
        // An int is no std::exception and carries no text, so for this row the test asks only that
        // the box says something.
        throw 42;
    });
    QSignalSpy workingSpy(working, &QPushButton::clicked);
    window.show();
    // Waits before the timer is started, so that a window that never appears ends the test with no
    // timer left running.
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    SeenBox seen;
    closeNextMessageBox(seen);
    QTest::mouseClick(failing, Qt::LeftButton);

    QCOMPARE(seen.count, 1);
    QCOMPARE(seen.title, qobject_cast<Application *>(qApp)->title());
    if (standardException)
        QCOMPARE(seen.text, message);
    else
        QVERIFY(!seen.text.isEmpty());
    QCOMPARE(seen.icon, QMessageBox::Critical);
    QCOMPARE(seen.buttons, 1);
    // What ran before the error stays done, and later events are handled.
    QCOMPARE(stepsBeforeThrow, 1);
    QTest::mouseClick(working, Qt::LeftButton);
    QCOMPARE(workingSpy.count(), 1);
}

void ApplicationTest::runReportsAWindowThatCannotBeBuilt()
{
    auto *app = qobject_cast<Application *>(qApp);
    SeenBox seen;
    closeNextMessageBox(seen);
    // The return type is spelled out because a lambda that only throws would be deduced as
    // returning void. The exception has to be caught inside run, which turns it into the box and
    // the code 1.
    const int code =
        app->run([]() -> QWidget * { throw std::runtime_error("Ressource TFORM1 nicht gefunden"); });
    QCOMPARE(code, 1);
    QCOMPARE(seen.count, 1);
    QCOMPARE(seen.title, QStringLiteral("Anwendungsfehler"));
    QCOMPARE(seen.text, QStringLiteral("Ressource TFORM1 nicht gefunden"));
}

void ApplicationTest::runReturnsZeroWhenTheWindowCloses()
{
    auto *app = qobject_cast<Application *>(qApp);
    QPointer<QWidget> shown;
    const int code = app->run([&shown] {
        auto *window = new QWidget;
        shown = window;
        // Fires only once an event loop runs, so the window has been returned to run before it is
        // closed.
        QTimer::singleShot(0, window, &QWidget::close);
        return window;
    });
    QCOMPARE(code, 0);
    // The application owns the window and removes it after the loop.
    QVERIFY(shown.isNull());
}

void ApplicationTest::localeChangeIsAnnounced()
{
    auto *app = qobject_cast<Application *>(qApp);
    QSignalSpy announced(app, &Application::localeChanged);
    QEvent change(QEvent::LocaleChange);
    // sendEvent delivers at once and does not take the event over, so it may live on the stack and
    // the count can be checked on the next line.
    QCoreApplication::sendEvent(app, &change);
    QCOMPARE(announced.count(), 1);

    // Other events of the application object are no locale change.
    QEvent other(QEvent::ApplicationFontChange);
    QCoreApplication::sendEvent(app, &other);
    QCOMPARE(announced.count(), 1);
}

void ApplicationTest::titleComesFromTheProgramFile()
{
    // Started through a link of another name, the program keeps the title
    // of its own file.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // By the rule of titleFromProgramPath this name would give "Anderer", so a title taken from
    // the link cannot pass for the expected one.
    const QString link = dir.filePath(QStringLiteral("ANDERER.Name"));
    QVERIFY(QFile::link(QCoreApplication::applicationFilePath(), link));
    QProcess child;
    child.start(link, {QString::fromLatin1(TitleChildArgument)});
    if (!child.waitForStarted() && child.error() == QProcess::FailedToStart)
        QSKIP("this test program cannot start itself here (run under an emulator?)");
    QVERIFY(child.waitForFinished());
    QCOMPARE(child.exitCode(), 0);
    // trimmed removes the line break that main prints after the title.
    QCOMPARE(QString::fromUtf8(child.readAllStandardOutput()).trimmed(), QStringLiteral("tst_application"));
}

void ApplicationTest::fatalMessageExitsWithoutCoreDump()
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(FatalChildArgument)});
    // A cross-built test under qemu-user cannot start its own binary.
    if (!child.waitForStarted() && child.error() == QProcess::FailedToStart)
        QSKIP("this test program cannot start itself here (run under an emulator?)");
    QVERIFY(child.waitForFinished());
    // By default qFatal aborts, which QProcess reports as CrashExit. A normal exit with code 2
    // shows that the installed handler ended the child, and its message must still reach standard
    // error.
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 2);
    QVERIFY(child.readAllStandardError().contains("could not connect to display"));
}

int main(int argc, char **argv)
{
    // The child of fatalMessageExitsWithoutCoreDump: a fatal message before
    // any application object exists, as a failing platform plugin gives.
    if (argc > 1 && std::strcmp(argv[1], FatalChildArgument) == 0) {
        // Has to be in place before qFatal, which does not return, so the child never gets to the
        // Application below.
        installFatalMessageHandler();
        qFatal("could not connect to display");
    }
    Application app(argc, argv);
    // Stands after the constructor, unlike the branch above, because the title is asked of the
    // application object.
    if (argc > 1 && std::strcmp(argv[1], TitleChildArgument) == 0) {
        std::printf("%s\n", qPrintable(app.title()));
        return 0;
    }
    ApplicationTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_application.moc"
