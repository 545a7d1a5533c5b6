/*
 * Exercises the communication log window against the process-wide CommLog singleton. showWindow
 * creates the single window, or returns it if open, and sets the log's open flag; closing clears
 * the flag and the instance. A 200 ms timer, or a direct refresh call, copies the log into the
 * read-only box. init starts each test from an empty, closed log, and cleanup closes any window
 * and delivers deferred deletes so the next showWindow builds a fresh window. The tests cover the
 * length limit, skipped redraws when the length is unchanged, double-click emptying and the box
 * geometry.
 */
#include "link/comm_indicator.h"
#include "link/comm_log.h"
#include "platform/window_timer.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>

namespace {

// Shorthand for the shared log; its text and open flag survive from test to test, which is why
// init resets both.
comm::CommLog &commLog() { return comm::CommLog::instance(); }

// close only schedules the window's deletion, as openFlagFollowsLoadAndUnload shows with its
// QPointer; delivering DeferredDelete here destroys it before the next test opens one.
void closeAndDelete(comm::CommIndicator *w)
{
    // Null when no window is open, for example after a test already closed its own.
    if (!w)
        return;
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class TestCommIndicator : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        commLog().replace(QString());
        commLog().setOpen(false);
    }
    void cleanup() { closeAndDelete(comm::CommIndicator::instance()); }

    void openFlagFollowsLoadAndUnload()
    {
        QVERIFY(!commLog().isOpen());
        comm::CommIndicator *w = comm::CommIndicator::showWindow();
        QVERIFY(commLog().isOpen());
        QVERIFY(w->isVisible());
        // 2625 / 15 = 175 and 9930 / 15 = 662, at 15 twips per pixel.
        QCOMPARE(w->size(), QSize(175, 662));   // 2625 x 9930 twips
        QCOMPARE(w->windowTitle(), QString("Double-click the empty display can be stretched or wide"));
        QVERIFY(w->Text1->isReadOnly());
        QCOMPARE(w->Text1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QVERIFY(w->Timer1->isEnabled());
        QCOMPARE(w->Timer1->interval(), 200);

        // A second "w" shows the same window.
        QCOMPARE(comm::CommIndicator::showWindow(), w);
        QVERIFY(commLog().isOpen());

        // The guard turns null once the old window is really destroyed, which the test checks
        // after the deferred deletes run.
        QPointer<comm::CommIndicator> old(w);
        QVERIFY(w->close());
        QVERIFY(!commLog().isOpen());
        // The instance is already cleared at close, although the object itself lives until its
        // deferred delete.
        QVERIFY(!comm::CommIndicator::instance());
        // Opened again before the old one is gone: a new window, and the old
        // one's end must not clear the new one's flag.
        comm::CommIndicator *again = comm::CommIndicator::showWindow();
        QVERIFY(again != old.data());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!old);
        QVERIFY(commLog().isOpen());
        // A fresh window has shown nothing yet, so its first copy takes the whole log.
        QCOMPARE(again->ShownLength(), 0);
    }

    void timerCopiesLogWithCaretAtEnd()
    {
        commLog().replace("Double-click the empty display can be stretched or wide");
        for (int i = 0; i < 60; ++i)
            commLog().appendLine("Recv: " + comm::CommLog::hexByte(quint8(i)));
        comm::CommIndicator *w = comm::CommIndicator::showWindow();
        // Text is copied only on a timer tick or refresh, so right after showing the box is still
        // empty.
        QCOMPARE(w->Text1->toPlainText(), QString());
        // Waits until the timer has caught up with the log's length, CR LF breaks included.
        QTRY_COMPARE_WITH_TIMEOUT(w->ShownLength(), commLog().length(), 2000);
        QString expected = commLog().text();
        // The text box stores each line break as a single "\n", so the log's CR LF pairs are
        // turned into that before comparing.
        expected.replace("\r\n", "\n");
        QCOMPARE(w->Text1->toPlainText(), expected);
        // The caret is left after the last character, so the newest line stays in view.
        QCOMPARE(w->Text1->textCursor().position(), expected.size());

        commLog().appendLine("Send: FC");
        // The next tick adds only the new tail, which starts with its own line break.
        QTRY_COMPARE_WITH_TIMEOUT(w->Text1->toPlainText(), expected + "\nSend: FC", 2000);
    }

    void limit_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("emptied");
        // The boundary: a log of exactly the limit is kept, one character more is emptied by the
        // refresh.
        QTest::newRow("60000 kept") << 60000 << false;
        QTest::newRow("60001 emptied") << 60001 << true;
    }
    void limit()
    {
        QFETCH(int, length);
        QFETCH(bool, emptied);
        comm::CommIndicator *w = comm::CommIndicator::showWindow();
        commLog().replace("x");
        // refresh does the timer's work at once, so the test need not wait for a tick.
        w->refresh();
        QCOMPARE(w->Text1->toPlainText(), QString("x"));

        commLog().replace(QString(length, 'a'));
        w->refresh();
        // Refresh empties the log itself, not just the box, when the log is over the limit.
        QCOMPARE(commLog().length(), emptied ? 0 : length);
        QCOMPARE(w->Text1->toPlainText().size(), emptied ? 0 : length);
        QCOMPARE(w->ShownLength(), emptied ? 0 : length);

        if (emptied) {
            // The next line starts with its line break: an empty first line.
            commLog().appendLine("Recv: 0A");
            w->refresh();
            QCOMPARE(w->Text1->toPlainText(), QString("\nRecv: 0A"));
        }
    }

    // Refresh compares only lengths: "\r\nRecv: 0A" and "\r\nRecv: 0B" both have 10 characters, so
    // the second call copies nothing and the box keeps 0A.
    void sameLengthIsNotShownAgain()
    {
        comm::CommIndicator *w = comm::CommIndicator::showWindow();
        commLog().replace("\r\nRecv: 0A");
        w->refresh();
        commLog().replace("\r\nRecv: 0B");
        w->refresh();
        QCOMPARE(w->Text1->toPlainText(), QString("\nRecv: 0A"));
    }

    void doubleClickEmptiesLog()
    {
        comm::CommIndicator *w = comm::CommIndicator::showWindow();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        commLog().replace("hint\r\nSend: FC");
        w->refresh();
        // The double-click empties the log at once; the box keeps its old text until the next
        // refresh sees the shorter length.
        QTest::mouseDClick(w->Text1->viewport(), Qt::LeftButton);
        QCOMPARE(commLog().text(), QString());
        QCOMPARE(w->Text1->toPlainText(), QString("hint\nSend: FC"));   // until the next refresh
        w->refresh();
        QCOMPARE(w->Text1->toPlainText(), QString());
        commLog().appendLine("Send: FC");
        w->refresh();
        QCOMPARE(w->Text1->toPlainText(), QString("\nSend: FC"));
    }

    // A filter sees the mouse of a disabled box too: it must not empty the log.
    void disabledDoubleClickKeepsLog()
    {
        comm::CommIndicator *w = comm::CommIndicator::showWindow();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        commLog().replace("hint\r\nSend: FC");
        // Disabling the window also disables its box; the double-click below must leave the log as
        // it was.
        w->setEnabled(false);
        QTest::mouseDClick(w->Text1->viewport(), Qt::LeftButton);
        QCOMPARE(commLog().text(), QString("hint\r\nSend: FC"));
        w->setEnabled(true);
    }

    void reopenShowsWholeLog()
    {
        comm::CommIndicator *w = comm::CommIndicator::showWindow();
        commLog().replace("hint");
        w->refresh();
        // Lines added below go only into the log; no window is there to show or trim them.
        closeAndDelete(w);
        // While closed only the connect lines are added, and nothing trims them.
        commLog().appendLine("Connecting to COM1");
        commLog().appendLine("Connecting to COM2");
        w = comm::CommIndicator::showWindow();
        // The reopened window starts from length 0, so its first refresh shows everything, the
        // lines added while closed included.
        QCOMPARE(w->ShownLength(), 0);
        QCOMPARE(w->Text1->toPlainText(), QString());
        w->refresh();
        QCOMPARE(w->Text1->toPlainText(), QString("hint\nConnecting to COM1\nConnecting to COM2"));

        closeAndDelete(w);
        // An oversized log is kept while no window is open; the new window's first refresh empties
        // it.
        commLog().replace(QString(60001, 'c'));
        w = comm::CommIndicator::showWindow();
        w->refresh();
        QCOMPARE(commLog().text(), QString());
        QCOMPARE(w->Text1->toPlainText(), QString());
    }

    // The box is the window's outer size less 100 x 350 twips, rounded to
    // pixels at 15 twips per pixel; a window smaller than that (below 7 x 24
    // pixels) leaves the box alone.
    void textBoxFollowsOuterSize()
    {
        comm::CommIndicator *w = comm::CommIndicator::showWindow();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        // Frame width and height: the outer size less the client size, taken once the window is
        // exposed.
        const QSize frame = w->frameGeometry().size() - w->size();
        // Resizes the client so that the outer size becomes outer; returns false if the window
        // system did not give that exact size.
        const auto resizeOuter = [&](QSize outer) {
            w->resize(outer - frame);
            return w->frameGeometry().size() == outer;
        };
        QVERIFY(resizeOuter({300, 400}));
        // 300 x 400 px is 4500 x 6000 twips; less 100 x 350 that is 4400 x 5650, and / 15 gives
        // 293.3 x 376.7, rounded to 293 x 377.
        QCOMPARE(w->Text1->geometry(), QRect(0, 0, 293, 377));   // 4400 x 5650 twips

        QVERIFY(resizeOuter({7, 24}));
        // 7 x 24 px is 105 x 360 twips; less 100 x 350 that leaves 5 x 10, which rounds to 0 x 1
        // px.
        QCOMPARE(w->Text1->geometry(), QRect(0, 0, 0, 1));   // 5 x 10 twips
        QVERIFY(resizeOuter({200, 300}));
        const QRect before = w->Text1->geometry();
        QCOMPARE(before, QRect(0, 0, 193, 277));
        // 6 px is 90 twips, under the 100 taken off, so the box keeps its last geometry.
        QVERIFY(resizeOuter({6, 100}));
        QCOMPARE(w->Text1->geometry(), before);
        // 23 px is 345 twips, under the 350 taken off in height, so again nothing changes.
        QVERIFY(resizeOuter({100, 23}));
        QCOMPARE(w->Text1->geometry(), before);
    }

    // A console left running with the window closed adds a connect line
    // every 2 s; the log never grows past the window's limit by more than
    // the newest line. With the window open, its refresh keeps the limit.
    void closedLogStaysBounded()
    {
        const QString line = "Connecting to COM12";
        commLog().replace("Double-click the empty display can be stretched or wide");
        for (int i = 0; i < 8000; ++i) {
            commLog().appendLine(line);
            // The limit plus the newest line with its CR LF is the most the log may hold after any
            // append.
            QVERIFY2(commLog().length() <= comm::CommLog::MaxLength + 2 + line.size(),
                     qPrintable(QString::number(commLog().length())));
        }
        QVERIFY(commLog().text().endsWith("\r\n" + line));
        // Trimming keeps more than the newest two lines; the log is not simply emptied each time.
        QVERIFY(commLog().length() > 2 * (2 + line.size()));

        comm::CommIndicator *w = comm::CommIndicator::showWindow();
        commLog().replace(QString(comm::CommLog::MaxLength, 'a'));
        commLog().appendLine("Recv: 0A");
        // "\r\nRecv: 0A" adds 10 characters to a log already at the limit.
        QCOMPARE(commLog().length(), comm::CommLog::MaxLength + 10);
        w->refresh();
        // With the window open, its refresh empties a log over the limit.
        QCOMPARE(commLog().length(), 0);
    }
};


// Builds a QApplication, as the widgets need one.
QTEST_MAIN(TestCommIndicator)
#include "tst_comm_indicator.moc"
