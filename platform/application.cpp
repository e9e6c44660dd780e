// SPDX-License-Identifier: MIT
#include "platform/application.h"

#include "platform/formstyle.h"
#include "platform/pngfile.h"

#include <QFileInfo>
#include <QIcon>
#include <QMessageBox>

#include <cstdio>
#include <exception>
#include <memory>
#include <unistd.h>

namespace {

QString messageOf(const std::exception &error)
{
    return QString::fromLocal8Bit(error.what());
}

const QString UnknownErrorMessage = QStringLiteral("Unbekannter Fehler");

void showErrorBox(const QString &title, const QString &message)
{
    QMessageBox box(QMessageBox::Critical, title, message, QMessageBox::Ok);
    box.exec();
}

QtMessageHandler previousMessageHandler = nullptr;

void fatalToExit(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type != QtFatalMsg) {
        if (previousMessageHandler)
            previousMessageHandler(type, context, message);
        return;
    }
    const QByteArray text = message.toLocal8Bit();
    std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName().isEmpty()
                                                    ? QStringLiteral("quadratik")
                                                    : QCoreApplication::applicationName()),
                 text.constData());
    std::fflush(stderr);
    _exit(2);
}

} // namespace

Application::Application(int &argc, char **argv)
    : QApplication(argc, argv)
    , m_title(titleFromProgramPath(argc > 0 ? QString::fromLocal8Bit(argv[0])
                                            : applicationFilePath()))
{
    // The taskbar entry shows this icon; the window brings its own as well.
    setWindowIcon(pngIcon(QStringLiteral(":/icon/quadratik.png")));
    setStyle(new FormStyle);
    // The status line's system font: a narrow sans face at 8 points, so the
    // panel captions fit their panels.
    setFont(QFont(QStringLiteral("Liberation Sans"), 8), "QStatusBar");
}

QString Application::titleFromProgramPath(const QString &path)
{
    QString name = QFileInfo(path).fileName();
    const qsizetype dot = name.indexOf(QLatin1Char('.'));
    if (dot >= 0)
        name.truncate(dot);
    if (name.isEmpty())
        return name;
    return name.left(1) + name.mid(1).toLower();
}

bool Application::notify(QObject *receiver, QEvent *event)
{
    // An error escaping a handler is reported and the loop goes on with the
    // next event; what the handler did before it stays done.
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &error) {
        showException(messageOf(error));
    } catch (...) {
        showException(UnknownErrorMessage);
    }
    return true;
}

void Application::showException(const QString &message)
{
    showErrorBox(m_title, message);
}

int Application::run(const std::function<QWidget *()> &createMainWindow)
{
    std::unique_ptr<QWidget> window;
    QString failure;
    try {
        window.reset(createMainWindow());
        if (!window)
            failure = QStringLiteral("Das Hauptfenster konnte nicht erstellt werden.");
    } catch (const std::exception &error) {
        failure = messageOf(error);
    } catch (...) {
        failure = UnknownErrorMessage;
    }
    if (!failure.isEmpty() || !window) {
        showErrorBox(QStringLiteral("Anwendungsfehler"), failure);
        return 1;
    }
    window->show();
    return exec();
}

bool Application::event(QEvent *event)
{
    // The user's number format may have changed under a running program.
    if (event->type() == QEvent::LocaleChange)
        emit localeChanged();
    return QApplication::event(event);
}

bool displayAvailable()
{
    QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    // "name:option=value;other" lists candidates; the first one decides.
    platform = platform.section(QLatin1Char(';'), 0, 0).section(QLatin1Char(':'), 0, 0).trimmed();
    if (platform.isEmpty())
        platform = QStringLiteral("xcb");
    const bool needsDisplay = platform == QLatin1String("xcb")
        || platform.startsWith(QLatin1String("wayland"));
    if (!needsDisplay)
        return true;
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

void installFatalMessageHandler()
{
    previousMessageHandler = qInstallMessageHandler(fatalToExit);
}
