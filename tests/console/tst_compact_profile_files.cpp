// The compact console's profile files, window-free: its layout, its
// defaults and values, and the refusal of the other model's files both ways
// (its round trip and fuzz run with the large layout's, in tst_profile_files).

#include "console_common/profile_import.h"
#include "console_common/profile_save.h"
#include "console_common/start_panel.h"
#include "console_compact/compact_model.h"
#include "console_large/large_model.h"
#include "platform/services.h"
#include "support/file_faults.h"
#include "support/profile_keys.h"
#include "support/profile_state_fixture.h"

#include <QTemporaryDir>
#include <QTest>

#include <memory>

using console::ProfileImport;
using console::ProfileState;
using testsupport::fileBytes;
using testsupport::putFile;

namespace {

// The model that freshState and most tests use when none is given.
const console::ModelDescription &compact() { return console_compact::compactModel(); }

// A state that starts from the model's fresh values, so a test sets only the cells it checks.
ProfileState freshState(const console::ModelDescription &m = compact())
{
    return testsupport::freshProfileState(m);
}

// The text the compact import must give for a file whose Type is another model's.
const QString kTypeMessage = QStringLiteral("您导入的文件不是NOX-7400PE的配置文件。");
// The text expected with every DataError outcome.
const QString kDataError = QStringLiteral("导入的数据有错误！");

} // namespace

// Each test runs in its own new temporary folder, created by init and removed with its files by
// cleanup.
class TestCompactProfileFiles : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir_;

    QString path(const QString &name) const { return dir_->filePath(name); }
    // Writes a compact file with a CRLF header and the given lines after it. The lines may end in
    // LF, and every call overwrites the same file.
    QString compactFile(const QByteArray &lines)
    {
        putFile(path("c.Corvantide"), "[Main]\r\nType=NOX-7400PE\r\n" + lines);
        return path("c.Corvantide");
    }

private slots:
    void init()
    {
        // A fresh folder per test, so no file written by one test is seen by the next.
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
    }
    void cleanup() { dir_.reset(); }

    // 491 keys in write order; effect key p holds preset p + 20; no input
    // on is written as 3.
    void saveWritesTheCompactLayout()
    {
        ProfileState s = freshState();
        // tables[0] is music, tables[1] the microphone and tables[2] the effects; each cell is
        // checked by its key below.
        s.tables[0].cell(13, 15).value = 1;
        s.tables[1].cell(13, 8).value = 3;
        // Effect presets start at 20: cell (20, 0) is written as Eff0.0 and cell (33, 8) as
        // Eff13.8.
        s.tables[2].cell(20, 0).value = 11;
        s.tables[2].cell(33, 8).value = 99;
        // With no input selected, INPUTSELECT is written as 3.
        std::fill(s.inputSelect.begin(), s.inputSelect.end(), false);
        s.fbx = true;
        QVERIFY(console::saveProfile(compact().profile, s, path("new.Corvantide")));

        const testsupport::IniLines ini = testsupport::parseIni(fileBytes(path("new.Corvantide")));
        // The exact key list in order, and its count, so a key added, lost or moved fails here.
        QCOMPARE(ini.keys, testsupport::compactProfileKeys());
        QCOMPARE(ini.keys.size(), 491);
        QCOMPARE(ini.value("Type"), "NOX-7400PE");
        QCOMPARE(ini.value("Music13.15"), "1");
        QCOMPARE(ini.value("Mic13.8"), "3");
        QCOMPARE(ini.value("Eff0.0"), "11");
        QCOMPARE(ini.value("Eff13.8"), "99");
        QCOMPARE(ini.value("INPUTSELECT"), "3");
        QCOMPARE(ini.value("FBX"), "1");
        // Untouched by the test, so it shows the value freshState gave.
        QCOMPARE(ini.value("VOL2.1"), "80");
    }

    // A file of one model is refused by the other's import with its own text.
    void otherModelsFilesAreRefused()
    {
        // The large model's default file, read next by the compact import.
        QVERIFY(console::saveProfile(console_large::largeModel().profile,
                                     freshState(console_large::largeModel()), path("q5.Corvantide")));
        const ProfileImport::Result byCompact
            = ProfileImport::dryRun(compact(), freshState(), path("q5.Corvantide"));
        QCOMPARE(byCompact.outcome, ProfileImport::Outcome::WrongType);
        QCOMPARE(byCompact.message, kTypeMessage);
        // A refused import gives no state at all, not a partly filled one.
        QVERIFY(!byCompact.state);

        QVERIFY(console::saveProfile(compact().profile, freshState(), path("nox.Corvantide")));
        const ProfileImport::Result byLarge = ProfileImport::dryRun(
            console_large::largeModel(), freshState(console_large::largeModel()), path("nox.Corvantide"));
        QCOMPARE(byLarge.outcome, ProfileImport::Outcome::WrongType);
        // The large import refuses the compact file with its own, different text.
        QCOMPARE(byLarge.message, QStringLiteral("You import the files are not Q-5 profile"));
    }

    void onlyTypeGivesEveryDefault()
    {
        // Every cell and switch set away from its default, so each value compared below proves the
        // import reset it.
        ProfileState busy = freshState();
        for (auto &t : busy.tables)
            for (int p = t.firstPreset(); p <= t.lastPreset(); ++p)
                for (int j = 0; j < t.width(); ++j)
                    t.cell(p, j).value = 55;
        busy.inputSelect = {false, false, true};
        busy.ex = busy.fbx = busy.mute = busy.lock = true;
        // Nine spins, one value per entry, none equal to the default checked below.
        busy.spins = {5, 10, 3, 6, 20, 4, 7, 30, 6};

        // compactFile({}) writes only the header and the Type line.
        const ProfileImport::Result r = ProfileImport::dryRun(compact(), busy, compactFile({}));
        QCOMPARE(r.outcome, ProfileImport::Outcome::Imported);
        const ProfileState &s = *r.state;
        for (const auto &t : s.tables)
            for (int p = t.firstPreset(); p <= t.lastPreset(); ++p)
                for (int j = 0; j < t.width(); ++j)
                    QCOMPARE(t.cell(p, j).value, quint8(0));
        // The default selects the first input only.
        QCOMPARE(s.inputSelect, (std::vector<bool>{true, false, false}));
        QVERIFY(!s.ex && !s.fbx && !s.mute && !s.lock);
        // Entries 1, 4 and 7 default to 80; the rest to 0.
        QCOMPARE(s.spins, (std::vector<int>{0, 80, 0, 0, 80, 0, 0, 80, 0}));
    }

    // Each row: lines beside "Type"; the key that fails, or "" when the
    // import takes the file.
    void valuesTakenAndRefused_data()
    {
        QTest::addColumn<QByteArray>("lines");
        QTest::addColumn<QString>("failedKey");
        // INPUTSELECT accepts 3 for no input, but 4 is refused.
        QTest::newRow("no input written as 3") << QByteArray("INPUTSELECT=3\n") << "";
        QTest::newRow("input 4") << QByteArray("INPUTSELECT=4\n") << "INPUTSELECT";
        // Effect cells hold a byte, so 256 is refused on the last effect key.
        QTest::newRow("last effect cell over a byte") << QByteArray("Eff13.8=256\n") << "Eff13.8";
        QTest::newRow("music switch cell") << QByteArray("Music13.15=x\n") << "Music13.15";
        // The VOL limits differ by key: 6 is refused for VOL0.2, while VOL2.2 takes 7 and refuses
        // 8.
        QTest::newRow("music mode 6") << QByteArray("VOL0.2=6\n") << "VOL0.2";
        QTest::newRow("effect mode 7") << QByteArray("VOL2.2=7\n") << "";
        QTest::newRow("effect mode 8") << QByteArray("VOL2.2=8\n") << "VOL2.2";
        // Keys of the large layout are not read, however wrong.
        QTest::newRow("large keys ignored")
            << QByteArray("SAVEMODE=x\nGROUPCONTROL=x\nVOL9=99\nEff14.0=x\nMusic0.16=x\n") << "";
    }
    void valuesTakenAndRefused()
    {
        QFETCH(QByteArray, lines);
        QFETCH(QString, failedKey);
        // The header ends in CRLF and the data lines in LF, so a file with mixed line ends is
        // read.
        const ProfileImport::Result r = ProfileImport::dryRun(compact(), freshState(), compactFile(lines));
        if (failedKey.isEmpty()) {
            QCOMPARE(r.outcome, ProfileImport::Outcome::Imported);
            return;
        }
        // A refused value names its key and gives the data-error text.
        QCOMPARE(r.outcome, ProfileImport::Outcome::DataError);
        QCOMPARE(r.message, kDataError);
        QCOMPARE(r.failedKey, failedKey);
    }

    void effectKeysNamePresets20To33()
    {
        // Eff0.0 lands on preset 20 and Eff13.8 on preset 33, the two ends of the effect table.
        const ProfileImport::Result r
            = ProfileImport::dryRun(compact(), freshState(), compactFile("Eff0.0=7\nEff13.8=9\n"));
        QCOMPARE(r.outcome, ProfileImport::Outcome::Imported);
        QCOMPARE(r.state->tables[2].cell(20, 0).value, quint8(7));
        QCOMPARE(r.state->tables[2].cell(33, 8).value, quint8(9));
        // Preset 21 was not in the file, so it keeps its default of 0.
        QCOMPARE(r.state->tables[2].cell(21, 0).value, quint8(0));
    }
};

// Runs without a GUI application object, so the tests need no display.
QTEST_GUILESS_MAIN(TestCompactProfileFiles)
#include "tst_compact_profile_files.moc"
