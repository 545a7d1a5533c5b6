// The console window's own input on the large window: the keys "w" and "c",
// the exit question, dragging by the background, and the disabled window.
#include "big_window.h"

#include "console_common/start_box.h"
#include "controls/c_scroll_bar.h"
#include "controls/image_button.h"
#include "link/comm_set_frm.h"
#include "link/program_state.h"
#include "platform/settings_store.h"
#include "support/isolation.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

using console_large::MainFrm_Big;

namespace {

// Closes every modal window as soon as it is up and counts the port
// choosers among them; `whileOpen` runs first, with the chooser.
struct ModalCloser
{
    ModalCloser()
    {
        timer.setInterval(10);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            auto *modal = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (!modal)
                return;
            if (auto *chooser = qobject_cast<comm::CommSetFrm *>(modal)) {
                ++choosers;
                if (whileOpen)
                    whileOpen(chooser);
            }
            modal->reject();
        });
        timer.start();
    }
    QTimer timer;
    int choosers = 0;
    std::function<void(comm::CommSetFrm *)> whileOpen;
};

// Records the key presses that reach a widget's own handling.
struct KeySpy : QObject
{
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::KeyPress)
            keys << static_cast<QKeyEvent *>(e)->text();
        return false;
    }
    QStringList keys;
};

QPoint backgroundPoint(const QWidget &w)
{
    for (const QPoint p : {QPoint(995, 300), QPoint(5, 660), QPoint(500, 5)})
        if (!w.childAt(p))
            return p;
    return QPoint(-1, -1);
}

void sendMouse(QWidget *target, QEvent::Type type, const QPoint &local, Qt::MouseButton button,
               Qt::MouseButtons held, const QPoint &global)
{
    QMouseEvent e(type, QPointF(local), QPointF(global), button, held, Qt::NoModifier);
    QApplication::sendEvent(target, &e);
}

void sendMouse(QWidget *target, QEvent::Type type, const QPoint &local, Qt::MouseButton button,
               Qt::MouseButtons held)
{
    sendMouse(target, type, local, button, held, target->mapToGlobal(local));
}

} // namespace

class TestConsoleWindowInput : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { testsupport::isolateUserSettings(); }

    // "w" opens the log window and "c" the chooser, once, whichever control
    // the key is aimed at, also one that refuses it and lets it travel up to
    // its parents; the control still gets the key.
    void keysOnAnyControl_data()
    {
        QTest::addColumn<QString>("target");
        QTest::newRow("fader") << "C_ScrollBar7(1)";
        QTest::newRow("start box") << "Text1(0)";
        QTest::newRow("frame") << "Frame1";
        QTest::newRow("status label") << "Label4";
        QTest::newRow("window") << "window";
    }
    void keysOnAnyControl()
    {
        QFETCH(QString, target);
        bigwindow::Fixture f;
        MainFrm_Big &w = *f.window;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QWidget *t = target == "window" ? static_cast<QWidget *>(&w)
                     : target == "Text1(0)" ? static_cast<QWidget *>(w.Text1(0))
                     : target.startsWith("C_ScrollBar7") ? static_cast<QWidget *>(w.C_ScrollBar7(1))
                     : target == "Frame1" ? static_cast<QWidget *>(w.frame("Frame1"))
                                          : static_cast<QWidget *>(w.Label4());
        KeySpy spy;
        t->installEventFilter(&spy);
        ModalCloser closer;

        QTest::keyClick(t, 'W');
        QTest::keyClick(t, 'C');
        QVERIFY(!comm::CommIndicator::instance());
        QCOMPARE(closer.choosers, 0);

        QTest::keyClick(t, 'c');
        QCOMPARE(closer.choosers, 1);
        QTest::keyClick(t, 'w');
        QVERIFY(comm::CommIndicator::instance());
        QCOMPARE(closer.choosers, 1);
        QCOMPARE(spy.keys, (QStringList{"W", "C", "c", "w"}));
    }

    // Keys typed into the log window, the chooser or a dialog the console
    // owns open nothing; a disabled console takes no key.
    void keysElsewhereOpenNothing()
    {
        bigwindow::Fixture f;
        MainFrm_Big &w = *f.window;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        ModalCloser closer;

        comm::CommIndicator *log = comm::CommIndicator::showWindow();
        QTest::keyClick(log->Text1, 'c');
        QCOMPARE(closer.choosers, 0);
        delete log;

        closer.whileOpen = [](comm::CommSetFrm *chooser) {
            if (!chooser->property("typed").toBool()) {
                chooser->setProperty("typed", true);
                QTest::keyClick(chooser->Combo1, 'w');
                QTest::keyClick(chooser->Combo1, 'c');
            }
        };
        QTest::keyClick(w.C_ScrollBar7(0), 'c');
        QCOMPARE(closer.choosers, 1);
        QVERIFY(!comm::CommIndicator::instance());

        // A profile named "cw" typed into a dialog of the console.
        QDialog dialog(&w);
        auto *name = new QLineEdit(&dialog);
        dialog.show();
        QTest::keyClicks(name, QStringLiteral("cw"));
        QCOMPARE(name->text(), QStringLiteral("cw"));
        QCOMPARE(closer.choosers, 1);
        QVERIFY(!comm::CommIndicator::instance());
        dialog.hide();

        w.setEnabled(false);
        QTest::keyClick(w.C_ScrollBar7(0), 'w');
        QTest::keyClick(&w, 'c');
        QVERIFY(!comm::CommIndicator::instance());
        QCOMPARE(closer.choosers, 1);
    }

    // The "c" that opened the chooser travels on to the parents once the
    // chooser is closed, however many keys the chooser took meanwhile: it
    // opens one chooser, whose choice is written.
    void chooserShownOnceWhateverKeysItTakes_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("enter");
        for (const char *target : {"status label", "frame"}) {
            QTest::newRow(QByteArray(target) + ", Enter") << QString(target) << true;
            QTest::newRow(QByteArray(target) + ", Down and OK") << QString(target) << false;
        }
    }
    void chooserShownOnceWhateverKeysItTakes()
    {
        QFETCH(QString, target);
        QFETCH(bool, enter);
        bigwindow::Fixture f;
        MainFrm_Big &w = *f.window;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        comm::programState().userCommPort = 3;
        QWidget *t = target == "frame" ? static_cast<QWidget *>(w.frame("Frame1"))
                                       : static_cast<QWidget *>(w.Label4());

        // Each chooser that comes up is answered as the user would.
        int shown = 0;
        QTimer answer;
        answer.setInterval(10);
        QObject::connect(&answer, &QTimer::timeout, [&] {
            auto *chooser = qobject_cast<comm::CommSetFrm *>(QApplication::activeModalWidget());
            if (!chooser || chooser->property("answered").toBool())
                return;
            chooser->setProperty("answered", true);
            ++shown;
            if (enter) {
                QTest::keyClick(chooser->Combo1, Qt::Key_Return);
            } else {
                QTest::keyClick(chooser->Combo1, Qt::Key_Down);
                QTest::mouseClick(chooser->Command1, Qt::LeftButton);
            }
        });
        answer.start();

        QTest::keyClick(t, 'c');
        QCOMPARE(shown, 1);
        const int port = enter ? 3 : 4;
        QCOMPARE(int(comm::programState().userCommPort), port);
        QCOMPARE(platform::settings().read("NOX-7400PE", "Settings", "UserCommPort", "?"),
                 QString::number(port));
    }

    void closeAnsweredNo()
    {
        bigwindow::Fixture f;
        f.prompter.answer = false;
        QVERIFY(!f.window->close());
        QCOMPARE(f.prompter.shown,
                 QStringList{"question: You sure you want to exit the application ?"});
        QVERIFY(f.exits.isEmpty());
        QVERIFY(f.window->CommConnect().isEnabled());
        QVERIFY(!f.window->engine().isShutDown());
        // Asked again at the next request.
        QVERIFY(!f.window->close());
        QCOMPARE(f.prompter.shown.size(), 2);
    }

    void closeAnsweredYes()
    {
        bigwindow::Fixture f;
        // The window manager's close while the question is open asks
        // nothing more and is refused.
        bool secondAccepted = true;
        f.prompter.whileShown = [&](const QString &) {
            QCloseEvent second;
            QApplication::sendEvent(f.window.get(), &second);
            secondAccepted = second.isAccepted();
        };
        QVERIFY(f.window->close());
        QCOMPARE(f.prompter.shown,
                 QStringList{"question: You sure you want to exit the application ?"});
        QVERIFY(!secondAccepted);
        QCOMPARE(f.exits, QList<int>{0});
        QVERIFY(f.window->engine().isShutDown());
        QVERIFY(!f.window->CommConnect().isEnabled() && !f.window->Timer2().isEnabled());
    }

    void closeRefusedWhileDisabled()
    {
        bigwindow::Fixture f;
        f.window->setEnabled(false);
        QVERIFY(!f.window->close());
        QVERIFY(f.prompter.shown.isEmpty());
        QVERIFY(f.exits.isEmpty());
        f.window->setEnabled(true);
        f.prompter.answer = false;
        QVERIFY(!f.window->close());
        QCOMPARE(f.prompter.shown.size(), 1);
    }

    // Any button drags by the background; a press on a control does not.
    void dragByBackground_data()
    {
        QTest::addColumn<int>("button");
        QTest::newRow("left") << int(Qt::LeftButton);
        QTest::newRow("right") << int(Qt::RightButton);
    }
    void dragByBackground()
    {
        QFETCH(int, button);
        const auto b = Qt::MouseButton(button);
        bigwindow::Fixture f;
        MainFrm_Big &w = *f.window;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QPoint bg = backgroundPoint(w);
        QVERIFY(bg.x() >= 0);
        const QPoint start = w.pos();

        // The cursor's screen places drive the window.
        const QPoint g = QPoint(400, 300);
        sendMouse(&w, QEvent::MouseButtonPress, bg, b, b, g);
        QVERIFY(w.isDragging());
        sendMouse(&w, QEvent::MouseMove, bg, Qt::NoButton, b, g + QPoint(7, -3));
        QCOMPARE(w.pos(), start + QPoint(7, -3));
        sendMouse(&w, QEvent::MouseMove, bg, Qt::NoButton, b, g + QPoint(9, -2));
        QCOMPARE(w.pos(), start + QPoint(9, -2));
        sendMouse(&w, QEvent::MouseButtonRelease, bg, b, Qt::NoButton, g + QPoint(9, -2));
        QVERIFY(!w.isDragging());
        sendMouse(&w, QEvent::MouseMove, bg + QPoint(20, 20), Qt::NoButton, Qt::NoButton);
        QCOMPARE(w.pos(), start + QPoint(9, -2));

        // A label and a header strip let the press through to the window.
        for (QWidget *control : {static_cast<QWidget *>(w.Label4()), w.picture("Picture3")}) {
            sendMouse(control, QEvent::MouseButtonPress, QPoint(3, 3), b, b);
            QVERIFY(!w.isDragging());
            sendMouse(control, QEvent::MouseButtonRelease, QPoint(3, 3), b, Qt::NoButton);
        }
    }

    // An operation that starts during a drag disables the window, which then
    // hears no release: the first move without a button ends the drag.
    void dragEndsWhenItsReleaseWasLost()
    {
        bigwindow::Fixture f;
        MainFrm_Big &w = *f.window;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QPoint bg = backgroundPoint(w);
        const QPoint start = w.pos();
        const QPoint g = QPoint(400, 300);
        sendMouse(&w, QEvent::MouseButtonPress, bg, Qt::LeftButton, Qt::LeftButton, g);
        w.setEnabled(false);
        sendMouse(&w, QEvent::MouseButtonRelease, bg, Qt::LeftButton, Qt::NoButton, g);
        w.setEnabled(true);
        sendMouse(&w, QEvent::MouseMove, bg, Qt::NoButton, Qt::NoButton, g + QPoint(7, -3));
        QVERIFY(!w.isDragging());
        QCOMPARE(w.pos(), start);
    }

    void backgroundMovesResetButtons()
    {
        bigwindow::Fixture f;
        MainFrm_Big &w = *f.window;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.C_Button1Count(), 4);
        const auto setAll = [&w] {
            for (int i = 0; i < 4; ++i)
                w.C_Button1(i)->setState(1);
        };
        const auto states = [&w] {
            QList<int> out;
            for (int i = 0; i < 4; ++i)
                out << w.C_Button1(i)->state();
            return out;
        };
        const QPoint bg = backgroundPoint(w);
        setAll();
        sendMouse(&w, QEvent::MouseMove, bg, Qt::NoButton, Qt::NoButton);
        QCOMPARE(states(), (QList<int>{0, 0, 0, 0}));

        // Maximized: no drag and no reset.
        setAll();
        w.setWindowState(Qt::WindowMaximized);
        const QPoint at = w.pos();
        sendMouse(&w, QEvent::MouseButtonPress, bg, Qt::LeftButton, Qt::LeftButton);
        sendMouse(&w, QEvent::MouseMove, bg + QPoint(5, 5), Qt::NoButton, Qt::LeftButton);
        sendMouse(&w, QEvent::MouseButtonRelease, bg, Qt::LeftButton, Qt::NoButton);
        QCOMPARE(w.pos(), at);
        QCOMPARE(states(), (QList<int>{1, 1, 1, 1}));
    }

    // An operation disables the window: nothing on it may change its look.
    void disabledWindowLooksTheSame()
    {
        bigwindow::Fixture f;
        MainFrm_Big &w = *f.window;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QImage enabled = w.grab().toImage();
        w.setEnabled(false);
        const QImage disabled = w.grab().toImage();
        QCOMPARE(disabled, enabled);
    }
};

QTEST_MAIN(TestConsoleWindowInput)
#include "tst_console_window_input.moc"
