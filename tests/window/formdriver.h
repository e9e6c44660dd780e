// SPDX-License-Identifier: MIT
#pragma once

#include "window/form1.h"

#include <QMap>
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <QTimer>

class StatusBar;
class UpDown;

// Drives a shown TForm1 the way a user does (mouse clicks on the stepper
// halves and buttons, keys) and reads back what it shows. Message boxes that
// a solve brings up are recorded and closed with their OK button.
class FormDriver : public QObject
{
    Q_OBJECT

public:
    struct SeenBox
    {
        QString title;
        QString text;
        QMessageBox::Icon icon;
        QMessageBox::StandardButtons buttons;
        QString panel13WhileShown;
        bool applicationModal;
    };

    explicit FormDriver(TForm1 *form);

    // Runs actions separated by blanks: "a+", "b-", "c+*99" (repeated),
    // "solve" (click on Lösen), "repeat" (click on Wiederholen), "enter",
    // "alt+w", "alt+c".
    void run(const QString &actions);
    void act(const QString &action);
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

    // Name=text pairs for what the window shows: control names, "P<i>" for
    // status panels.
    QString shown(const QString &name) const;
    QMap<QString, QString> snapshot() const;

    bool inputState() const;
    bool solvedState() const;
    bool boxVisible() const;
    int position(const char *stepper) const;

    QList<SeenBox> boxes;

    template <typename T = QWidget>
    T *find(const QString &name) const
    {
        auto *widget = m_form->findChild<T *>(name);
        if (!widget)
            qFatal("no control %s", qPrintable(name));
        return widget;
    }

private:
    void closeModalBox();
    void finishAnimatedClicks();

    TForm1 *m_form;
    QTimer m_boxWatch;
};
