// SPDX-License-Identifier: MIT
#include "platform/controls/formclient.h"
#include "platform/controls/statusbar.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

// The window's client area: a panel whose right and bottom edges are at
// 737 and 393, a 19-pixel status bar, all inside a resizable scroll area.
class FormClientTest : public QObject
{
    Q_OBJECT

private slots:
    void minimumSizeIsTheDesignedExtent();
    void barFollowsTheBottomEdge_data();
    void barFollowsTheBottomEdge();

private:
    struct Fixture
    {
        QScrollArea area;
        FormClient *client = new FormClient;
        QWidget *panel = new QWidget(client);
        StatusBar *bar = new StatusBar(client);
        Fixture()
        {
            // Built the way a form description builds it: contents first,
            // then handed to the scroll area.
            client->setGeometry(0, 0, 742, 412);
            panel->setGeometry(8, 8, 729, 385);
            bar->setGeometry(0, 393, 742, 19);
            area.setWidgetResizable(true);
            area.setFrameShape(QFrame::NoFrame);
            area.setWidget(client);
        }
    };
};

void FormClientTest::minimumSizeIsTheDesignedExtent()
{
    Fixture f;
    QCOMPARE(f.client->minimumSizeHint(), QSize(737, 412));
    QCOMPARE(f.client->sizeHint(), QSize(737, 412));

    // A child that moves further out widens the extent.
    f.panel->move(20, 8);
    QCOMPARE(f.client->minimumSizeHint(), QSize(749, 412));
}

void FormClientTest::barFollowsTheBottomEdge_data()
{
    QTest::addColumn<QSize>("areaSize");
    QTest::addColumn<bool>("horizontalBar");
    QTest::addColumn<bool>("verticalBar");

    QTest::newRow("the designed client size") << QSize(742, 412) << false << false;
    QTest::newRow("a larger window") << QSize(1000, 600) << false << false;
    QTest::newRow("narrower than the content") << QSize(600, 600) << true << false;
    QTest::newRow("lower than the content") << QSize(900, 300) << false << true;
    QTest::newRow("smaller both ways") << QSize(400, 200) << true << true;
}

void FormClientTest::barFollowsTheBottomEdge()
{
    QFETCH(QSize, areaSize);
    QFETCH(bool, horizontalBar);
    QFETCH(bool, verticalBar);

    Fixture f;
    f.area.resize(areaSize);
    f.area.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.area));

    QTRY_COMPARE(f.area.horizontalScrollBar()->isVisible(), horizontalBar);
    QCOMPARE(f.area.verticalScrollBar()->isVisible(), verticalBar);

    // The client fills the viewport but never gets smaller than the content.
    const QSize viewport = f.area.viewport()->size();
    const QSize client(qMax(737, viewport.width()), qMax(412, viewport.height()));
    QCOMPARE(f.client->size(), client);
    QCOMPARE(f.bar->geometry(), QRect(0, client.height() - 19, client.width(), 19));
    // Everything else keeps its designed place at the top-left.
    QCOMPARE(f.panel->geometry(), QRect(8, 8, 729, 385));
    QCOMPARE(f.client->pos(), QPoint(0, 0));
}

QTEST_MAIN(FormClientTest)
#include "tst_formclient.moc"
