// SPDX-License-Identifier: MIT
#include "platform/controls/statusbar.h"

#include "platform/accessibility/accessiblefactory.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QSizeGrip>
#include <QStyle>

namespace {

// The bar's panels sit two pixels below its top edge, leaving a thin strip
// of face colour above the lowered frames.
constexpr int PanelTop = 2;
constexpr int TextIndent = 2;
constexpr int DesignedHeight = 19;

// One panel: a framed label, so that the panel's text is what accessibility
// reads, painted with the text cut off at the inside of the frame rather
// than running over the frame's right edge.
class StatusPanelLabel : public QLabel
{
public:
    explicit StatusPanelLabel(QWidget *parent)
        : QLabel(parent)
    {
        setTextFormat(Qt::PlainText);
        setWordWrap(false);
        setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        setFrameStyle(QFrame::Panel | QFrame::Sunken);
        setLineWidth(1);
        setIndent(TextIndent);
        setForegroundRole(QPalette::ButtonText);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        drawFrame(&painter);
        // Drawing into a rectangle clips to it: the text stops inside the
        // frame.
        const QRect inside = contentsRect().adjusted(indent(), 0, 0, 0);
        style()->drawItemText(&painter, inside, int(alignment()) | Qt::TextSingleLine, palette(), isEnabled(),
                              text(), foregroundRole());
    }
};

// The system's status-bar font with every attribute marked as set, so a
// font the parent sets does not propagate into the bar.
QFont systemStatusFont()
{
    QFont font = QApplication::font("QStatusBar");
    font.setResolveMask(QFont::AllPropertiesResolved);
    return font;
}

} // namespace

StatusBar::StatusBar(QWidget *parent)
    : QWidget(parent)
    , m_grip(new QSizeGrip(this))
{
    // Reported as a status bar, the role by which a screen reader finds the
    // bar when asked to read it out; its panels are its children.
    installAccessibleFactory<StatusBar, AccessibleWithRole<QAccessible::StatusBar>>();
    setFont(systemStatusFont());
    setFocusPolicy(Qt::NoFocus);
    resize(sizeHint());
}

QString StatusBar::panelText(int index) const
{
    return m_texts.value(index);
}

void StatusBar::setPanelText(int index, const QString &text)
{
    if (index < 0 || index >= panelCount())
        return;
    m_texts[index] = text;
    m_panels.at(index)->setText(text);
}

void StatusBar::setPanelTexts(const QStringList &texts)
{
    m_texts = texts;
    while (m_texts.size() < panelCount())
        m_texts.append(QString());
    for (int i = 0; i < panelCount(); ++i)
        m_panels.at(i)->setText(m_texts.at(i));
}

QString StatusBar::panelWidthsText() const
{
    QStringList parts;
    for (int width : m_widths)
        parts.append(QString::number(width));
    return parts.join(QLatin1Char(' '));
}

void StatusBar::setPanelWidths(const QString &widths)
{
    QList<int> parsed;
    const QStringList parts = widths.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString &part : parts)
        parsed.append(qMax(0, part.toInt()));

    // Texts may arrive before the widths; they are kept for the panels
    // created now.
    while (m_panels.size() > parsed.size())
        delete m_panels.takeLast();
    while (m_panels.size() < parsed.size()) {
        auto *panel = new StatusPanelLabel(this);
        panel->setObjectName(QStringLiteral("panel%1").arg(m_panels.size()));
        panel->setText(m_texts.value(int(m_panels.size())));
        panel->show();
        m_panels.append(panel);
    }
    m_widths = parsed;
    while (m_texts.size() < panelCount())
        m_texts.append(QString());
    m_grip->raise();
    placePanels();
}

QRect StatusBar::panelRect(int index) const
{
    if (index < 0 || index >= panelCount())
        return {};
    int left = 0;
    for (int i = 0; i < index; ++i)
        left += m_widths.at(i);
    const int right = index == panelCount() - 1 ? width() : left + m_widths.at(index);
    return QRect(left, PanelTop, qMax(0, right - left), qMax(0, height() - PanelTop));
}

QSize StatusBar::sizeHint() const
{
    int total = 0;
    for (int width : m_widths)
        total += width;
    return QSize(total, qMax(DesignedHeight, fontMetrics().height() + 2 * PanelTop + 2));
}

void StatusBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
}

void StatusBar::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placePanels();
}

void StatusBar::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Only now is the widget tree complete, so window() is the real window,
    // whose state changes arrive at the window alone.
    QWidget *target = window();
    if (target != m_watchedWindow) {
        if (m_watchedWindow)
            m_watchedWindow->removeEventFilter(this);
        m_watchedWindow = target;
        target->installEventFilter(this);
    }
    showGripUnlessMaximized();
}

bool StatusBar::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_watchedWindow && event->type() == QEvent::WindowStateChange)
        showGripUnlessMaximized();
    return QWidget::eventFilter(watched, event);
}

void StatusBar::showGripUnlessMaximized()
{
    const Qt::WindowStates state = window()->windowState();
    m_grip->setVisible(!(state & (Qt::WindowMaximized | Qt::WindowFullScreen)));
}

void StatusBar::placePanels()
{
    for (int i = 0; i < panelCount(); ++i)
        m_panels.at(i)->setGeometry(panelRect(i));
    const QSize grip = m_grip->sizeHint().boundedTo(size());
    m_grip->setGeometry(width() - grip.width(), height() - grip.height(), grip.width(), grip.height());
}
