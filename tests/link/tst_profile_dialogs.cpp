/*
 * Tests comm::OpenProfileDialog and comm::SaveProfileDialog against a FakeFileDialogs that records
 * each request and returns a preset answer. init gives every test a fresh fake, a ScopedServices
 * whose only filled slot is that fake, and console model 1, and cleanup drops the scope. The tests
 * check the request fields, which registered console window owns the dialog, and how the returned
 * path is trimmed and limited to 252 UTF-8 bytes.
 */
#include "link/console_windows.h"
#include "link/profile_dialogs.h"
#include "link/program_state.h"
#include "platform/file_dialogs.h"
#include "platform/services.h"

#include <QCoreApplication>
#include <QTest>
#include <QWidget>

#include <memory>

namespace {

// Keeps every request in call order and returns answer as it is, so a test can see what each
// dialog asked for.
class FakeFileDialogs : public platform::FileDialogs
{
public:
    QString choose(const platform::FileDialogRequest &request) override
    {
        requests.append(request);
        return answer;
    }
    QList<platform::FileDialogRequest> requests;
    QString answer;
};

// Lets one data-driven test body reach either dialog.
QString callDialog(bool save)
{
    return save ? comm::SaveProfileDialog() : comm::OpenProfileDialog();
}

} // namespace

class TestProfileDialogs : public QObject
{
    Q_OBJECT

    FakeFileDialogs dialogs_;
    std::unique_ptr<platform::ScopedServices> services_;

private slots:
    void init()
    {
        // Assigning a new fake clears requests and answer left by the previous test; dialogs_
        // stays at the same address, which the services hold.
        dialogs_ = FakeFileDialogs();
        services_ = std::make_unique<platform::ScopedServices>(
            platform::Services{nullptr, nullptr, &dialogs_, nullptr, nullptr});
        // Known console model for each test; ownerIsTheConsoleInUse changes it per case.
        comm::programState().consoleModel = 1;
    }
    void cleanup() { services_.reset(); }

    void requests_data()
    {
        QTest::addColumn<bool>("save");
        QTest::addColumn<QString>("title");
        QTest::newRow("open") << false << "View profile";
        QTest::newRow("save") << true << "Save profile";
    }
    void requests()
    {
        QFETCH(bool, save);
        QFETCH(QString, title);
        // The returned path is ignored here; only the recorded request is checked.
        callDialog(save);
        QCOMPARE(dialogs_.requests.size(), 1);
        const platform::FileDialogRequest &r = dialogs_.requests.first();
        QCOMPARE(r.title, title);
        QCOMPARE(r.filterDescription, QString("Sound Profile (*.Corvantide)"));
        QCOMPARE(r.filterPattern, QString("*.Corvantide"));
        QCOMPARE(r.initialFolder, QCoreApplication::applicationDirPath());
        QCOMPARE(r.save, save);
        // Only the save dialog asks before it returns an existing file.
        QCOMPARE(r.overwritePrompt, save);
    }

    void ownerIsTheConsoleInUse()
    {
        QWidget large;
        auto compact = std::make_unique<QWidget>();
        comm::registerConsoleWindow(1, &large);
        comm::registerConsoleWindow(2, compact.get());
        // Model 1 gets the window registered as 1; models 2, 0 and 7, none of which has its own
        // window registered except 2, all get the window registered as 2.
        const QList<QPair<int, QWidget *>> cases = {
            {1, &large}, {2, compact.get()}, {0, compact.get()}, {7, compact.get()}};
        for (const auto &c : cases) {
            comm::programState().consoleModel = static_cast<quint8>(c.first);
            comm::OpenProfileDialog();
            comm::SaveProfileDialog();
            // The second-to-last request comes from the open dialog and the last from the save
            // dialog.
            QCOMPARE(dialogs_.requests.at(dialogs_.requests.size() - 2).owner, c.second);
            QCOMPARE(dialogs_.requests.last().owner, c.second);
        }
        // A console window that is gone is no owner.
        compact.reset();
        // consoleModel is still 7 from the last case, which picks the deleted window.
        comm::SaveProfileDialog();
        QCOMPARE(dialogs_.requests.last().owner, nullptr);
        // Unregisters the stack widget before it is destroyed.
        comm::registerConsoleWindow(1, nullptr);
    }

    void answers_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("expected");

        const QString e = QString::fromUtf8("\xc3\xa9");   // two bytes in UTF-8
        // One slash and 251 letters make 252 bytes, the longest path accepted.
        const QString fits = "/" + QString(251, 'a');          // 252 bytes
        // 1 + 125 × 2 + 1 = 252 bytes in only 127 characters, so the limit counts bytes, not
        // characters; adding e gives 254.
        const QString fitsWide = "/" + e.repeated(125) + "a";  // 252 bytes, 127 characters
        QTest::newRow("cancel") << "" << "";
        QTest::newRow("typed name, no extension") << "/home/u/tuning" << "/home/u/tuning";
        QTest::newRow("blanks removed") << "  /home/u/a b.Corvantide  " << "/home/u/a b.Corvantide";
        QTest::newRow("252 bytes") << fits << fits;
        // One byte over the limit gives an empty path, the same as a cancel.
        QTest::newRow("253 bytes") << fits + "a" << "";
        QTest::newRow("252 bytes, multi-byte") << fitsWide << fitsWide;
        QTest::newRow("254 bytes, multi-byte") << fitsWide + e << "";
        // The dialog's buffer takes the path before the blanks are removed.
        QTest::newRow("fits only without blanks") << fits + " " << "";
    }
    void answers()
    {
        QFETCH(QString, answer);
        QFETCH(QString, expected);
        dialogs_.answer = answer;
        // Both dialogs return the same result from the same answer.
        QCOMPARE(comm::OpenProfileDialog(), expected);
        QCOMPARE(comm::SaveProfileDialog(), expected);
    }
};

// A full application object is needed because ownerIsTheConsoleInUse creates QWidgets.
QTEST_MAIN(TestProfileDialogs)
#include "tst_profile_dialogs.moc"
