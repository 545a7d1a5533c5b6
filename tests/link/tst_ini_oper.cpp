/*
 * Tests IniOper's profile access: ReadIniValue and WriteIniValue on IniFileName, where an empty
 * section argument means IniSection. It also tests ParsedProfile, which reads the file once and
 * answers keys from that text, and IniBatch, which collects writes and touches the file only in
 * Commit. init gives every test a fresh temporary folder and installs a counting beeper through
 * ScopedServices, so each failed or refused write shows up as one beep. The tests check the output
 * byte for byte: CR LF line ends, key order, foreign lines kept as they were, case-insensitive
 * names, value cuts, size and file-type limits. They also check that failures leave both the file
 * and the folder listing unchanged.
 */
#include "link/ini_batch.h"
#include "link/ini_oper.h"
#include "link/parsed_profile.h"
#include "platform/beeper.h"
#include "platform/services.h"
#include "support/file_faults.h"
#include "support/profile_keys.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using testsupport::FifoUnblocker;
using testsupport::FileSizeLimit;
using testsupport::fileBytes;
using testsupport::putFile;

namespace {

// Counts beeps instead of sounding them; init resets the count before each test.
class CountingBeeper : public platform::Beeper
{
public:
    void beep() override { ++beeps; }
    int beeps = 0;
};

} // namespace

class TestIniOper : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir_;
    CountingBeeper beeper_;
    // Holds the installed services for one test; cleanup resets it before the folder goes.
    std::unique_ptr<platform::ScopedServices> services_;
    comm::IniOper ini_;

    QString path(const QString &name) const { return dir_->filePath(name); }

    // An empty section makes the call use IniSection, "Main".
    QString read(const QString &key, const QString &def = QStringLiteral("DEF"))
    {
        QString section;
        return ini_.ReadIniValue(key, section, def);
    }
    void write(const QString &key, const QString &value)
    {
        QString section;
        ini_.WriteIniValue(key, value, section);
    }
    // Builds a new ParsedProfile on each call, so it reads the file as it is now.
    QString parsedRead(const QString &key, const QString &def = QStringLiteral("DEF"))
    {
        QString section;
        return comm::ParsedProfile(ini_).ReadIniValue(key, section, def);
    }
    // Every key of a save, each value made from its key by valueOf.
    bool saveAll(const std::function<QString(const QString &)> &valueOf)
    {
        comm::IniBatch batch(ini_);
        for (const QString &key : testsupport::largeProfileKeys()) {
            QString section;
            batch.WriteIniValue(key, valueOf(key), section);
        }
        return batch.Commit();
    }
    QStringList entries() const
    {
        // Hidden and system entries are listed too, so a temporary file left behind by a failed
        // save would show.
        return QDir(dir_->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System);
    }

private slots:
    void init()
    {
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
        beeper_.beeps = 0;
        services_ = std::make_unique<platform::ScopedServices>(
            platform::Services{nullptr, nullptr, nullptr, nullptr, &beeper_});
        ini_.IniFileName = path(QStringLiteral("tuning.Corvantide"));
        ini_.IniSection = QStringLiteral("Main");
    }
    void cleanup()
    {
        services_.reset();
        // Let the temporary folder go even after a test made it read-only.
        QFile::setPermissions(dir_->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        dir_.reset();
    }

    void newFileListsKeysInWriteOrderWithCrlf()
    {
        write("Type", "Q-5");
        QString section;
        // The typed overloads write numbers in decimal and true as "1".
        ini_.WriteIniValue("Music0.0", quint8(200), section);
        ini_.WriteIniValue("VOL0.2", qint16(5), section);
        ini_.WriteIniValue("EX", true, section);
        QCOMPARE(fileBytes(ini_.IniFileName),
                 QByteArray("[Main]\r\nType=Q-5\r\nMusic0.0=200\r\nVOL0.2=5\r\nEX=1\r\n"));
        QCOMPARE(read("Type"), QString("Q-5"));
        QCOMPARE(read("Music0.0"), QString("200"));
        QCOMPARE(beeper_.beeps, 0);
    }

    // A profile as another program left it: CRLF line ends, other letter
    // case, a comment in another code page, blanks around "=", a blank line
    // before the next section.
    void rewritesForeignProfileOnlyWhereKeysChange()
    {
        putFile(ini_.IniFileName,
                "; caf\xe9 tuning\r\n"
                "[MAIN]\r\n"
                "TYPE=Q-5\r\n"
                "music0.0 = 7 \r\n"
                "\r\n"
                "[Other]\r\n"
                "Music0.0=99\r\n");
        // Section and key are matched regardless of case: "type" finds TYPE in [MAIN].
        QCOMPARE(read("type"), QString("Q-5"));
        // Blanks around the "=" and the value are trimmed on read: " 7 " reads as "7".
        QCOMPARE(read("Music0.0"), QString("7"));

        write("Music0.0", "9");
        write("Ex", "1");
        QString other = "extra";
        ini_.WriteIniValue("Key", "v", other);
        // Only the changed line is rewritten, keeping its key's case and dropping its blanks. A
        // new key is put after the last key of its section, before the blank line, and a new
        // section goes at the end of the file.
        QCOMPARE(fileBytes(ini_.IniFileName),
                 QByteArray("; caf\xe9 tuning\r\n"
                            "[MAIN]\r\n"
                            "TYPE=Q-5\r\n"
                            "music0.0=9\r\n"
                            "Ex=1\r\n"
                            "\r\n"
                            "[Other]\r\n"
                            "Music0.0=99\r\n"
                            "[extra]\r\n"
                            "Key=v\r\n"));
        QString otherSection = "OTHER";
        // Both the section name and the key match regardless of case.
        QCOMPARE(ini_.ReadIniValue("MUSIC0.0", otherSection, "DEF"), QString("99"));
        QCOMPARE(beeper_.beeps, 0);
    }

    void lfOnlyFileReadsAndIsRewrittenWithCrlf()
    {
        putFile(ini_.IniFileName, "[Main]\nType=Q-5\nMusic0.0=3\n");
        QCOMPARE(read("Music0.0"), QString("3"));
        write("Music0.0", "4");
        // Reading takes LF-only lines, but a rewrite writes every line with CR LF.
        QCOMPARE(fileBytes(ini_.IniFileName), QByteArray("[Main]\r\nType=Q-5\r\nMusic0.0=4\r\n"));
    }

    // The mark stays in front; the section it hid is found, not added again.
    void byteOrderMarkKeptOnRewrite()
    {
        putFile(ini_.IniFileName, "\xEF\xBB\xBF[Main]\r\nType=Q-5\r\nMusic0.0=3\r\n");
        write("Music0.0", "4");
        write("EX", "1");
        QCOMPARE(fileBytes(ini_.IniFileName),
                 QByteArray("\xEF\xBB\xBF[Main]\r\nType=Q-5\r\nMusic0.0=4\r\nEX=1\r\n"));
    }

    void reads_data()
    {
        // The "@" is replaced by the profile's own path in reads.
        QTest::addColumn<QByteArray>("content");   // "@" stands for the file's own path
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");

        const QByteArray long300(300, 'a');
        QTest::newRow("present") << QByteArray("[Main]\r\nType=Q-5\r\n") << "Type" << "Q-5";
        // An empty value comes back empty, not as the default.
        QTest::newRow("empty value is not missing")
            << QByteArray("[Main]\r\nMusic0.0=\r\n") << "Music0.0" << "";
        QTest::newRow("blanks only") << QByteArray("[Main]\r\nMusic0.0=   \r\n") << "Music0.0" << "";
        QTest::newRow("blanks trimmed")
            << QByteArray("[Main]\r\n  Music0.0 =  12  \r\n") << "Music0.0" << "12";
        QTest::newRow("missing key") << QByteArray("[Main]\r\nType=Q-5\r\n") << "Music0.0" << "DEF";
        QTest::newRow("missing section") << QByteArray("[Other]\r\nType=Q-5\r\n") << "Type" << "DEF";
        QTest::newRow("key outside any section") << QByteArray("Type=Q-5\r\n[Main]\r\n") << "Type" << "DEF";
        QTest::newRow("comment") << QByteArray("[Main]\r\n;Type=Q-5\r\n") << "Type" << "DEF";
        QTest::newRow("line without equals") << QByteArray("[Main]\r\nType\r\n") << "Type" << "DEF";
        QTest::newRow("first of two keys")
            << QByteArray("[Main]\r\nType=A\r\ntype=B\r\n") << "TYPE" << "A";
        // A value equal to the profile's own path, with or without blanks, is answered with the
        // default.
        QTest::newRow("value is the path") << QByteArray("[Main]\r\nType=@\r\n") << "Type" << "DEF";
        QTest::newRow("value is the path with blanks")
            << QByteArray("[Main]\r\nType= @ \r\n") << "Type" << "DEF";
        QTest::newRow("249-character cut")
            << QByteArray("[Main]\r\nName=" + long300 + "\r\n") << "Name" << QString(249, 'a');
        // 248 'x' + "   y" is 252 characters; the cut at 249 leaves 248 'x' and one blank, which
        // is trimmed away.
        QTest::newRow("cut then trimmed")
            << QByteArray("[Main]\r\nName=" + QByteArray(248, 'x') + "   y\r\n") << "Name"
            << QString(248, 'x');
        QTest::newRow("byte-order mark before the section")
            << QByteArray("\xEF\xBB\xBF[Main]\r\nType=Q-5\r\n") << "Type" << "Q-5";
        // A multi-byte value is decoded as UTF-8.
        QTest::newRow("utf-8") << QByteArray("[Main]\r\nName=\xe6\xb7\xb7\xe5\x93\x8d\r\n") << "name"
                               << QString::fromUtf8("\xe6\xb7\xb7\xe5\x93\x8d");
    }
    void reads()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, key);
        QFETCH(QString, expected);
        content.replace('@', ini_.IniFileName.toUtf8());
        putFile(ini_.IniFileName, content);
        QCOMPARE(read(key), expected);
        // ParsedProfile has to give the same answer as a direct read.
        QCOMPARE(parsedRead(key), expected);
    }

    void missingOrUnnamedFileReadsDefault()
    {
        QCOMPARE(read("Type", "NULL"), QString("NULL"));
        // An empty file name reads the default, like a missing file.
        ini_.IniFileName.clear();
        QCOMPARE(read("Type", "NULL"), QString("NULL"));
    }

    void emptySectionMeansIniSection()
    {
        QString section;
        ini_.WriteIniValue("Type", "Q-5", section);
        // The empty section argument is filled in with IniSection by both write and read; a named
        // section is left as it is.
        QCOMPARE(section, QString("Main"));
        section.clear();
        QCOMPARE(ini_.ReadIniValue("Type", section, "NULL"), QString("Q-5"));
        QCOMPARE(section, QString("Main"));
        QString named = "Other";
        QCOMPARE(ini_.ReadIniValue("Type", named, "NULL"), QString("NULL"));
        QCOMPARE(named, QString("Other"));
        QCOMPARE(fileBytes(ini_.IniFileName), QByteArray("[Main]\r\nType=Q-5\r\n"));
    }

    void longFileNameStillReadsDefaultForMissingKey()
    {
        QString folder = dir_->path();
        // Each pass adds 41 characters, until the folder path alone is 260 or longer.
        while (folder.size() < 260)
            folder += "/" + QString(40, 'd');
        QVERIFY(QDir().mkpath(folder));
        ini_.IniFileName = folder + "/tuning.Corvantide";
        QVERIFY(ini_.IniFileName.size() >= 250);
        write("Type", "Q-5");
        QCOMPARE(read("Type"), QString("Q-5"));
        // A missing key in a file at this long path still gives the default, without a beep.
        QCOMPARE(read("Music0.0", "0"), QString("0"));
        QCOMPARE(beeper_.beeps, 0);
    }

    void failedWriteOnlyBeepsAndLeavesAllAsItWas_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("missing folder") << "missing folder";
        QTest::newRow("read-only profile") << "read-only profile";
        QTest::newRow("folder not writable") << "folder not writable";
        QTest::newRow("path is a folder") << "path is a folder";
        QTest::newRow("no file name") << "no file name";
    }
    void failedWriteOnlyBeepsAndLeavesAllAsItWas()
    {
        QFETCH(QString, kind);
        const QByteArray before = "[Main]\r\nType=Q-5\r\n";
        if (kind == "missing folder") {
            ini_.IniFileName = path("absent/tuning.Corvantide");
        } else if (kind == "read-only profile") {
            // Refused for every user, root included, like a read-only file attribute.
            putFile(ini_.IniFileName, before);
            // Only read bits are set; the write check therefore fails for every user.
            QVERIFY(QFile::setPermissions(ini_.IniFileName, QFile::ReadOwner | QFile::ReadGroup));
        } else if (kind == "folder not writable") {
            putFile(ini_.IniFileName, before);
            QVERIFY(QFile::setPermissions(dir_->path(), QFile::ReadOwner | QFile::ExeOwner));
            QFile probe(path("probe"));
            // If the probe can be written, this user ignores folder permissions and the case
            // cannot be tested.
            if (probe.open(QIODevice::WriteOnly)) {
                probe.remove();
                QSKIP("this user may write into any folder (root)");
            }
        } else if (kind == "path is a folder") {
            QVERIFY(QDir(dir_->path()).mkdir("tuning.Corvantide"));
        } else {
            ini_.IniFileName.clear();
        }
        // Taken after the setup, so only changes made by the writes show.
        const QStringList entries = QDir(dir_->path()).entryList(QDir::AllEntries | QDir::Hidden);

        write("Music0.0", "9");
        write("Music0.1", "8");

        // One beep per failed write, two writes.
        QCOMPARE(beeper_.beeps, 2);
        QCOMPARE(QDir(dir_->path()).entryList(QDir::AllEntries | QDir::Hidden), entries);
        // A failed write does not create the missing folder.
        QVERIFY(!QFile::exists(path("absent")));
        // Only cases where a file exists are compared byte for byte.
        if (QFileInfo(ini_.IniFileName).isFile())
            QCOMPARE(fileBytes(ini_.IniFileName), before);
    }

    // Saving a profile writes one key per call, each call leaving a whole file.
    void manyKeysRewrittenInPlace()
    {
        // 12 x 12 = 144 keys, "Music0.0" to "Music11.11".
        QStringList keys;
        for (int p = 0; p < 12; ++p)
            for (int j = 0; j < 12; ++j)
                keys << QStringLiteral("Music%1.%2").arg(p).arg(j);
        for (const QString &key : keys)
            write(key, "1");
        const QByteArray first = fileBytes(ini_.IniFileName);
        // One CR LF per key plus the one after "[Main]": 145.
        QCOMPARE(first.count("\r\n"), keys.size() + 1);
        for (const QString &key : keys)
            write(key, "2");
        QByteArray expected = first;
        // Every key line changes in place, and the order stays the same.
        expected.replace("=1\r\n", "=2\r\n");
        QCOMPARE(fileBytes(ini_.IniFileName), expected);
        QCOMPARE(read("Music11.11"), QString("2"));
        QCOMPARE(beeper_.beeps, 0);
    }
    // Only a regular file of at most 1 MiB is read; anything else holds no
    // key, and no read waits or runs away.
    void readsOnlyRegularFilesOfSaneSize_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("holdsKey");
        QTest::newRow("regular file") << "regular" << true;
        QTest::newRow("link to a regular file") << "link" << true;
        QTest::newRow("exactly 1 MiB") << "1 MiB" << true;
        QTest::newRow("1 MiB and one byte") << "1 MiB + 1" << false;
        QTest::newRow("FIFO") << "fifo" << false;
        QTest::newRow("link to /dev/zero") << "zero" << false;
    }
    void readsOnlyRegularFilesOfSaneSize()
    {
        QFETCH(QString, kind);
        QFETCH(bool, holdsKey);
        const QByteArray profile = "[Main]\r\nType=Q-5\r\n";
        // A comment line pads the profile to the size the row names.
        const auto padded = [&](qint64 size) {
            // profile + ';' + (size - profile.size() - 3) 'x' + CR LF is exactly size bytes.
            return profile + ';' + QByteArray(size - profile.size() - 3, 'x') + "\r\n";
        };
        const QByteArray name = QFile::encodeName(ini_.IniFileName);
        if (kind == "regular") {
            putFile(ini_.IniFileName, profile);
        } else if (kind == "link") {
            putFile(path("real.Corvantide"), profile);
            QVERIFY(QFile::link(path("real.Corvantide"), ini_.IniFileName));
        } else if (kind == "1 MiB") {
            putFile(ini_.IniFileName, padded(1024 * 1024));
        } else if (kind == "1 MiB + 1") {
            putFile(ini_.IniFileName, padded(1024 * 1024 + 1));
        } else if (kind == "fifo") {
            QCOMPARE(::mkfifo(name.constData(), 0600), 0);
        } else {
            QVERIFY(QFile::link("/dev/zero", ini_.IniFileName));
        }

        // finish() returning true means a read blocked on the FIFO, as its failure message says.
        FifoUnblocker unblocker(ini_.IniFileName);
        const QString expected = holdsKey ? "Q-5" : "DEF";
        QCOMPARE(read("Type"), expected);
        QCOMPARE(parsedRead("Type"), expected);
        QVERIFY2(!unblocker.finish(), "a read waited on the FIFO");
    }

    // The import's way in: the file is read once, and every key is answered
    // from that text, by the same rules as ReadIniValue.
    void parsedProfileAnswersFromTheTextReadOnce()
    {
        QVERIFY(saveAll([](const QString &key) { return key + "v"; }));
        const comm::ParsedProfile profile(ini_);
        // The file changes after parsing; the parsed profile still answers from the text it read.
        putFile(ini_.IniFileName, "[Main]\r\nType=changed\r\n");

        for (const QString &key : testsupport::largeProfileKeys()) {
            QString section;
            QCOMPARE(profile.ReadIniValue(key, section, "DEF"), key + "v");
            QCOMPARE(section, QString("Main"));
        }
        QString section;
        // A key missing from the parsed text gives the default.
        QCOMPARE(profile.ReadIniValue("VOL9", section, "0"), QString("0"));
        QString other = "Other";
        QCOMPARE(profile.ReadIniValue("Type", other, "NULL"), QString("NULL"));
        // A direct read sees the new file, unlike the parsed profile.
        QCOMPARE(read("Type"), QString("changed"));

        ini_.IniFileName = path("absent.Corvantide");
        section.clear();
        // A missing file parses as empty: the default, and the empty section still filled in.
        QCOMPARE(comm::ParsedProfile(ini_).ReadIniValue("Type", section, "NULL"), QString("NULL"));
        QCOMPARE(section, QString("Main"));
    }

    // A save sets its keys by the rules of single writes, in order, on the
    // old text read once, and touches the file only when it commits.
    void saveWritesLikeKeyByKeyInOneStep()
    {
        // Ends with a blank line, so new keys of [Other] must go before it.
        const QByteArray foreign = "; caf\xe9 tuning\r\n"
                                   "[MAIN]\r\n"
                                   "TYPE=Q-5\r\n"
                                   "music0.0 = 7 \r\n"
                                   "\r\n"
                                   "[Other]\r\n"
                                   "Music0.0=99\r\n"
                                   "\r\n";
        struct Key { QString section, key, value; };
        // Later keys repeat earlier ones in other letter case ("EX" after "Ex", "Extra" after
        // "extra", "other" for "[Other]"); these update the existing line or section.
        const QList<Key> keys{{"", "Music0.0", "9"}, {"", "Ex", "1"},     {"extra", "Key", "v"},
                              {"", "Type", "Q-6"},   {"other", "New", "2"}, {"Extra", "Key2", "w"},
                              {"", "EX", "0"},       {"", "Music0.0", "10"}};
        // Type, music0.0 and Ex are changed in their places. New=2 is put before [Other]'s blank
        // line, and the new [extra] section gets both of its keys.
        const QByteArray expected = "; caf\xe9 tuning\r\n"
                                    "[MAIN]\r\n"
                                    "TYPE=Q-6\r\n"
                                    "music0.0=10\r\n"
                                    "Ex=0\r\n"
                                    "\r\n"
                                    "[Other]\r\n"
                                    "Music0.0=99\r\n"
                                    "New=2\r\n"
                                    "\r\n"
                                    "[extra]\r\n"
                                    "Key=v\r\n"
                                    "Key2=w\r\n";

        putFile(ini_.IniFileName, foreign);
        for (Key k : keys)
            ini_.WriteIniValue(k.key, k.value, k.section);
        // Written one key at a time; the batch below must produce the same bytes.
        QCOMPARE(fileBytes(ini_.IniFileName), expected);

        putFile(ini_.IniFileName, foreign);
        comm::IniBatch batch(ini_);
        for (Key k : keys)
            batch.WriteIniValue(k.key, k.value, k.section);
        // Nothing is written before Commit.
        QCOMPARE(fileBytes(ini_.IniFileName), foreign);
        QVERIFY(batch.Commit());
        QCOMPARE(fileBytes(ini_.IniFileName), expected);
        QCOMPARE(beeper_.beeps, 0);
    }

    void saveOfNewFileListsEveryKeyInWriteOrder()
    {
        const auto expectedWith = [](const QString &value) {
            QByteArray text = "[Main]\r\n";
            for (const QString &key : testsupport::largeProfileKeys())
                text += (key + "=" + value + "\r\n").toUtf8();
            return text;
        };
        QVERIFY(saveAll([](const QString &) { return QStringLiteral("1"); }));
        QCOMPARE(fileBytes(ini_.IniFileName), expectedWith("1"));
        QVERIFY(saveAll([](const QString &) { return QStringLiteral("20"); }));
        QCOMPARE(fileBytes(ini_.IniFileName), expectedWith("20"));
        QCOMPARE(beeper_.beeps, 0);
    }

    // A write that cannot complete beeps once and keeps the old file whole;
    // on a full disk too, where the buffered save used to cut the profile.
    void failedWriteBeepsOnceAndKeepsOldFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("profileSize");
        QTest::addColumn<bool>("wholeSave");
        QTest::newRow("disk full, one key") << "disk full" << 14508 << false;
        QTest::newRow("disk full, whole save") << "disk full" << 4586 << true;
        QTest::newRow("read-only profile, whole save") << "read-only" << 4586 << true;
    }
    void failedWriteBeepsOnceAndKeepsOldFile()
    {
        QFETCH(QString, kind);
        QFETCH(int, profileSize);
        QFETCH(bool, wholeSave);
        QByteArray before = "[Main]\r\nType=Q-5\r\n";
        // Lines of about 15 bytes are added until the text reaches profileSize.
        for (int i = 0; before.size() < profileSize; ++i)
            before += QStringLiteral("Music%1.%2=%3\r\n").arg(i / 12).arg(i % 12).arg(i % 250).toUtf8();
        // Cutting to profileSize - 2 and adding CR LF makes the text exactly profileSize bytes.
        before.truncate(profileSize - 2);
        before += "\r\n";
        putFile(ini_.IniFileName, before);
        const QStringList entriesBefore = entries();

        std::unique_ptr<FileSizeLimit> limit;
        if (kind == "disk full")
            limit = std::make_unique<FileSizeLimit>(4096);
        else
            QVERIFY(QFile::setPermissions(ini_.IniFileName, QFile::ReadOwner));
        if (wholeSave)
            QVERIFY(!saveAll([](const QString &) { return QStringLiteral("255"); }));
        else
            write("Music0.0", "9");
        limit.reset();

        // A failed whole save beeps once, not once per key.
        QCOMPARE(beeper_.beeps, 1);
        QCOMPARE(fileBytes(ini_.IniFileName), before);
        // No temporary or partial file is left in the folder.
        QCOMPARE(entries(), entriesBefore);
    }

    // Writes that would damage the file or inject lines are refused, by a
    // single write and by a save, with a beep each.
    void refusedWritesLeaveFileAsItWas_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::newRow("link loop") << "loop" << "" << "Music0.0" << "9";
        QTest::newRow("UTF-16 with byte-order mark") << "utf-16 bom" << "" << "Music0.0" << "9";
        QTest::newRow("UTF-16 without byte-order mark") << "utf-16" << "" << "Music0.0" << "9";
        QTest::newRow("profile over 1 MiB") << "large" << "" << "Music0.0" << "9";
        QTest::newRow("line feed in value") << "profile" << "" << "Music0.0" << "9\n[Evil]";
        QTest::newRow("CR LF in key") << "profile" << "" << "A\r\nB" << "9";
        QTest::newRow("line feed in section") << "profile" << "Main\nEvil=1" << "Music0.0" << "9";
        QTest::newRow("NUL in value") << "profile" << "" << "Music0.0" << QString("9") + QChar(0) + "x";
        QTest::newRow("= in key") << "profile" << "" << "A=B" << "9";
        QTest::newRow("[ in key") << "profile" << "" << "[Evil]" << "9";
        QTest::newRow("] in section") << "profile" << "Main]x" << "Music0.0" << "9";
        QTest::newRow("[ in section") << "profile" << "Ev[il" << "Music0.0" << "9";
    }
    void refusedWritesLeaveFileAsItWas()
    {
        QFETCH(QString, file);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, value);
        const QString text = "[Main]\r\nType=Q-5\r\nMusic0.0=7\r\n";
        QByteArray before = text.toUtf8();
        if (file == "utf-16 bom" || file == "utf-16") {
            // The text's UTF-16 code units are written as raw bytes, in the host's byte order.
            before = QByteArray(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
            if (file == "utf-16 bom")
                before.prepend("\xFF\xFE");
        } else if (file == "large") {
            // A comment of 1 MiB makes the file larger than the 1 MiB read limit.
            before += ';' + QByteArray(1024 * 1024, 'x') + "\r\n";
        }
        if (file == "loop") {
            // Two links point at each other, so neither leads to a file.
            QVERIFY(QFile::link(path("other.Corvantide"), ini_.IniFileName));
            QVERIFY(QFile::link(ini_.IniFileName, path("other.Corvantide")));
        } else {
            putFile(ini_.IniFileName, before);
        }
        const QStringList entriesBefore = entries();

        // A copy, since the call may fill in the section argument.
        QString single = section;
        ini_.WriteIniValue(key, value, single);
        QCOMPARE(beeper_.beeps, 1);

        comm::IniBatch batch(ini_);
        QString main;
        // A valid key first: one refused key must make the whole Commit fail.
        batch.WriteIniValue("Type", "Q-5", main);
        QString inBatch = section;
        batch.WriteIniValue(key, value, inBatch);
        QVERIFY(!batch.Commit());
        QCOMPARE(beeper_.beeps, 2);

        QCOMPARE(entries(), entriesBefore);
        if (file == "loop")
            QVERIFY(QFileInfo(ini_.IniFileName).isSymLink());
        else
            QCOMPARE(fileBytes(ini_.IniFileName), before);
    }
};

// No widgets are used, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestIniOper)
#include "tst_ini_oper.moc"
