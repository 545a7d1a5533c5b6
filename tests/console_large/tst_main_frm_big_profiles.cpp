// Save through the large window's Save button, with the file dialog and
// the beep answered by fakes, and what the import's dry run reads back.
#include "big_window.h"
#include "connected_window.h"

#include "console_common/profile_import.h"
#include "console_common/start_spin.h"
#include "controls/c_scroll_bar.h"
#include "controls/combo_box.h"
#include "controls/flag_bar.h"
#include "controls/image_button.h"
#include "controls/option_button_ex.h"
#include "platform/beeper.h"
#include "platform/file_dialogs.h"
#include "support/file_faults.h"
#include "support/isolation.h"
#include "support/profile_keys.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using console::ProfileImport;
using console_large::MainFrm_Big;

namespace {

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

class CountingBeeper : public platform::Beeper
{
public:
    void beep() override { ++beeps; }
    int beeps = 0;
};

// Key and value of every line of a file's one section, in file order.
QList<std::pair<QString, QString>> keyLines(const QString &path)
{
    QList<std::pair<QString, QString>> out;
    const QString text = QString::fromLatin1(testsupport::fileBytes(path));
    for (QString line : text.split(QLatin1Char('\n'))) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('[')))
            continue;
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        out.append({line.left(eq), line.mid(eq + 1)});
    }
    return out;
}

} // namespace

class TestMainFrmBigProfiles : public QObject
{
    Q_OBJECT

    QTemporaryDir dir_;
    FakeFileDialogs dialogs_;
    CountingBeeper beeper_;

    // A window whose state differs from its reset in every kind of value.
    static void changeState(MainFrm_Big &w)
    {
        w.tables().MusicTable.cell(5, 2).value = 33;
        w.tables().MicTable.cell(11, 8).value = 255;
        w.tables().EffTable.cell(13, 7).value = 1;
        for (int i = 0; i < 4; ++i)
            w.C_OptionEx2(i)->setValue(false);
        w.C_FlagBar4()->setValue(true);
        w.C_OptionEx3(1)->setValue(true);
        w.tables().GroupMode = 1;
        QVERIFY(w.startPanel().setSpinValue(9, 3));
        QVERIFY(w.startPanel().setSpinValue(8, 6));
        QVERIFY(w.startPanel().setSpinValue(1, 40));
    }

    void clickSave(MainFrm_Big &w)
    {
        platform::ScopedServices s(platform::Services{nullptr, nullptr, &dialogs_, nullptr, &beeper_});
        emit w.C_Button1(3)->Click();
    }

    void clickImport(MainFrm_Big &w)
    {
        platform::ScopedServices s(platform::Services{nullptr, nullptr, &dialogs_, nullptr, &beeper_});
        emit w.C_Button1(2)->Click();
    }

private slots:
    void initTestCase()
    {
        testsupport::isolateUserSettings();
        QVERIFY(dir_.isValid());
    }
    void init()
    {
        dialogs_.requests.clear();
        beeper_.beeps = 0;
    }

    void saveWritesTheWindowsValuesInWriteOrder()
    {
        bigwindow::Fixture f;
        changeState(*f.window);
        dialogs_.answer = dir_.filePath("tuning");
        clickSave(*f.window);

        QCOMPARE(dialogs_.requests.size(), 1);
        QVERIFY(dialogs_.requests[0].save);
        QVERIFY(!QFile::exists(dir_.filePath("tuning")));
        const auto lines = keyLines(dir_.filePath("tuning.Corvantide"));
        QStringList keys;
        for (const auto &[key, value] : lines)
            keys << key;
        QCOMPARE(keys, testsupport::largeProfileKeys() << "VOL9");
        const auto value = [&](const char *key) { return lines[keys.indexOf(key)].second; };
        QCOMPARE(value("Type"), "Q-5");
        QCOMPARE(value("Music5.2"), "33");
        QCOMPARE(value("Mic11.8"), "255");
        QCOMPARE(value("Eff13.7"), "1");
        QCOMPARE(value("INPUTSELECT"), "4");
        QCOMPARE(value("EX"), "1");
        QCOMPARE(value("FBX"), "1");
        QCOMPARE(value("LOCK"), "1");
        QCOMPARE(value("MUTE"), "0");
        QCOMPARE(value("GROUPCONTROL"), "1");
        QCOMPARE(value("VOL0.0"), "20");
        QCOMPARE(value("VOL0.1"), "40");
        QCOMPARE(value("VOL2.2"), "6");
        QCOMPARE(value("VOL9"), "3");
        QCOMPARE(beeper_.beeps, 0);
    }

    void cancelledDialogWritesNothing()
    {
        bigwindow::Fixture f;
        const QStringList before = QDir(dir_.path()).entryList(QDir::AllEntries | QDir::Hidden);
        dialogs_.answer.clear();
        clickSave(*f.window);
        QCOMPARE(dialogs_.requests.size(), 1);
        QCOMPARE(QDir(dir_.path()).entryList(QDir::AllEntries | QDir::Hidden), before);
        QCOMPARE(beeper_.beeps, 0);
    }

    // What a save writes, the dry run reads back unchanged, the start group
    // and the "no input" selection included.
    void saveReadsBackUnchanged_data()
    {
        QTest::addColumn<bool>("changed");
        QTest::newRow("after the reset") << false;
        QTest::newRow("changed") << true;
    }
    void saveReadsBackUnchanged()
    {
        QFETCH(bool, changed);
        bigwindow::Fixture f;
        if (changed)
            changeState(*f.window);
        const QString path = dir_.filePath(QStringLiteral("rt%1.corvantide").arg(changed));
        dialogs_.answer = path;
        clickSave(*f.window);
        QVERIFY(QFile::exists(path));

        const console::ProfileState now = f.window->profileState();
        console::ProfileState other = now;
        other.spins[9] = other.spins[12] = other.spins[15] = 5;
        other.tables[0].cell(5, 2).value = 9;
        const ProfileImport::Result r = ProfileImport::dryRun(f.window->model(), other, path);
        QCOMPARE(r.outcome, ProfileImport::Outcome::Imported);
        QVERIFY(*r.state == now);
    }

    // Saved by one window and imported by another through the buttons, not
    // connected: the second ends with every cell and setting of the first,
    // shows the imported mode and sends nothing.
    void importThroughTheWindowGivesBackTheSavedState()
    {
        const QString path = dir_.filePath("moved.Corvantide");
        console::ProfileState saved = [&] {
            bigwindow::Fixture first;
            changeState(*first.window);
            dialogs_.answer = path;
            clickSave(*first.window);
            return first.window->profileState();
        }();

        bigwindow::Fixture second;
        MainFrm_Big &w = *second.window;
        QVERIFY(w.profileState() != saved);
        dialogs_.answer = path;
        clickImport(w);
        QVERIFY(second.prompter.shown.isEmpty());
        QVERIFY(w.profileState() == saved);
        QCOMPARE(w.tables().GroupMode, quint8(1));
        QVERIFY(w.C_ComboBox1()->isHidden());              // group mode is shown
        QCOMPARE(w.tables().CurrentMusicPreset, quint8(6)); // group 1's presets
        QVERIFY(!w.engine().isConnected());
        QCOMPARE(w.C_ScrollBar7(2)->value(), 20);           // group 1's cell, as imported
    }

    // A file the import cannot take in full changes nothing at all: the
    // message, and the window exactly as it was.
    void failedImportChangesNothing_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("message");
        const QString dataError = QStringLiteral("critical: The imported data errors.");
        QTest::newRow("mode out of range last")
            << QByteArray("[Main]\r\nType=Q-5\r\nMusic0.1=33\r\nINPUTSELECT=2\r\nVOL0.2=6\r\n") << dataError;
        QTest::newRow("empty cell") << QByteArray("[Main]\r\nType=Q-5\r\nMusic0.1=\r\n") << dataError;
        QTest::newRow("Max above 80")
            << QByteArray("[Main]\r\nType=Q-5\r\nEX=1\r\nVOL1.1=81\r\n") << dataError;
        QTest::newRow("letter case of Type")
            << QByteArray("[Main]\r\nType=q-5\r\nMusic0.1=33\r\n")
            << QStringLiteral("critical: You import the files are not Q-5 profile");
        QTest::newRow("compact profile")
            << QByteArray("[Main]\r\nType=NOX-7400PE\r\n")
            << QStringLiteral("critical: You import the files are not Q-5 profile");
    }
    void failedImportChangesNothing()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, message);
        const QString path = dir_.filePath(QStringLiteral("bad-%1.Corvantide").arg(QTest::currentDataTag()));
        testsupport::putFile(path, content);
        bigwindow::Fixture f;
        MainFrm_Big &w = *f.window;
        const console::ProfileState before = w.profileState();
        const int shownMusic = w.C_ScrollBar7(1)->value();
        dialogs_.answer = path;
        clickImport(w);
        QCOMPARE(f.prompter.shown, QStringList{message});
        QVERIFY(w.profileState() == before);
        QCOMPARE(w.C_ScrollBar7(1)->value(), shownMusic);
        QVERIFY(w.isEnabled());
    }

    // Connected: the imported mode goes out first with the shown presets,
    // and a Sync ends the import; the pushed music cell is the imported one.
    void importWhileConnectedSendsTheModeThenSyncs()
    {
        const QString path = dir_.filePath("live.Corvantide");
        testsupport::putFile(path, "[Main]\r\nType=Q-5\r\nMusic0.1=33\r\nGROUPCONTROL=0\r\n");
        bigwindow::Connected c;
        QVERIFY(c.waitConnected());
        MainFrm_Big &w = c.window();
        dialogs_.answer = path;
        clickImport(w);
        const QList<QByteArray> sent = c.frames();
        QVERIFY(!sent.isEmpty());
        QCOMPARE(sent.first(), bigwindow::frame(0x02, 14, 0, 0, 0));
        // The replayed music preset carries the imported 57Hz value.
        QCOMPARE(sent.value(2), bigwindow::frame(0x02, 0, 0, 0, 33));
        // Sync follows: the six group kinds are read after the pushes.
        const qsizetype kinds = sent.indexOf(bigwindow::frame(0x01, 16, 0, 0, 0));
        QVERIFY(kinds > 29);
        QCOMPARE(sent.value(kinds + 5), bigwindow::frame(0x01, 16, 0, 5, 0));
        QVERIFY(c.fixture->prompter.shown.isEmpty());
        QVERIFY(w.isEnabled());
        QCOMPARE(int(w.tables().MusicTable.cell(0, 1).value), 33);
    }

    // A path that names nothing ends silently.
    void importOfNothingIsSilent()
    {
        bigwindow::Fixture f;
        const console::ProfileState before = f.window->profileState();
        dialogs_.answer = dir_.filePath("absent.Corvantide");
        clickImport(*f.window);
        QVERIFY(f.prompter.shown.isEmpty());
        QVERIFY(f.window->profileState() == before);
    }
};

QTEST_MAIN(TestMainFrmBigProfiles)
#include "tst_main_frm_big_profiles.moc"
