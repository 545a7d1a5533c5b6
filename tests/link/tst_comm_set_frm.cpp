/*
 * Tests the port chooser dialog, which reads programState().userCommPort when built: 0 selects the
 * automatic option, and N selects manual with list entry N - 1, "COMM N". OK writes the choice
 * both to program state and to the UserCommPort setting; the close box changes neither.
 * initTestCase points settings at an isolated store, and init writes "untouched" before every test
 * so each one can tell whether OK stored anything. The dialog is driven by clicks, by Enter on
 * each control, while disabled, and through the blocking showModal.
 */
#include "link/comm_set_frm.h"
#include "link/program_state.h"
#include "link/user_comm_port.h"
#include "platform/serial_device_paths.h"
#include "platform/services.h"
#include "platform/settings_store.h"
#include "support/isolation.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QKeyEvent>
#include <QTest>
#include <QTimer>

namespace {

QString storedSetting()
{
    // "absent" is returned only if the key is missing, which keeps it apart from "untouched" and
    // from any stored port.
    return platform::settings().read(platform::settingsApplication(), "Settings", "UserCommPort",
                                     "absent");
}

// On the indicator and caption: Qt's buttons take no click beyond their caption.
void clickCaption(QWidget *w)
{
    // x = 8 falls on the left end of the button, where the indicator and the caption start,
    // whatever the button's width.
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, QPoint(8, w->height() / 2));
}

} // namespace

class TestCommSetFrm : public QObject
{
    Q_OBJECT

private slots:
    // Settings go to a store of the test's own, not the user's.
    void initTestCase() { testsupport::isolateUserSettings(); }
    void init()
    {
        platform::settings().write(platform::settingsApplication(), "Settings", "UserCommPort",
                                   "untouched");
    }

    void loadsFromUserCommPort_data()
    {
        QTest::addColumn<int>("port");
        QTest::addColumn<bool>("manual");
        QTest::addColumn<QString>("shown");
        // In automatic mode the list is disabled but still shows its first entry.
        QTest::newRow("auto") << 0 << false << "COMM 1";
        QTest::newRow("COM1") << 1 << true << "COMM 1";
        QTest::newRow("COM12") << 12 << true << "COMM 12";
        QTest::newRow("COM15") << 15 << true << "COMM 15";
    }
    void loadsFromUserCommPort()
    {
        QFETCH(int, port);
        QFETCH(bool, manual);
        QFETCH(QString, shown);
        // The field is a qint16, so the port from the row is cast to that.
        comm::programState().userCommPort = static_cast<qint16>(port);
        comm::CommSetFrm dlg;
        QCOMPARE(dlg.Option1->isChecked(), !manual);
        QCOMPARE(dlg.Option2->isChecked(), manual);
        QCOMPARE(dlg.Combo1->isEnabled(), manual);
        QCOMPARE(dlg.Combo1->currentText(), shown);
    }

    void windowAndList()
    {
        comm::CommSetFrm dlg;
        QCOMPARE(dlg.windowTitle(), QString("Choose CommPort"));
        // 4875 / 15 = 325 and 2100 / 15 = 140.
        QCOMPARE(dlg.size(), QSize(325, 140));   // 4875 x 2100 twips
        QCOMPARE(dlg.Combo1->geometry(), QRect(72, 72, 181, 20));
        QVERIFY(!dlg.Combo1->isEditable());
        // Fifteen entries, the entry at index i is "COMM i+1".
        QCOMPARE(dlg.Combo1->count(), 15);
        QCOMPARE(dlg.Combo1->itemText(0), QString("COMM 1"));
        QCOMPARE(dlg.Combo1->itemText(14), QString("COMM 15"));
    }

    // Steps: "auto", "manual" click the option buttons; "pick N" chooses
    // entry N; "down" is the arrow key in the list; "ok" clicks OK;
    // "enter list", "enter option", "enter ok" press Enter on that control.
    void okStoresChoice_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<int>("port");
        QTest::addColumn<QString>("setting");
        QTest::newRow("auto, OK") << 0 << QStringList{"ok"} << 0 << "0";
        // Entry 14 is "COMM 15", so port 15 is stored.
        QTest::newRow("manual COMM 15") << 0 << QStringList{"manual", "pick 14", "ok"} << 15 << "15";
        QTest::newRow("kept port") << 12 << QStringList{"ok"} << 12 << "12";
        // Switching back to automatic wins over the entry picked before: port 0.
        QTest::newRow("back to auto") << 12 << QStringList{"manual", "pick 6", "auto", "ok"} << 0 << "0";
        // Enter in the list acts as OK: entry 6 gives port 7.
        QTest::newRow("enter in the list") << 0 << QStringList{"manual", "pick 6", "enter list"} << 7 << "7";
        // Start 3 selects index 2; Down moves to index 3, stored as port 4.
        QTest::newRow("arrow in the list") << 3 << QStringList{"down", "enter list"} << 4 << "4";
        // Enter on an option button also acts as OK and keeps the starting port 3.
        QTest::newRow("enter on an option") << 3 << QStringList{"enter option"} << 3 << "3";
        // Going manual from port 0 keeps the list on index 0, so OK stores port 1.
        QTest::newRow("enter on OK") << 0 << QStringList{"manual", "enter ok"} << 1 << "1";
    }
    void okStoresChoice()
    {
        QFETCH(int, start);
        QFETCH(QStringList, steps);
        QFETCH(int, port);
        QFETCH(QString, setting);
        comm::programState().userCommPort = static_cast<qint16>(start);
        comm::CommSetFrm dlg;
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        for (const QString &step : steps) {
            // Each step needs the dialog still open; one that closed too early fails with the
            // step's name.
            QVERIFY2(dlg.isVisible(), qPrintable("closed before " + step));
            if (step == "auto") {
                clickCaption(dlg.Option1);
                QVERIFY(!dlg.Combo1->isEnabled());
            } else if (step == "manual") {
                clickCaption(dlg.Option2);
                QVERIFY(dlg.Combo1->isEnabled());
            } else if (step.startsWith("pick ")) {
                // The number after "pick " is a list index, not a port.
                dlg.Combo1->setCurrentIndex(step.mid(5).toInt());
            } else if (step == "down") {
                dlg.Combo1->setFocus();
                QTest::keyClick(dlg.Combo1, Qt::Key_Down);
            } else if (step == "ok") {
                clickCaption(dlg.Command1);
            } else if (step == "enter list") {
                dlg.Combo1->setFocus();
                QTest::keyClick(dlg.Combo1, Qt::Key_Return);
            } else if (step == "enter option") {
                dlg.Option2->setFocus();
                QTest::keyClick(dlg.Option2, Qt::Key_Enter);
            } else if (step == "enter ok") {
                dlg.Command1->setFocus();
                QTest::keyClick(dlg.Command1, Qt::Key_Return);
            }
        }
        QVERIFY(!dlg.isVisible());
        // Every path here ends by accepting the dialog, Enter included, never by rejecting it.
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QCOMPARE(int(comm::programState().userCommPort), port);
        QCOMPARE(storedSetting(), setting);
    }

    // The chooser is disabled with its console while an operation runs:
    // Enter on any of its controls must not run OK meanwhile.
    void disabledTakesNoEnter()
    {
        comm::programState().userCommPort = 5;
        comm::CommSetFrm dlg;
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        // Disabling the dialog disables all of its controls with it.
        dlg.setEnabled(false);
        for (QWidget *control : {static_cast<QWidget *>(dlg.Option1), static_cast<QWidget *>(dlg.Option2),
                                 static_cast<QWidget *>(dlg.Combo1), static_cast<QWidget *>(dlg.Command1)}) {
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
            // Sent straight to each control rather than through keyboard focus, so every control
            // gets the key itself.
            QCoreApplication::sendEvent(control, &enter);
        }
        QVERIFY(dlg.isVisible());
        QCOMPARE(storedSetting(), QString("untouched"));
        dlg.setEnabled(true);
        // Once enabled again the same key on OK accepts and stores the kept port 5.
        QTest::keyClick(dlg.Command1, Qt::Key_Return);
        QVERIFY(!dlg.isVisible());
        QCOMPARE(storedSetting(), QString("5"));
    }

    void closeBoxChangesNothing()
    {
        comm::programState().userCommPort = 5;
        comm::CommSetFrm dlg;
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        // Entry 8 and the automatic option are only chosen on screen; without OK neither reaches
        // the state or the setting.
        dlg.Combo1->setCurrentIndex(8);
        clickCaption(dlg.Option1);
        // Escape is an ordinary key here: only OK and the close box close.
        QTest::keyClick(dlg.Combo1, Qt::Key_Escape);
        QVERIFY(dlg.isVisible());
        // The close box rejects the dialog, which leaves both the port and the stored setting as
        // they were.
        QVERIFY(dlg.close());
        QCOMPARE(dlg.result(), int(QDialog::Rejected));
        QCOMPARE(int(comm::programState().userCommPort), 5);
        QCOMPARE(storedSetting(), QString("untouched"));
    }

    // The console's "c" waits in showModal until the chooser closes.
    void showModalReturnsAfterOk()
    {
        comm::programState().userCommPort = 0;
        bool acted = false;
        // showModal blocks in its own event loop, so this runs from a timer inside that loop and
        // retries every 10 ms until the chooser is the active modal widget.
        std::function<void()> act = [&] {
            auto *dlg = qobject_cast<comm::CommSetFrm *>(QApplication::activeModalWidget());
            if (!dlg) {
                QTimer::singleShot(10, act);
                return;
            }
            dlg->Option2->click();
            // Index 9 is "COMM 10", port 10.
            dlg->Combo1->setCurrentIndex(9);
            dlg->Command1->click();
            acted = true;
        };
        QTimer::singleShot(0, act);
        // Returns only after the timer's OK click has closed the chooser.
        comm::CommSetFrm::showModal(nullptr);
        QVERIFY(acted);
        QCOMPARE(int(comm::programState().userCommPort), 10);
        // The setting read back gives the same port that OK put into program state.
        QCOMPARE(comm::readUserCommPortSetting(), 10);
    }
};

QTEST_MAIN(TestCommSetFrm)
#include "tst_comm_set_frm.moc"
