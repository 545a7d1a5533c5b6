/*
 * Checks startup::Main against the screen verdict for the screen the test runs on. The expected
 * verdict comes from EXPECT_SCREEN: "fits", "density", or anything else for too small. The same
 * binary is therefore run once per screen setup. On a fitting screen Main shows one large console
 * and no message. Otherwise it shows exactly one warning, no console, and leaves the console model
 * at 0.
 */
#include "console_large/main_frm_big.h"
#include "link/program_state.h"
#include "platform/screen_metrics.h"
#include "platform/services.h"
#include "startup/startup.h"
#include "support/fake_prompter.h"
#include "support/isolation.h"
#include "support/pty_pair.h"

#include <QApplication>
#include <QTest>

// Run once per screen description; EXPECT_SCREEN names the verdict.
class TestStartupScreen : public QObject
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

    void mainFollowsScreenVerdict()
    {
        const QString expect = qEnvironmentVariable("EXPECT_SCREEN");
        QVERIFY2(!expect.isEmpty(), "EXPECT_SCREEN not set");

        testsupport::FakePrompter prompter;
        platform::ScopedServices scope({nullptr, &prompter, nullptr, nullptr, nullptr});
        // Resetting the program state keeps an earlier consoleModel from letting the failing
        // branch pass.
        comm::programState() = {};

        const startup::ScreenCheck verdict = startup::checkScreen(platform::screen());
        const bool started = startup::Main();
        const auto shownConsoles = [] {
            int n = 0;
            for (QWidget *w : QApplication::topLevelWidgets())
                n += qobject_cast<console_large::MainFrm_Big *>(w) && w->isVisible();
            return n;
        };

        if (expect == "fits") {
            QCOMPARE(verdict, startup::ScreenCheck::Fits);
            QVERIFY(started);
            QVERIFY(prompter.shown.isEmpty());
            QCOMPARE(comm::programState().consoleModel, quint8(1));
            QCOMPARE(shownConsoles(), 1);
        } else {
            // Any EXPECT_SCREEN other than "fits" or "density" stands for a screen that is too
            // small.
            QCOMPARE(verdict, expect == "density" ? startup::ScreenCheck::WrongDensity
                                                  : startup::ScreenCheck::TooSmall);
            QVERIFY(!started);
            const QString text = expect == "density" ? startup::wrongDensityMessage()
                                                     : startup::screenTooSmallMessage();
            // The one recorded box must be the message for this verdict, with the FakePrompter's
            // "warning: " prefix.
            QCOMPARE(prompter.shown, QStringList{"warning: " + text});
            QCOMPARE(shownConsoles(), 0);
            QCOMPARE(comm::programState().consoleModel, quint8(0));
        }
    }

    // The density is read in real device pixels, whatever scaling Qt applies.
    void realDensityAndSize()
    {
        const QString expect = qEnvironmentVariable("EXPECT_SCREEN");
        const platform::ScreenMetrics &s = platform::screen();
        if (expect == "density") {
            // Only X is checked for the density case: 12 twips per pixel is 1440 / 12 = 120 DPI,
            // against the 15 of 96 DPI.
            QCOMPARE(s.twipsPerPixelX(), 12.0f);
        } else {
            QCOMPARE(s.twipsPerPixelX(), 15.0f);
            QCOMPARE(s.twipsPerPixelY(), 15.0f);
        }
    }

    void messageTexts()
    {
        // The texts are compared character for character, wording included.
        QCOMPARE(startup::wrongDensityMessage(),
                 QString("Keep your computer current DPI change 96DPI, in order to avoid the software "
                         "displays an exception, click OK to exit this application."));
        QCOMPARE(startup::screenTooSmallMessage(),
                 QString("Your computer monitor resolution is too low, at least 930 * 560 to the normal "
                         "display of the program interface, click OK to exit."));
    }
};

QTEST_MAIN(TestStartupScreen)
#include "tst_startup_screen.moc"
