/*
 * Tests profile saving and dry-run importing for the large and compact models. The save tests
 * cover the file-name rule, the keys written and their order, other lines kept when saving over a
 * file, and failed saves. The import tests cover what is accepted, refused or corrected. Each test
 * gets a fresh temporary directory and a counting beeper in the platform services, so a test can
 * check how many beeps a save caused. ProfileImport::dryRun reads a file against a current state
 * and returns an outcome, a message, the failed key and, only when the file is imported, the new
 * state.
 */
#include "console_common/profile_import.h"
#include "console_common/profile_save.h"
#include "console_common/start_panel.h"
#include "console_compact/compact_model.h"
#include "console_large/large_model.h"
#include "platform/beeper.h"
#include "platform/services.h"
#include "support/file_faults.h"
#include "support/profile_keys.h"
#include "support/profile_state_fixture.h"

#include <QDir>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using console::ProfileImport;
using console::ProfileState;
using testsupport::fileBytes;
using testsupport::putFile;

// Registering Outcome lets it serve as a data column in refusedFiles_data.
Q_DECLARE_METATYPE(ProfileImport::Outcome)

namespace {

// Counts beeps instead of sounding them. init resets the count before each test.
class CountingBeeper : public platform::Beeper
{
public:
    void beep() override { ++beeps; }
    int beeps = 0;
};

const console::ModelDescription &model() { return console_large::largeModel(); }

// With no argument, the state is built for the large model.
ProfileState freshState(const console::ModelDescription &m = model())
{
    return testsupport::freshProfileState(m);
}

using testsupport::IniLines;
using testsupport::parseIni;

} // namespace

class TestProfileFiles : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir_;
    CountingBeeper beeper_;
    // Holds the services with beeper_ as their last entry. cleanup resets it before the directory.
    // As a later member it is also destroyed before beeper_, so it never outlives the beeper.
    std::unique_ptr<platform::ScopedServices> services_;

    QString path(const QString &name) const { return dir_->filePath(name); }

    // A profile of "[Main]", "Type=Q-5" and the given lines.
    QString profile(const QByteArray &lines, const QString &name = QStringLiteral("p.Corvantide"))
    {
        // The header lines end in "\r\n", while callers often pass "\n" lines, so a single file
        // can mix both line ends.
        putFile(path(name), "[Main]\r\nType=Q-5\r\n" + lines);
        return path(name);
    }

    // Every import here is a dry run against the large model, starting from a fresh state unless
    // the test passes one.
    ProfileImport::Result run(const QByteArray &lines, const ProfileState &current = freshState())
    {
        return ProfileImport::dryRun(model(), current, profile(lines));
    }

private slots:
    void init()
    {
        // Each test gets a new directory, so files left by one test cannot affect another.
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
        beeper_.beeps = 0;
        services_ = std::make_unique<platform::ScopedServices>(
            platform::Services{nullptr, nullptr, nullptr, nullptr, &beeper_});
    }
    void cleanup()
    {
        services_.reset();
        dir_.reset();
    }

    // The layout's table keys fit the model's tables, so no key reaches
    // outside a table.
    void layoutFitsTheTables()
    {
        const console::ProfileLayout &l = model().profile;
        // The large layout has three tables. A table's params may be fewer than its width but
        // never more.
        QCOMPARE(int(l.tables.size()), 3);
        const ProfileState s(model());
        for (int t = 0; t < 3; ++t) {
            QCOMPARE(l.tables[t].firstPreset, s.tables[t].firstPreset());
            QCOMPARE(l.tables[t].presets, s.tables[t].presetCount());
            QVERIFY(l.tables[t].params <= s.tables[t].width());
        }
        // The large model has four input buttons.
        QCOMPARE(int(s.inputSelect.size()), 4);
    }

    // Another layout is data alone: effect keys counted from preset 20, no
    // SAVEMODE, GROUPCONTROL or start group, the switches in another order.
    void otherLayoutByDataAlone()
    {
        // Works on a copy of the model, so the shared large model is not changed.
        console::ModelDescription m = model();
        m.effect.firstPreset = 20;
        // Renumbers the effect presets by 20, and the effect table's first preset with them.
        for (auto &p : m.effect.presets)
            p.preset += 20;
        console::ProfileLayout &l = m.profile;
        l.tables[2].firstPreset = 20;
        // Clearing the start group key and setting the spin to -1 removes the start group from the
        // layout.
        l.groupStartKey.clear();
        l.groupStartSpin = -1;
        // Returns the first write key for the setting, or a default-constructed key if there is
        // none.
        const auto key = [&l](console::ProfileSetting setting) {
            for (const auto &k : l.writeSettings)
                if (k.setting == setting)
                    return k;
            return console::ProfileSettingKey{};
        };
        using console::ProfileSetting;
        // Drops SAVEMODE and GROUPCONTROL and moves Fbx to right after Ex. The read keys are then
        // made the same.
        l.writeSettings = {key(ProfileSetting::InputSelect), key(ProfileSetting::Ex),
                           key(ProfileSetting::Fbx), key(ProfileSetting::Mute),
                           key(ProfileSetting::Lock)};
        l.readSettings = l.writeSettings;

        ProfileState saved(m);
        console::StartPanel panel(m.startPanel);
        // Spin 9 is set to 2 here but not saved, since the layout has no start group.
        QVERIFY(panel.setSpinValue(9, 2));
        console::readStartPanel(panel, saved);
        saved.inputSelect[0] = true;
        // Preset 20 is the table's first preset, so it is written as Eff0.0, and preset 33 is
        // written as Eff13.7. Key numbers count from the layout's first preset.
        saved.tables[2].cell(20, 0).value = 5;
        saved.tables[2].cell(33, 7).value = 6;
        QVERIFY(console::saveProfile(l, saved, path("other.Corvantide")));

        const IniLines ini = parseIni(fileBytes(path("other.Corvantide")));
        QStringList expected = testsupport::largeProfileKeys();
        expected.removeAll("SAVEMODE");
        expected.removeAll("GROUPCONTROL");
        // Moves FBX to just after EX, matching the new write order.
        expected.move(expected.indexOf("FBX"), expected.indexOf("EX") + 1);
        QCOMPARE(ini.keys, expected);
        QCOMPARE(ini.values[ini.keys.indexOf("Eff0.0")], "5");
        QCOMPARE(ini.values[ini.keys.indexOf("Eff13.7")], "6");

        // Keys outside the layout are not read, however wrong.
        putFile(path("other.Corvantide"),
                fileBytes(path("other.Corvantide")) + "SAVEMODE=x\r\nGROUPCONTROL=1\r\nVOL9=6\r\n");
        ProfileState current(m);
        console::readStartPanel(console::StartPanel(m.startPanel), current);
        const ProfileImport::Result r = ProfileImport::dryRun(m, current, path("other.Corvantide"));
        QCOMPARE(r.outcome, ProfileImport::Outcome::Imported);
        QCOMPARE(r.state->tables[2].cell(20, 0).value, quint8(5));
        QCOMPARE(r.state->tables[2].cell(33, 7).value, quint8(6));
        // GROUPCONTROL=1 is ignored, so group mode stays 0. VOL9=6, which dataErrors rejects, is
        // not read either, so spin 9 keeps 0.
        QCOMPARE(r.state->groupMode, quint8(0));
        QCOMPARE(r.state->spins[9], 0);
    }

    void extensionRule_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("written");
        // A name gets the extension unless it already ends with it, in any case, including the
        // dot. So the bare word without the dot gets the extension appended, and so does a name
        // where the extension is followed by more text.
        QTest::newRow("no extension") << "/d/tuning" << "/d/tuning.Corvantide";
        QTest::newRow("upper case kept") << "/d/t.CORVANTIDE" << "/d/t.CORVANTIDE";
        QTest::newRow("own case kept") << "/d/t.Corvantide" << "/d/t.Corvantide";
        QTest::newRow("mixed case kept") << "/d/t.cOrVaNtIdE" << "/d/t.cOrVaNtIdE";
        QTest::newRow("other extension") << "/d/t.txt" << "/d/t.txt.Corvantide";
        QTest::newRow("exactly the extension") << ".corvantide" << ".corvantide";
        QTest::newRow("shorter than 11") << "corvantide" << "corvantide.Corvantide";
        QTest::newRow("extension not at the end") << "/d/t.Corvantide.bak"
                                                  << "/d/t.Corvantide.bak.Corvantide";
    }
    void extensionRule()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, written);
        QCOMPARE(console::withProfileExtension(chosen), written);
    }

    void newFileHoldsEveryKeyInWriteOrder()
    {
        ProfileState s = freshState();
        s.tables[0].cell(11, 11).value = 255;
        s.tables[2].cell(13, 7).value = 9;
        // All input buttons off is written as INPUTSELECT=4, and any non-zero group mode is
        // written as 1.
        s.inputSelect = {false, false, false, false};
        s.groupMode = 3; // any non-zero mode is group mode
        s.lock = true;
        // Spins 9, 12 and 15 all hold 4, yet the file has only the one VOL9 key, after the large
        // key list.
        s.spins[9] = s.spins[12] = s.spins[15] = 4;
        QVERIFY(console::saveProfile(model().profile, s, path("new.Corvantide")));

        const IniLines ini = parseIni(fileBytes(path("new.Corvantide")));
        QCOMPARE(ini.sections, QStringList{"[Main]"});
        QCOMPARE(ini.keys, testsupport::largeProfileKeys() << "VOL9");
        // 382 values, including Type.
        QCOMPARE(ini.values.size(), 382);
        QCOMPARE(ini.values.first(), QStringLiteral("Q-5"));
        // Every value after Type must be a non-empty string of decimal digits. A failure prints
        // the key and its value.
        for (int i = 1; i < ini.values.size(); ++i)
            QVERIFY2(!ini.values[i].isEmpty()
                         && ini.values[i].toStdString().find_first_not_of("0123456789")
                                == std::string::npos,
                     qPrintable(ini.keys[i] + "=" + ini.values[i]));
        const auto value = [&ini](const char *key) { return ini.values[ini.keys.indexOf(key)]; };
        QCOMPARE(value("Music11.11"), "255");
        QCOMPARE(value("Eff13.7"), "9");
        QCOMPARE(value("INPUTSELECT"), "4");
        QCOMPARE(value("GROUPCONTROL"), "1");
        QCOMPARE(value("LOCK"), "1");
        // 80 is a fresh state's channel Max, as onlyTypeGivesEveryDefault also shows.
        QCOMPARE(value("VOL0.1"), "80");
        QCOMPARE(value("VOL9"), "4");
        QCOMPARE(beeper_.beeps, 0);
    }

    void savingOverAFileKeepsItsOtherLines()
    {
        putFile(path("old.Corvantide"),
                "[Other]\r\nMusic0.0=keep\r\n[Main]\r\nMusic0.0=7\r\nOwnKey=x\r\n[Last]\r\nA=1\r\n");
        QVERIFY(console::saveProfile(model().profile, freshState(), path("old.Corvantide")));

        const QByteArray bytes = fileBytes(path("old.Corvantide"));
        const IniLines ini = parseIni(bytes);
        // Sections keep their order. The Music0.0 in [Other] is untouched, while the one in [Main]
        // is rewritten to the fresh value 0. OwnKey survives. The 385 keys are the 382 written
        // keys plus [Other]'s Music0.0, OwnKey and A.
        QCOMPARE(ini.sections, (QStringList{"[Other]", "[Main]", "[Last]"}));
        QCOMPARE(ini.keys.count("Music0.0"), 2);
        QCOMPARE(ini.values[ini.keys.indexOf("Music0.0")], "keep");
        QCOMPARE(ini.values[ini.keys.lastIndexOf("Music0.0")], "0");
        QVERIFY(ini.keys.contains("OwnKey"));
        QCOMPARE(ini.values.last(), "1");
        QCOMPARE(ini.keys.size(), 382 + 3);
    }

    void failedSaveBeepsOnceAndKeepsTheOldFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("disk full") << "disk full";
        QTest::newRow("missing folder") << "missing folder";
    }
    void failedSaveBeepsOnceAndKeepsTheOldFile()
    {
        QFETCH(QString, kind);
        const QByteArray old = "[Main]\r\nType=Q-5\r\nMusic0.0=3\r\n";
        putFile(path("old.Corvantide"), old);
        // The listing includes hidden entries, so a temporary file left behind by the failed save
        // would be caught.
        const QStringList before = QDir(dir_->path()).entryList(QDir::AllEntries | QDir::Hidden);
        bool saved = true;
        if (kind == "disk full") {
            // The limit object lives only in this block, so it covers only this one save.
            testsupport::FileSizeLimit limit(1024);
            saved = console::saveProfile(model().profile, freshState(), path("old.Corvantide"));
        } else {
            saved = console::saveProfile(model().profile, freshState(), path("no/such.Corvantide"));
        }
        QVERIFY(!saved);
        // Each failure gives exactly one beep, leaves the old bytes unchanged and adds no entry to
        // the folder.
        QCOMPARE(beeper_.beeps, 1);
        QCOMPARE(fileBytes(path("old.Corvantide")), old);
        QCOMPARE(QDir(dir_->path()).entryList(QDir::AllEntries | QDir::Hidden), before);
    }

    void onlyTypeGivesEveryDefault()
    {
        ProfileState busy = freshState();
        // Every cell, switch and spin is set away from its default, so a value the import failed
        // to reset would show.
        for (auto &t : busy.tables)
            for (int p = t.firstPreset(); p <= t.lastPreset(); ++p)
                for (int j = 0; j < t.width(); ++j)
                    t.cell(p, j).value = 77;
        busy.inputSelect = {false, false, true, false};
        busy.ex = busy.saveMode = busy.fbx = busy.mute = busy.lock = true;
        busy.groupMode = 1;
        busy.spins = {5, 10, 3, 6, 20, 4, 7, 30, 6, 2, 0, 0, 2, 0, 0, 2};
        busy.boxTexts = {"5", "10", "MUS4", "6", "20", "MIC5", "7", "30", "EFF3", "GRP3",
                         "", "", "GRP3", "", "", "GRP3"};

        // An empty line list gives a file holding only [Main] and Type.
        const ProfileImport::Result r = run(QByteArray(), busy);
        QCOMPARE(r.outcome, ProfileImport::Outcome::Imported);
        const ProfileState &s = *r.state;
        for (const auto &t : s.tables)
            for (int p = t.firstPreset(); p <= t.lastPreset(); ++p)
                for (int j = 0; j < t.width(); ++j)
                    QCOMPARE(t.cell(p, j).value, quint8(0));
        QCOMPARE(s.inputSelect, (std::vector<bool>{true, false, false, false}));
        QVERIFY(!s.ex && !s.saveMode && !s.fbx && !s.mute && !s.lock);
        QCOMPARE(s.groupMode, quint8(0));
        // The defaults: Max 80 at spins 1, 4 and 7, the first input button on, and each box text
        // starting from its first entry.
        QCOMPARE(s.spins, (std::vector<int>{0, 80, 0, 0, 80, 0, 0, 80, 0, 0, 0, 0, 0, 0, 0, 0}));
        QCOMPARE(s.boxTexts, (std::vector<QString>{"0", "80", "MUS1", "0", "80", "MIC1", "0",
                                                   "80", "KTV1", "GRP1", "", "", "GRP1", "",
                                                   "", "GRP1"}));
    }

    // A profile saved by an editor that starts files with a UTF-8
    // byte-order mark is the same profile.
    void byteOrderMarkIsNoPartOfTheProfile()
    {
        // The file starts with the three UTF-8 byte-order-mark bytes, right before [Main].
        putFile(path("bom.Corvantide"), "\xEF\xBB\xBF[Main]\r\nType=Q-5\r\nMusic0.3=200\r\nEX=1\r\n");
        const ProfileImport::Result r = ProfileImport::dryRun(model(), freshState(), path("bom.Corvantide"));
        QCOMPARE(r.outcome, ProfileImport::Outcome::Imported);
        QCOMPARE(r.state->tables[0].cell(0, 3).value, quint8(200));
        QVERIFY(r.state->ex);
    }

    void refusedFiles_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<ProfileImport::Outcome>("outcome");
        // Type is matched case-sensitively and only in [Main]. Every refused file gets the same
        // outcome and message and no state.
        QTest::newRow("type in other case") << QByteArray("[Main]\nType=q-5\n")
                                            << ProfileImport::Outcome::WrongType;
        QTest::newRow("compact profile") << QByteArray("[Main]\nType=NOX-7400PE\n")
                                         << ProfileImport::Outcome::WrongType;
        QTest::newRow("type in another section") << QByteArray("[Other]\nType=Q-5\n")
                                                 << ProfileImport::Outcome::WrongType;
        QTest::newRow("no profile") << QByteArray("\x00\xff\x01garbage", 11)
                                    << ProfileImport::Outcome::WrongType;
        QTest::newRow("empty file") << QByteArray() << ProfileImport::Outcome::WrongType;
        // The header is valid, but the padding makes the file larger than 1 MiB, and the size
        // alone refuses it.
        QTest::newRow("over 1 MiB")
            << ("[Main]\nType=Q-5\n" + QByteArray(1024 * 1024, ';'))
            << ProfileImport::Outcome::WrongType;
    }
    void refusedFiles()
    {
        QFETCH(QByteArray, content);
        QFETCH(ProfileImport::Outcome, outcome);
        putFile(path("f"), content);
        const ProfileImport::Result r = ProfileImport::dryRun(model(), freshState(), path("f"));
        QCOMPARE(r.outcome, outcome);
        QCOMPARE(r.message, QStringLiteral("You import the files are not Q-5 profile"));
        QVERIFY(!r.state);
    }

    void pathsThatNameNoProfile()
    {
        // An empty path and a missing file are both NoFile with an empty message.
        QCOMPARE(ProfileImport::dryRun(model(), freshState(), QString()).outcome,
                 ProfileImport::Outcome::NoFile);
        const ProfileImport::Result missing
            = ProfileImport::dryRun(model(), freshState(), path("missing.Corvantide"));
        QCOMPARE(missing.outcome, ProfileImport::Outcome::NoFile);
        QVERIFY(missing.message.isEmpty());
        // A folder exists but is no regular file: no "Type" in it.
        QCOMPARE(ProfileImport::dryRun(model(), freshState(), dir_->path()).outcome,
                 ProfileImport::Outcome::WrongType);
    }

    void dataErrors_data()
    {
        QTest::addColumn<QByteArray>("lines");
        QTest::addColumn<QString>("failedKey");
        // Each row has one bad value and the key it is in. Cells take digits 0 to 255, INPUTSELECT
        // takes 0 to 4, a Max takes at most 80, and VOL9 takes at most 5.
        QTest::newRow("cell present and empty") << QByteArray("Music0.1=\n") << "Music0.1";
        QTest::newRow("cell over a byte") << QByteArray("Mic11.8=256\n") << "Mic11.8";
        QTest::newRow("cell negative") << QByteArray("Eff0.0=-1\n") << "Eff0.0";
        QTest::newRow("cell not a number") << QByteArray("Eff13.7=12a\n") << "Eff13.7";
        QTest::newRow("input names no button") << QByteArray("INPUTSELECT=5\n") << "INPUTSELECT";
        QTest::newRow("input negative") << QByteArray("INPUTSELECT=-1\n") << "INPUTSELECT";
        QTest::newRow("switch empty") << QByteArray("EX=\n") << "EX";
        QTest::newRow("switch a word") << QByteArray("FBX=yes\n") << "FBX";
        // MUTE=32768 is refused, while SAVEMODE=-1 is accepted as true in acceptedValues.
        QTest::newRow("switch past 16 bits") << QByteArray("MUTE=32768\n") << "MUTE";
        // Mode 6 is refused on a music channel, while mode 7 is accepted on the effect channel, so
        // the mode limit is per channel.
        QTest::newRow("music mode 6") << QByteArray("VOL0.2=6\n") << "VOL0.2";
        QTest::newRow("min empty") << QByteArray("VOL1.0=\n") << "VOL1.0";
        QTest::newRow("max over 80") << QByteArray("VOL2.1=81\n") << "VOL2.1";
        QTest::newRow("max not a number") << QByteArray("VOL0.1=8x\n") << "VOL0.1";
        QTest::newRow("group 6") << QByteArray("VOL9=6\n") << "VOL9";
        // With two faults the read order names the first.
        QTest::newRow("cells before settings")
            << QByteArray("INPUTSELECT=9\nMusic11.11=x\n") << "Music11.11";
        QTest::newRow("FBX before SAVEMODE") << QByteArray("SAVEMODE=x\nFBX=x\n") << "FBX";
        QTest::newRow("channel by channel")
            << QByteArray("VOL1.0=x\nVOL0.2=9\n") << "VOL0.2";
        QTest::newRow("start group last") << QByteArray("VOL9=9\nVOL2.2=9\n") << "VOL2.2";
    }
    void dataErrors()
    {
        QFETCH(QByteArray, lines);
        QFETCH(QString, failedKey);
        const ProfileImport::Result r = run(lines);
        QCOMPARE(r.outcome, ProfileImport::Outcome::DataError);
        QCOMPARE(r.message, QStringLiteral("The imported data errors."));
        QCOMPARE(r.failedKey, failedKey);
        QVERIFY(!r.state);
    }

    // Each row: the lines beside "Type", a value of the result, and what it must be.
    void acceptedValues_data()
    {
        QTest::addColumn<QByteArray>("lines");
        QTest::addColumn<QString>("what");
        QTest::addColumn<int>("expected");
        QTest::newRow("cell missing") << QByteArray("Music0.0=5\n") << "Music0.1" << 0;
        QTest::newRow("cell 200 kept") << QByteArray("Music0.3=200\n") << "Music0.3" << 200;
        QTest::newRow("effect key 13") << QByteArray("Eff13.7=255\n") << "Eff13.7" << 255;
        // INPUTSELECT=4 turns every button off, which acceptedValues reports as -1.
        QTest::newRow("input none") << QByteArray("INPUTSELECT=4\n") << "input" << -1;
        QTest::newRow("input 3") << QByteArray("INPUTSELECT=3\n") << "input" << 3;
        // Any GROUPCONTROL value other than "0", even an empty value or a word, gives group mode
        // 1.
        QTest::newRow("group 2") << QByteArray("GROUPCONTROL=2\n") << "group" << 1;
        QTest::newRow("group empty") << QByteArray("GROUPCONTROL=\n") << "group" << 1;
        QTest::newRow("group word") << QByteArray("GROUPCONTROL=x\n") << "group" << 1;
        QTest::newRow("normal") << QByteArray("GROUPCONTROL=0\n") << "group" << 0;
        // Switches take TRUE and FALSE in any case, and -1 counts as true.
        QTest::newRow("switch TRUE") << QByteArray("EX=TRUE\n") << "ex" << 1;
        QTest::newRow("switch fAlSe") << QByteArray("EX=fAlSe\n") << "ex" << 0;
        QTest::newRow("switch -1") << QByteArray("SAVEMODE=-1\n") << "saveMode" << 1;
        QTest::newRow("effect mode 7") << QByteArray("VOL2.2=7\n") << "spin8" << 7;
        // A Min of 99 against the fresh Max of 80 is clamped to 80, not refused.
        QTest::newRow("min above max clamps") << QByteArray("VOL0.0=99\n") << "spin0" << 80;
        QTest::newRow("leading zero") << QByteArray("VOL1.0=05\n") << "spin3" << 5;
        QTest::newRow("start group") << QByteArray("VOL9=5\n") << "spin15" << 5;
        // When a key is repeated, its first value is the one used.
        QTest::newRow("duplicate key: first") << QByteArray("LOCK=1\nLOCK=0\n") << "lock" << 1;
    }
    void acceptedValues()
    {
        QFETCH(QByteArray, lines);
        QFETCH(QString, what);
        QFETCH(int, expected);
        const ProfileImport::Result r = run(lines);
        QCOMPARE(r.outcome, ProfileImport::Outcome::Imported);
        const ProfileState &s = *r.state;
        int actual = -100;
        // mid(7) skips "Music0.", so "Music0.3" reads cell 3 of preset 0.
        if (what.startsWith("Music"))
            actual = s.tables[0].cell(0, what.mid(7).toInt()).value;
        else if (what == "Eff13.7")
            actual = s.tables[2].cell(13, 7).value;
        else if (what == "input") {
            const auto on = std::find(s.inputSelect.begin(), s.inputSelect.end(), true);
            QCOMPARE(std::count(s.inputSelect.begin(), s.inputSelect.end(), true) <= 1, true);
            // Gives -1 when no button is on. The line before checks that at most one is on.
            actual = on == s.inputSelect.end() ? -1 : int(on - s.inputSelect.begin());
        }
        else if (what == "group")
            actual = s.groupMode;
        else if (what == "ex")
            actual = s.ex;
        else if (what == "saveMode")
            actual = s.saveMode;
        else if (what == "lock")
            actual = s.lock;
        else if (what.startsWith("spin"))
            actual = s.spins[what.mid(4).toInt()];
        QCOMPARE(actual, expected);
    }

    // A channel's Min is committed against the Max box as it reads before
    // the new Max; the Max commit then lowers the volume fader.
    void minIsTakenBeforeTheNewMax()
    {
        ProfileState current = freshState();
        current.spins[1] = 50;
        current.boxTexts[1] = "50";
        current.volumes = {70, 70, 70};
        current.boxTexts[7] = "40"; // typed into the effect Max box, not committed
        // Channel 0: Min 60 is taken against the Max box's 50 and becomes 50, then Max becomes 80.
        // Channel 1: Max 30 lowers volume 70 to 30. Channel 2: Min 60 is taken against the typed
        // "40" and becomes 40, then Max is 70 and the volume stays 70.
        const ProfileImport::Result r
            = run("VOL0.0=60\nVOL0.1=80\nVOL1.1=30\nVOL2.0=60\nVOL2.1=70\n", current);
        QCOMPARE(r.outcome, ProfileImport::Outcome::Imported);
        QCOMPARE(r.state->spins[0], 50);
        QCOMPARE(r.state->spins[1], 80);
        QCOMPARE(r.state->boxTexts[0], "50");
        QCOMPARE(r.state->boxTexts[1], "80");
        QCOMPARE(r.state->spins[4], 30);
        QCOMPARE(r.state->spins[6], 40);
        QCOMPARE(r.state->spins[7], 70);
        QCOMPARE(r.state->volumes, (std::array<int, 3>{70, 30, 70}));
    }

    // Saved and imported again, each model's layout: the same state, the
    // "no input" value included.
    void roundTrip_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<int>("input");
        QTest::newRow("large, input 2") << 0 << 2;
        QTest::newRow("large, no input") << 0 << -1;
        QTest::newRow("compact, input 2") << 1 << 2;
        QTest::newRow("compact, no input") << 1 << -1;
    }
    void roundTrip()
    {
        QFETCH(int, which);
        QFETCH(int, input);
        const console::ModelDescription &m = which == 0 ? model() : console_compact::compactModel();
        ProfileState saved = freshState(m);
        // The seed depends on the row, so each row gets different but reproducible cells.
        QRandomGenerator rng(1234 + input);
        for (auto &t : saved.tables)
            for (int p = t.firstPreset(); p <= t.lastPreset(); ++p)
                for (int j = 0; j < t.width(); ++j)
                    t.cell(p, j).value = quint8(rng.bounded(256));
        std::fill(saved.inputSelect.begin(), saved.inputSelect.end(), false);
        if (input >= 0)
            saved.inputSelect[input] = true;
        saved.ex = saved.mute = true;
        saved.fbx = saved.lock = false;
        // Only a model with them keeps SAVEMODE and the mode.
        saved.saveMode = false;
        saved.groupMode = m.groups.count > 0 ? 1 : 0;
        console::StartPanel panel(m.startPanel);
        // Each channel's Max is set before its Min, so no Min is set above the Max then in force.
        const std::pair<int, int> spins[] = {{1, 70}, {0, 10}, {2, 5}, {4, 0}, {3, 0},
                                             {5, 3}, {7, 80}, {6, 80}, {8, 7}};
        for (auto [i, v] : spins)
            QVERIFY(panel.setSpinValue(i, v));
        for (int g : m.startPanel.groupSpins)
            QVERIFY(panel.setSpinValue(g, 3));
        console::readStartPanel(panel, saved);
        QVERIFY(console::saveProfile(m.profile, saved, path("rt.Corvantide")));

        const ProfileImport::Result r = ProfileImport::dryRun(m, freshState(m), path("rt.Corvantide"));
        QCOMPARE(r.outcome, ProfileImport::Outcome::Imported);
        // The whole imported state must equal the saved one.
        QVERIFY(*r.state == saved);
    }

    // Any bytes end in one of the three outcomes; an imported state keeps
    // the panel's own rules. Each model's layout. The time limit only catches
    // a parse that runs away: a sanitizer build on a busy machine takes
    // over a second for the largest files (bench_profile_import measures speed).
    void fuzzedFiles_data()
    {
        QTest::addColumn<int>("which");
        QTest::newRow("large") << 0;
        QTest::newRow("compact") << 1;
    }
    void fuzzedFiles()
    {
        QFETCH(int, which);
        const console::ModelDescription &m
            = which == 0 ? model() : console_compact::compactModel();
        const QByteArray type = m.profile.modelName.toLatin1();
        // A fixed seed makes the 200 rounds the same on every run.
        QRandomGenerator rng(20261216 + which);
        QByteArray valid = "[Main]\r\n";
        // A valid profile writes every key of the model with the value 1, except Type, which gets
        // the model's name.
        for (const console::ProfileEntry &e : console::profileEntries(m.profile, freshState(m)))
            valid += e.key.toLatin1() + "=" + (e.key == "Type" ? type : "1") + "\r\n";
        const QByteArray junkValues[] = {"", "-", "+7", "65536", "300", "true", "x", "80",
                                         "0", "6", "\xff\xfe", "99999999999999999999"};
        for (int round = 0; round < 200; ++round) {
            QByteArray bytes;
            switch (round % 6) {
            case 0: // binary data
                bytes.resize(rng.bounded(1, 5000));
                for (char &b : bytes)
                    b = char(rng.bounded(256));
                break;
            case 1: { // a profile with values changed
                // Splitting on '\n' leaves '\r' on each line, so a changed line gets "\r" back.
                // Indices start at 1 to skip the [Main] line.
                QList<QByteArray> lines = valid.split('\n');
                for (int n = rng.bounded(1, 6); n > 0; --n) {
                    QByteArray &line = lines[rng.bounded(1, lines.size())];
                    const qsizetype eq = line.indexOf('=');
                    if (eq > 0)
                        line = line.left(eq + 1) + junkValues[rng.bounded(12)] + "\r";
                }
                bytes = lines.join('\n');
                break;
            }
            case 2: // duplicate sections and keys
                // mid(8, 400) skips the 8-byte "[Main]\r\n" and takes 400 bytes, which may cut a
                // line in half.
                bytes = valid + "[Main]\r\nType=" + type + "\r\nVOL0.0=7\r\n" + valid.mid(8, 400);
                break;
            case 3: // no line ends
                bytes = valid;
                // Line ends become either tabs or nothing, which joins the whole profile into one
                // line.
                bytes.replace("\r\n", rng.bounded(2) ? "\t" : "");
                break;
            case 4: // a very long line
                bytes = valid;
                bytes.insert(rng.bounded(bytes.size()), QByteArray(rng.bounded(1000, 200000), 'Z'));
                break;
            case 5: // near and over the size limit
                // The padding brings the total size to between 2 bytes below 1 MiB and 2 bytes
                // above it, since bounded(-2, 3) gives -2 to 2.
                bytes = valid + QByteArray(1024 * 1024 - valid.size() + rng.bounded(-2, 3), '\n');
                break;
            }
            putFile(path("fuzz"), bytes);
            QElapsedTimer timer;
            timer.start();
            const ProfileImport::Result r = ProfileImport::dryRun(m, freshState(m), path("fuzz"));
            QVERIFY2(timer.elapsed() < 10000, qPrintable(QString::number(round)));
            // The file always exists, so NoFile never occurs, and a state comes back exactly when
            // the outcome is Imported.
            QVERIFY(r.outcome != ProfileImport::Outcome::NoFile);
            QCOMPARE(r.state.has_value(), r.outcome == ProfileImport::Outcome::Imported);
            if (r.state) {
                const ProfileState &s = *r.state;
                const console::StartPanelDescription &panel = m.startPanel;
                // For each channel, spins 3c, 3c + 1 and 3c + 2 are its Min, Max and mode, checked
                // against the panel's limits.
                for (int c = 0; c < 3; ++c) {
                    QVERIFY(s.spins[3 * c] <= s.spins[3 * c + 1]);
                    QVERIFY(s.spins[3 * c + 1] <= panel.volumeMax);
                    QVERIFY(s.spins[3 * c + 2] <= panel.channels[c].modeMax);
                }
                // Every group spin must match the first group spin.
                for (int g : panel.groupSpins)
                    QCOMPARE(s.spins[g], s.spins[panel.groupSpins.front()]);
                QVERIFY(std::count(s.inputSelect.begin(), s.inputSelect.end(), true) <= 1);
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestProfileFiles)
#include "tst_profile_files.moc"
