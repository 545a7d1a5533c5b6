/*
 * Tests how startup::Main turns the stored UserCommPort text into the program state, and which
 * window it shows. Every COM port is mapped to a device that does not exist, so the console Main
 * opens finds no processor. Message boxes go to a FakePrompter installed through ScopedServices.
 * cleanup deletes every top-level widget after each test, so windows do not pile up across rows.
 */
#include "console_large/main_frm_big.h"
#include "link/program_state.h"
#include "link/user_comm_port.h"
#include "platform/serial_device_paths.h"
#include "platform/services.h"
#include "platform/settings_store.h"
#include "startup/startup.h"
#include "support/fake_prompter.h"
#include "support/isolation.h"
#include "support/pty_pair.h"

#include <QApplication>
#include <QFile>
#include <QPointer>
#include <QTest>

class TestStartupPortSetting : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        testsupport::isolateUserSettings();
        // The console shown by the start-up tries its ports: none is real.
        for (int n = 1; n <= 15; ++n)
            testsupport::mapPort(n, QStringLiteral("/nonexistent/com%1").arg(n));
    }

    void cleanup()
    {
        // A console owns tool windows of its own (its lists' drop-downs):
        // deleting it deletes them, so each is deleted only while it lives.
        QList<QPointer<QWidget>> windows;
        // Each window is held by a QPointer first: deleting one may delete others in the list, and
        // their pointers then read as null, which delete ignores.
        for (QWidget *w : QApplication::topLevelWidgets())
            windows << w;
        for (const QPointer<QWidget> &w : windows)
            delete w.data();
    }

    void readsUserCommPort_data()
    {
        QTest::addColumn<bool>("present");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("port");
        // Missing, empty, non-numeric and out-of-range text all give port 0, and anything that
        // does not round half-to-even into 1..15 does too. For example, "3.5" rounds to 4, "15.5"
        // rounds to 16 and is rejected, and "32767.5" rounds to 32768, past a signed 16-bit value.
        QTest::newRow("absent") << false << "" << 0;
        QTest::newRow("empty") << true << "" << 0;
        QTest::newRow("abc") << true << "abc" << 0;
        QTest::newRow("-1") << true << "-1" << 0;
        QTest::newRow("16") << true << "16" << 0;
        QTest::newRow("99999") << true << "99999" << 0;
        QTest::newRow("32767.5 leaves 16 bits") << true << "32767.5" << 0;
        QTest::newRow("0") << true << "0" << 0;
        QTest::newRow("7") << true << "7" << 7;
        QTest::newRow("15") << true << "15" << 15;
        QTest::newRow("2.5 to even") << true << "2.5" << 2;
        QTest::newRow("3.5 to even") << true << "3.5" << 4;
        QTest::newRow("15.4") << true << "15.4" << 15;
        QTest::newRow("15.5 rounds past 15") << true << "15.5" << 0;
        QTest::newRow("-0.4 rounds to 0") << true << "-0.4" << 0;
    }
    void readsUserCommPort()
    {
        QFETCH(bool, present);
        QFETCH(QString, stored);
        QFETCH(int, port);

        const QString file = qEnvironmentVariable("XDG_CONFIG_HOME") + "/NOX-7400PE.ini";
        // Each row starts with no file, so "absent" really has no key.
        QFile::remove(file);
        if (present)
            platform::settings().write("NOX-7400PE", "Settings", "UserCommPort", stored);

        testsupport::FakePrompter prompter;
        platform::ScopedServices scope({nullptr, &prompter, nullptr, nullptr, nullptr});
        // A non-zero starting value shows that Main overwrites it, with 0 as well when the text is
        // unusable.
        comm::programState().userCommPort = 9;
        QVERIFY(startup::Main());
        QCOMPARE(int(comm::programState().userCommPort), port);
        // Main sets console model 1 in every row, whatever the stored port.
        QCOMPARE(int(comm::programState().consoleModel), 1);
        // The stored text is left as it was.
        if (present)
            QCOMPARE(platform::settings().read("NOX-7400PE", "Settings", "UserCommPort", "?"), stored);
        else
            QVERIFY(!QFile::exists(file));
    }

    void writesDecimalText()
    {
        // The port is stored as plain decimal text and reads back as the same number.
        QVERIFY(comm::writeUserCommPortSetting(15));
        QCOMPARE(platform::settings().read("NOX-7400PE", "Settings", "UserCommPort", "?"), QString("15"));
        QCOMPARE(comm::readUserCommPortSetting(), 15);
    }

    void showsTheLargeConsoleOnly()
    {
        testsupport::FakePrompter prompter;
        platform::ScopedServices scope({nullptr, &prompter, nullptr, nullptr, nullptr});
        QVERIFY(startup::Main());
        QList<QWidget *> shown;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible())
                shown << w;
        // Exactly one visible top-level window, and it must be the large console.
        QCOMPARE(shown.size(), 1);
        auto *console = qobject_cast<console_large::MainFrm_Big *>(shown.first());
        QVERIFY(console);
        QCOMPARE(console->windowTitle(), QString("Tavenmoor"));
        // 15030 x 10110 twips at 15 twips per pixel.
        QCOMPARE(console->size(), QSize(1002, 674));
    }
};

QTEST_MAIN(TestStartupPortSetting)
#include "tst_startup_port_setting.moc"
