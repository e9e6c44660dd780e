// SPDX-License-Identifier: MIT
// What reaches the toolkit from the command line, and whether the display
// the toolkit will use can be reached, checked before any application
// object exists.
#include "app/startup/commandline.h"
#include "app/startup/displaycheck.h"
#include "app/startup/scalefactor.h"

#include <QTemporaryDir>
#include <QTest>

#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace {

// Sets environment variables for one test row and restores them after it.
class EnvironmentGuard
{
public:
    // Only records the present state, whether each variable was set and its value, and changes
    // nothing itself. It therefore has to be constructed before the first qputenv or
    // applyEnvironment of a test row.
    explicit EnvironmentGuard(std::initializer_list<const char *> names)
    {
        for (const char *name : names)
            m_saved.push_back({name, qEnvironmentVariableIsSet(name), qgetenv(name)});
    }
    ~EnvironmentGuard()
    {
        for (const Saved &saved : m_saved) {
            if (saved.wasSet)
                qputenv(saved.name, saved.value);
            else
                qunsetenv(saved.name);
        }
    }

private:
    struct Saved
    {
        // Kept as a bare pointer, not a copy, so the names passed in must outlive the guard;
        // string literals do.
        const char *name;
        // qgetenv returns an empty array both for an unset variable and for one set to nothing.
        // This flag tells the two apart, so the destructor can unset the first and put back the
        // second as empty.
        bool wasSet;
        QByteArray value;
    };
    std::vector<Saved> m_saved;
};

// "NAME=value" sets, "NAME" alone unsets.
void applyEnvironment(const QStringList &settings)
{
    for (const QString &setting : settings) {
        // "DISPLAY=:397" gives the name DISPLAY and the value :397. The value runs from the first
        // equals sign to the end, so further equals signs stay in it, and "NAME=" sets an empty
        // value instead of unsetting.
        const QByteArray name = setting.section(QLatin1Char('='), 0, 0).toLocal8Bit();
        if (setting.contains(QLatin1Char('=')))
            qputenv(name.constData(), setting.section(QLatin1Char('='), 1).toLocal8Bit());
        else
            qunsetenv(name.constData());
    }
}

// A listening Unix socket, as a Wayland compositor offers one.
class ListeningSocket
{
public:
    explicit ListeningSocket(const QByteArray &path)
        : m_fd(::socket(AF_UNIX, SOCK_STREAM, 0))
    {
        // The braces zero the whole structure. The path is copied without its terminator, and the
        // zero bytes left behind it in sun_path end it.
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
        ::bind(m_fd, reinterpret_cast<const sockaddr *>(&address), sizeof address);
        ::listen(m_fd, 1);
    }
    // Closing the descriptor does not remove the socket's file. That goes with the temporary
    // directory it was created in.
    ~ListeningSocket() { ::close(m_fd); }

private:
    int m_fd;
};

} // namespace

// Qt Test pairs each slot with the one of the same name ending in _data: the data slot declares
// columns and rows, and the test slot runs once per row, fetching the columns by name and type.
class StartupChecksTest : public QObject
{
    Q_OBJECT

private slots:
    void onlyPlacementOptionsReachTheToolkit_data();
    void onlyPlacementOptionsReachTheToolkit();
    void displayProblem_data();
    void displayProblem();
    void scaleFactor_data();
    void scaleFactor();
};

void StartupChecksTest::onlyPlacementOptionsReachTheToolkit_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("kept");
    QTest::addColumn<QByteArray>("platform");
    QTest::addColumn<QByteArray>("display");

    QTest::newRow("nothing given") << QStringList{} << QStringList{} << QByteArray() << QByteArray();
    QTest::newRow("style sheet and mirroring dropped") << QStringList{"-stylesheet", "/tmp/x.qss", "-reverse"}
                                                       << QStringList{} << QByteArray() << QByteArray();
    QTest::newRow("style, theme and title dropped")
        << QStringList{"-style", "windows", "-platformtheme", "gtk3", "-qwindowtitle", "X"} << QStringList{}
        << QByteArray() << QByteArray();
    QTest::newRow("display kept") << QStringList{"-display", "host:1"} << QStringList{"-display", "host:1"}
                                  << QByteArray() << QByteArray("host:1");
    QTest::newRow("platform with two dashes kept")
        << QStringList{"-reverse", "--platform", "offscreen"} << QStringList{"--platform", "offscreen"}
        << QByteArray("offscreen") << QByteArray();
    // Besides the options, this row covers a plain file name and an option joined to its value by
    // an equals sign. Both go, and what is kept stays in its order and spelling.
    QTest::newRow("both kept, the rest dropped")
        << QStringList{"-platform", "xcb", "datei.txt", "-display", ":3", "-stylesheet=a.qss"}
        << QStringList{"-platform", "xcb", "-display", ":3"} << QByteArray("xcb") << QByteArray(":3");
    QTest::newRow("an option without its value is dropped")
        << QStringList{"-display"} << QStringList{} << QByteArray() << QByteArray();
    // Whatever follows -display is taken as its value, even if it looks like an option that would
    // be dropped when standing alone.
    QTest::newRow("a look-changing option as a value stays a value")
        << QStringList{"-display", "-reverse"} << QStringList{"-display", "-reverse"} << QByteArray()
        << QByteArray("-reverse");
}

void StartupChecksTest::onlyPlacementOptionsReachTheToolkit()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, kept);
    QFETCH(QByteArray, platform);
    QFETCH(QByteArray, display);

    // Owns the bytes that argv points into. It is filled completely before the first pointer is
    // taken and has to live until the last read of argv.
    std::vector<QByteArray> storage{"quadratik"};
    for (const QString &argument : std::as_const(arguments))
        storage.push_back(argument.toLocal8Bit());
    std::vector<char *> argv;
    for (QByteArray &argument : storage)
        argv.push_back(argument.data());
    // A program's argv ends with a null pointer that argc does not count, so argc comes from
    // storage and not from this vector.
    argv.push_back(nullptr);
    int argc = int(storage.size());

    // The constructor is expected to shorten argc and argv in place. For "-reverse --platform
    // offscreen" argc goes in as 4, program name included, and must come out as 3, because the
    // loop below reads only up to the new argc.
    const CommandLine commandLine(argc, argv.data());
    QStringList after;
    for (int i = 1; i < argc; ++i)
        after << QString::fromLocal8Bit(argv[size_t(i)]);
    QCOMPARE(after, kept);
    QCOMPARE(QByteArray(argv[0]), QByteArray("quadratik"));
    // The terminating null pointer has to move down with the shortened list.
    QCOMPARE(argv[size_t(argc)], nullptr);
    QCOMPARE(commandLine.platform(), platform);
    QCOMPARE(commandLine.display(), display);
}

void StartupChecksTest::displayProblem_data()
{
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QByteArray>("platformOption");
    QTest::addColumn<QByteArray>("displayOption");
    QTest::addColumn<QString>("problem"); // empty: the toolkit can start

    // Names without an equals sign, so applyEnvironment unsets them all. Settings are applied in
    // order, which is why rows append theirs after this list: DISPLAY is first unset, then set to
    // :397.
    const QStringList bare{"QT_QPA_PLATFORM",     "DISPLAY",
                           "WAYLAND_DISPLAY",     "XDG_SESSION_TYPE",
                           "XDG_CURRENT_DESKTOP", "XDG_SESSION_DESKTOP"};
    const QByteArray none;
    // A display number nobody serves: no socket, no server.
    const QByteArray nobody(":397");
    QTest::newRow("no display at all")
        << bare << none << none << "keine grafische Anzeige gefunden (DISPLAY ist nicht gesetzt).";
    QTest::newRow("offscreen on the command line needs none")
        << bare << QByteArray("offscreen") << none << "";
    QTest::newRow("offscreen from the environment needs none")
        << (bare + QStringList{"QT_QPA_PLATFORM=offscreen"}) << none << none << "";
    // If xcb from the environment won, the missing DISPLAY would be reported. No problem means
    // that offscreen was chosen.
    QTest::newRow("the command line outranks the environment")
        << (bare + QStringList{"QT_QPA_PLATFORM=xcb"}) << QByteArray("offscreen") << none << "";
    QTest::newRow("an X display that nobody serves")
        << (bare + QStringList{"DISPLAY=" + QString::fromLatin1(nobody)}) << none << none
        << "die X-Anzeige \u201E:397\u201C ist nicht erreichbar.";
    // Neither display is served, so the number in the message shows which one was tried.
    QTest::newRow("-display is the one that counts, not DISPLAY")
        << (bare + QStringList{"DISPLAY=" + QString::fromLatin1(nobody)}) << none << QByteArray(":398")
        << "die X-Anzeige \u201E:398\u201C ist nicht erreichbar.";
    QTest::newRow("wayland names its own display")
        << (bare + QStringList{"QT_QPA_PLATFORM=wayland", "WAYLAND_DISPLAY=wayland-9"}) << none << none
        << "die Wayland-Anzeige \u201Ewayland-9\u201C ist nicht erreichbar.";
    QTest::newRow("wayland's default socket")
        << (bare + QStringList{"QT_QPA_PLATFORM=wayland"}) << none << none
        << "die Wayland-Anzeige \u201Ewayland-0\u201C ist nicht erreichbar.";
    // "compositor" is the file name of the socket that displayProblem opens in its temporary
    // runtime directory.
    QTest::newRow("wayland with its socket listening")
        << (bare + QStringList{"QT_QPA_PLATFORM=wayland", "WAYLAND_DISPLAY=compositor"}) << none << none
        << "";
    // No platform is named here and DISPLAY is unset, so the session type has to lead to the
    // listening socket.
    QTest::newRow("a Wayland session chooses wayland")
        << (bare
            + QStringList{"XDG_SESSION_TYPE=wayland", "XDG_CURRENT_DESKTOP=KDE",
                          "WAYLAND_DISPLAY=compositor"})
        << none << none << "";
    // xcb cannot work with DISPLAY unset, so the result is empty only if offscreen is tried next.
    QTest::newRow("a list falls back to its next entry")
        << (bare + QStringList{"QT_QPA_PLATFORM=xcb;offscreen"}) << none << none << "";
    QTest::newRow("platform options are not part of the name")
        << (bare + QStringList{"QT_QPA_PLATFORM=wayland:nowindowdecorations", "WAYLAND_DISPLAY=compositor"})
        << none << none << "";
}

void StartupChecksTest::displayProblem()
{
    QFETCH(QStringList, environment);
    QFETCH(QByteArray, platformOption);
    QFETCH(QByteArray, displayOption);
    QFETCH(QString, problem);

    QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    // It listens in every row, including those that expect a failure; those name a different
    // socket or none. Locals are destroyed in reverse order: the environment is restored first,
    // then the socket is closed, and the directory is removed last.
    const ListeningSocket compositor(QFile::encodeName(runtime.filePath(QStringLiteral("compositor"))));
    // Holds every variable that the rows touch, plus XDG_RUNTIME_DIR, which is set below. A row
    // that uses another variable needs it added here, or its value leaks into later rows.
    const EnvironmentGuard guard{
        "QT_QPA_PLATFORM",     "DISPLAY",        "WAYLAND_DISPLAY", "XDG_SESSION_TYPE", "XDG_CURRENT_DESKTOP",
        "XDG_SESSION_DESKTOP", "XDG_RUNTIME_DIR"};
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    applyEnvironment(environment);
    QCOMPARE(DisplayCheck(platformOption, displayOption).problem(), problem);
}

void StartupChecksTest::scaleFactor_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<std::optional<QSize>>("screen");
    QTest::addColumn<bool>("ignored");

    const std::optional<QSize> unknown;
    const std::optional<QSize> fullHd(QSize(1920, 1080));
    QTest::newRow("not set") << QByteArray() << fullHd << false;
    // Text that is no number is not reported, in contrast to "inf" and "nan" below, which are.
    QTest::newRow("no number, which the toolkit ignores itself") << QByteArray("gross") << fullHd << false;
    QTest::newRow("the designed size") << QByteArray("1") << fullHd << false;
    QTest::newRow("twice the size on a screen it fits") << QByteArray("2") << fullHd << false;
    QTest::newRow("half the size, still legible") << QByteArray("0.5") << fullHd << false;
    QTest::newRow("zero") << QByteArray("0") << fullHd << true;
    QTest::newRow("zero on a screen unknown") << QByteArray("0.0") << unknown << true;
    QTest::newRow("negative") << QByteArray("-1") << fullHd << true;
    QTest::newRow("no finite number") << QByteArray("inf") << fullHd << true;
    QTest::newRow("not a number") << QByteArray("nan") << unknown << true;
    QTest::newRow("too small to read") << QByteArray("0.0001") << fullHd << true;
    // Together with the row for 0.5 this fixes the lower limit: 0.5 itself is accepted, 0.49 is
    // not. The limit holds even without a known screen.
    QTest::newRow("just under half") << QByteArray("0.49") << unknown << true;
    QTest::newRow("wider than the screen") << QByteArray("3") << fullHd << true;
    QTest::newRow("a hundredfold window") << QByteArray("100") << fullHd << true;
    // The upper limit comes from the screen alone. Without one, even 100 is accepted, while the
    // same value is refused on 1920 by 1080.
    QTest::newRow("a hundredfold window where the screen is unknown")
        << QByteArray("100") << unknown << false;
    // Factor 2 fits a screen 1920 wide, so at 3840 the width cannot be the reason. Only the height
    // of 800 can refuse it, which shows that both dimensions are checked.
    QTest::newRow("taller than a wide, low screen")
        << QByteArray("2") << std::optional<QSize>(QSize(3840, 800)) << true;
}

void StartupChecksTest::scaleFactor()
{
    QFETCH(QByteArray, value);
    QFETCH(std::optional<QSize>, screen);
    QFETCH(bool, ignored);

    const QString problem = unusableScaleFactor(value, DesignedWindowSize, screen);
    // An empty text means that the factor can be used, so the text alone carries the verdict.
    QCOMPARE(!problem.isEmpty(), ignored);
    if (ignored) {
        // One line that names the value as it was given.
        QVERIFY2(problem.contains(QStringLiteral("\u201E%1\u201C").arg(QString::fromLatin1(value))),
                 qPrintable(problem));
        QVERIFY(!problem.contains(QLatin1Char('\n')));
    }
}

// Generates a main that creates no application object, so the checks run in the same state as at
// program start.
QTEST_APPLESS_MAIN(StartupChecksTest)
#include "tst_startupchecks.moc"
