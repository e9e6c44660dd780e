// SPDX-License-Identifier: MIT
#pragma once

#include <QPointer>
#include <QStringList>
#include <QWidget>

class QLabel;
class QSizeGrip;

// A status line of panels addressed by index from 0. Each panel has a fixed
// width; the last one reaches to the right end of the bar. Every panel shows
// its text on one left-aligned line in a lowered frame, cut off at the
// panel's right edge. A size grip sits at the right end while the window
// can be resized by it, that is, neither maximised nor full-screen.
class StatusBar : public QWidget
{
    Q_OBJECT
    // Widths and start texts as the form description stores them: widths as
    // one string of whole numbers separated by blanks, texts one per panel.
    Q_PROPERTY(QString panelWidths READ panelWidthsText WRITE setPanelWidths)
    Q_PROPERTY(QStringList panelTexts READ panelTexts WRITE setPanelTexts)

public:
    explicit StatusBar(QWidget *parent = nullptr);

    int panelCount() const { return int(m_widths.size()); }
    QString panelText(int index) const;
    void setPanelText(int index, const QString &text);
    QStringList panelTexts() const { return m_texts; }
    void setPanelTexts(const QStringList &texts);

    QString panelWidthsText() const;
    void setPanelWidths(const QString &widths);

    // The panel's rectangle in the bar's coordinates (the last to the end).
    QRect panelRect(int index) const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void placePanels();
    void showGripUnlessMaximized();

    QList<int> m_widths;
    QStringList m_texts;
    QList<QLabel *> m_panels;
    QSizeGrip *m_grip;
    QPointer<QWidget> m_watchedWindow;
};
