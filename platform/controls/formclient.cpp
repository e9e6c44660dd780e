// SPDX-License-Identifier: MIT
#include "platform/controls/formclient.h"

#include "platform/controls/statusbar.h"

#include <QChildEvent>

namespace {

// Derives a form's minimum size from its direct children and lays its status bar along the bottom
// edge. childEvent() puts an event filter on added children; when one moves, resizes, shows or
// hides, eventFilter() calls updateGeometry(), so that an enclosing layout asks for the size hints
// again. resizeEvent() and childEvent() place the bar.
StatusBar *statusBarOf(const QWidget *client)
{
    return client->findChild<StatusBar *>(QString(), Qt::FindDirectChildrenOnly);
}

} // namespace

FormClient::FormClient(QWidget *parent)
    : QWidget(parent)
{
}

QSize FormClient::minimumSizeHint() const
{
    int right = 0;
    int bottom = 0;
    int barHeight = 0;
    const auto children = findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    for (const QWidget *child : children) {
        // isHidden() stays false for a child merely waiting for its form to be shown, so such a
        // child already counts.
        if (child->isWindow() || child->isHidden())
            continue;
        if (qobject_cast<const StatusBar *>(child)) {
            barHeight = qMax(barHeight, child->height());
            continue;
        }
        right = qMax(right, child->x() + child->width());
        bottom = qMax(bottom, child->y() + child->height());
    }
    // A control at (10, 20) sized 90 by 30 and a bar 19 high give 100 by 69.
    return QSize(right, bottom + barHeight);
}

QSize FormClient::sizeHint() const
{
    return minimumSizeHint();
}

void FormClient::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeStatusBar();
}

void FormClient::childEvent(QChildEvent *event)
{
    QWidget::childEvent(event);
    // The extent depends on every child's place and size; children are
    // still being built when they are added, so their moves and resizes
    // are watched from then on.
    if (event->added())
        event->child()->installEventFilter(this);
    else if (event->removed())
        event->child()->removeEventFilter(this);
    // A child is announced as added while still under construction, when a StatusBar cannot yet be
    // recognised as one; the later polished event is what gets it placed.
    if (event->added() || event->removed() || event->polished()) {
        placeStatusBar();
        updateGeometry();
    }
}

bool FormClient::eventFilter(QObject *watched, QEvent *event)
{
    if (watched->parent() == this) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
            // The bar itself follows the bottom edge; only its height counts.
            if (!(qobject_cast<StatusBar *>(watched) && event->type() == QEvent::Move))
                updateGeometry();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void FormClient::placeStatusBar()
{
    if (StatusBar *bar = statusBarOf(this)) {
        const int barHeight = bar->height();
        bar->setGeometry(0, height() - barHeight, width(), barHeight);
    }
}
