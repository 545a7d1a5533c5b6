// Save through the large window's Save button, with the file dialog and
// the beep answered by fakes, and what the import's dry run reads back.
#include "big_window.h"

#include "console_common/profile_import.h"
#include "console_common/start_spin.h"
#include "controls/c_scroll_bar.h"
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
};

QTEST_MAIN(TestMainFrmBigProfiles)
#include "tst_main_frm_big_profiles.moc"
