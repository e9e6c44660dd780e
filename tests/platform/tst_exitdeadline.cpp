// SPDX-License-Identifier: MIT
// The bound on the program's end, each case in a child process (this test
// program started again with the case's name): a teardown that ends in
// time keeps its own exit code and says nothing; one that hangs is ended at
// the limit with the exit code the program was going to have, and the one
// line on stderr. The child's end is waited for without a limit, so a
// bound that never fires shows as this test's timeout.
#include "platform/exitdeadline.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTest>

#include <cstring>
#include <future>

namespace {

constexpr char ChildOption[] = "--exit-deadline-child";
constexpr std::chrono::milliseconds ShortLimit{50};
constexpr int ProgramExitCode = 3;
// What the child ends with when the bound does not end it.
constexpr int OwnExitCode = 7;

const QString EndsInTime = QStringLiteral("ends-in-time");
const QString Hangs = QStringLiteral("hangs");
const QString NeverArmed = QStringLiteral("never-armed");

int runAsChild(const QString &teardown)
{
    {
        ExitDeadline deadline(ShortLimit);
        if (teardown != NeverArmed)
            deadline.arm(ProgramExitCode);
        if (teardown == Hangs)
            std::promise<void>().get_future().wait();
    }
    return OwnExitCode;
}

} // namespace

class TestExitDeadline : public QObject
{
    Q_OBJECT

private slots:
    void end_data()
    {
        QTest::addColumn<QString>("teardown");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("stderrText");
        QTest::newRow("a teardown that ends in time keeps its exit code")
            << EndsInTime << OwnExitCode << QString();
        QTest::newRow("a deadline never armed changes nothing") << NeverArmed << OwnExitCode << QString();
        QTest::newRow("a hanging teardown ends at the limit, with the program's exit code")
            << Hangs << ProgramExitCode << QString::fromUtf8(ExitDeadline::OverdueMessage);
    }

    void end()
    {
        QFETCH(QString, teardown);
        QFETCH(int, exitCode);
        QFETCH(QString, stderrText);
        QProcess child;
        const QString program =
            qEnvironmentVariable("QUADRATIK_TEST_CHILD", QCoreApplication::applicationFilePath());
        child.start(program, {QString::fromLatin1(ChildOption), teardown});
        QVERIFY2(child.waitForFinished(-1), qPrintable(child.errorString()));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), exitCode);
        // Windows' C runtime writes the line with its own line ending.
        QCOMPARE(QString::fromUtf8(child.readAllStandardError())
                     .replace(QLatin1String("\r\n"), QLatin1String("\n")),
                 stderrText);
    }
};

int main(int argc, char *argv[])
{
    if (argc == 3 && std::strcmp(argv[1], ChildOption) == 0)
        return runAsChild(QString::fromLocal8Bit(argv[2]));
    QCoreApplication application(argc, argv);
    TestExitDeadline test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_exitdeadline.moc"
