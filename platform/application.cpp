// SPDX-License-Identifier: MIT
#include "platform/application.h"

#include "platform/controls/messagebox.h"
#include "platform/controls/pngfile.h"
#include "platform/hostsystem.h"
#include "platform/look/formpalette.h"
#include "platform/look/formstyle.h"

#include <QFileInfo>
#include <QIcon>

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

QtMessageHandler previousMessageHandler = nullptr;

void fatalToExit(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type != QtFatalMsg) {
        if (previousMessageHandler)
            previousMessageHandler(type, context, message);
        return;
    }
    const QByteArray text = message.toLocal8Bit();
    std::fprintf(stderr, "%s: %s\n",
                 qPrintable(QCoreApplication::applicationName().isEmpty()
                                ? QStringLiteral("quadratik")
                                : QCoreApplication::applicationName()),
                 text.constData());
    std::fflush(stderr);
    _exit(2);
}

} // namespace

Application::Application(int &argc, char **argv)
    : QApplication(argc, argv)
    // The program file itself, found through the system, not argv[0]: a
    // link or a name given by the caller does not change the title.
    , m_title(titleFromProgramPath(applicationFilePath()))
{
    // The program's icon, for the taskbar entry and every window that has
    // none of its own (the main window and the message boxes).
    setWindowIcon(pngIcon(QStringLiteral(":/icon/quadratik.png")));
    setStyle(new FormStyle);
    // Set explicitly, the palette outranks whatever a desktop theme offers,
    // now or when the desktop's colour scheme changes later.
    setPalette(formPalette());
    // The status line's system font: a narrow sans face at 8 points, so the
    // panel captions fit their panels.
    setFont(QFont(QStringLiteral("Liberation Sans"), 8), "QStatusBar");
    adaptToHostSystem(*this);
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
    showMessageBox(QMessageBox::Critical, m_title, message);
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
        showMessageBox(QMessageBox::Critical, QStringLiteral("Anwendungsfehler"), failure);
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

void installFatalMessageHandler()
{
    previousMessageHandler = qInstallMessageHandler(fatalToExit);
}
