// SPDX-License-Identifier: MIT
#pragma once

#include <QApplication>

#include <functional>

// The one application object. Its title is derived from the program file's
// name (directory and everything from the first '.' dropped, the first
// character as it is, the rest in lower case). An exception that escapes an
// event handler is caught here and shown in a modal error box titled with
// the application title; the loop then carries on with the next event.
class Application : public QApplication
{
    Q_OBJECT

public:
    Application(int &argc, char **argv);

    QString title() const { return m_title; }
    static QString titleFromProgramPath(const QString &path);

    bool notify(QObject *receiver, QEvent *event) override;

    // Builds the main window with createMainWindow, shows it and runs the
    // loop. A window that cannot be built gives the "Anwendungsfehler" box
    // and exit code 1.
    int run(const std::function<QWidget *()> &createMainWindow);

signals:
    // The system's locale settings changed while the program runs.
    void localeChanged();

protected:
    bool event(QEvent *event) override;

private:
    // Shows the error box for an exception's message.
    void showException(const QString &message);

    QString m_title;
};

// Makes a fatal Qt message (such as a platform plugin that cannot be
// loaded) end the process with a short note on stderr and exit code 2,
// instead of an abort with a core dump. Call it first thing in main().
void installFatalMessageHandler();
