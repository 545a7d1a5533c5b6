// Disabling and enabling a console's window repaints only what looks
// different while disabled.
#include "console_common/disabled_look.h"
#include "controls/progress_bar.h"

#include <QLabel>
#include <QMap>
#include <QPixmap>
#include <QScrollBar>
#include <QTest>

namespace {

// Counts paint events by widget object name. Returning false passes each paint on to the widget,
// so counting does not change what is drawn.
struct PaintCount : QObject
{
    QMap<QString, int> paints;
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Paint)
            ++paints[o->objectName()];
        return false;
    }
};

// Creates a W as a child of root, so root owns and deletes it. The name keys the paint count, and
// each widget sits at its own x on one row with a fixed 40 by 30 size.
template <typename W>
W *place(QWidget &root, const char *name, int x)
{
    auto *w = new W(&root);
    w->setObjectName(QString::fromLatin1(name));
    w->setGeometry(x, 10, 40, 30);
    return w;
}

} // namespace

class TestDisabledLook : public QObject
{
    Q_OBJECT
private slots:
    void enableChangeRepaintsOnlyWhatChanges()
    {
        QWidget root;
        root.resize(400, 60);
        console::keepLookWhenDisabled(&root);
        place<QLabel>(root, "text", 0)->setText(QStringLiteral("Min"));
        place<controls::C_ProgressBar>(root, "control", 50);
        QPixmap picture(10, 10);
        picture.fill(Qt::red);
        place<QLabel>(root, "picture", 100)->setPixmap(picture);
        place<QScrollBar>(root, "spin", 150);
        QLabel *greyed = place<QLabel>(root, "greyed text", 200);
        greyed->setText(QStringLiteral("Max"));
        QPalette pal = greyed->palette();
        pal.setColor(QPalette::Disabled, QPalette::WindowText, Qt::gray);
        greyed->setPalette(pal);
        // skipSteadyRepaints is called only after all five children exist, while
        // keepLookWhenDisabled was called on the empty root.
        console::skipSteadyRepaints(&root);
        root.show();
        // The exposure wait and the extra 50 ms let the paints from first showing finish, so they
        // are not counted below.
        QVERIFY(QTest::qWaitForWindowExposed(&root));
        QTest::qWait(50);

        // The filter is installed only after the window has settled, so only the paints caused by
        // the enable toggle are counted.
        PaintCount count;
        for (QWidget *w : root.findChildren<QWidget *>())
            w->installEventFilter(&count);
        // A widget that repaints on both the disable and the enable gets at least 2 paints, which
        // is what the three ">= 2" checks require.
        root.setEnabled(false);
        QTest::qWait(50);
        root.setEnabled(true);
        QTest::qWait(50);

        // QMap::value returns 0 for a name never inserted, so 0 means the widget received no paint
        // event at all.
        QCOMPARE(count.paints.value(QStringLiteral("text")), 0);
        QCOMPARE(count.paints.value(QStringLiteral("control")), 0);
        QVERIFY(count.paints.value(QStringLiteral("picture")) >= 2);
        QVERIFY(count.paints.value(QStringLiteral("spin")) >= 2);
        QVERIFY(count.paints.value(QStringLiteral("greyed text")) >= 2);
        QVERIFY(root.findChild<QLabel *>(QStringLiteral("text"))->isEnabled());
    }
};

QTEST_MAIN(TestDisabledLook)
#include "tst_disabled_look.moc"
