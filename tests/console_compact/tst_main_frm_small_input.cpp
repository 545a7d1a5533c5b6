// The compact window's keys: "w" opens the log window; there is no port
// chooser key, and capitals do nothing.
#include "compact_window.h"

#include "controls/c_scroll_bar.h"
#include "link/comm_set_frm.h"
#include "support/isolation.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QTest>
#include <QTimer>

using compactwindow::MainFrm_Small;

namespace {

// Closes every modal window as soon as it is up and counts them, so that a
// port chooser opened by mistake is seen instead of hanging the test.
struct ModalCloser
{
    ModalCloser()
    {
        timer.setInterval(10);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            if (auto *modal = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
                ++modals;
                modal->reject();
            }
        });
        timer.start();
    }
    QTimer timer;
    int modals = 0;
};

} // namespace

class TestMainFrmSmallInput : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { testsupport::isolateUserSettings(); }

    void keys_data()
    {
        QTest::addColumn<QString>("target");
        QTest::newRow("fader") << "C_ScrollBar7(1)";
        QTest::newRow("status label") << "Label4";
        QTest::newRow("window") << "window";
    }
    void keys()
    {
        QFETCH(QString, target);
        compactwindow::Fixture f;
        MainFrm_Small &w = *f.window;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QWidget *t = target == "window" ? static_cast<QWidget *>(&w)
                     : target == "Label4" ? static_cast<QWidget *>(w.Label4())
                                          : static_cast<QWidget *>(w.C_ScrollBar7(1));
        ModalCloser closer;

        for (const char key : {'c', 'W', 'C'})
            QTest::keyClick(t, key);
        QTest::qWait(50);
        QCOMPARE(closer.modals, 0);
        QVERIFY(!comm::CommIndicator::instance());

        QTest::keyClick(t, 'w');
        QVERIFY(comm::CommIndicator::instance());
        QVERIFY(comm::CommIndicator::instance()->isVisible());
        QCOMPARE(closer.modals, 0);
    }
};

QTEST_MAIN(TestMainFrmSmallInput)
#include "tst_main_frm_small_input.moc"
