#include "link/ini_oper.h"
#include "platform/beeper.h"
#include "platform/services.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

class CountingBeeper : public platform::Beeper
{
public:
    void beep() override { ++beeps; }
    int beeps = 0;
};

QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void putFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

} // namespace

class TestIniOper : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir_;
    CountingBeeper beeper_;
    std::unique_ptr<platform::ScopedServices> services_;
    comm::IniOper ini_;

    QString path(const QString &name) const { return dir_->filePath(name); }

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
        QCOMPARE(read("type"), QString("Q-5"));
        QCOMPARE(read("Music0.0"), QString("7"));

        write("Music0.0", "9");
        write("Ex", "1");
        QString other = "extra";
        ini_.WriteIniValue("Key", "v", other);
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
        QCOMPARE(ini_.ReadIniValue("MUSIC0.0", otherSection, "DEF"), QString("99"));
        QCOMPARE(beeper_.beeps, 0);
    }

    void lfOnlyFileReadsAndIsRewrittenWithCrlf()
    {
        putFile(ini_.IniFileName, "[Main]\nType=Q-5\nMusic0.0=3\n");
        QCOMPARE(read("Music0.0"), QString("3"));
        write("Music0.0", "4");
        QCOMPARE(fileBytes(ini_.IniFileName), QByteArray("[Main]\r\nType=Q-5\r\nMusic0.0=4\r\n"));
    }

    void reads_data()
    {
        QTest::addColumn<QByteArray>("content");   // "@" stands for the file's own path
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");

        const QByteArray long300(300, 'a');
        QTest::newRow("present") << QByteArray("[Main]\r\nType=Q-5\r\n") << "Type" << "Q-5";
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
        QTest::newRow("value is the path") << QByteArray("[Main]\r\nType=@\r\n") << "Type" << "DEF";
        QTest::newRow("value is the path with blanks")
            << QByteArray("[Main]\r\nType= @ \r\n") << "Type" << "DEF";
        QTest::newRow("249-character cut")
            << QByteArray("[Main]\r\nName=" + long300 + "\r\n") << "Name" << QString(249, 'a');
        QTest::newRow("cut then trimmed")
            << QByteArray("[Main]\r\nName=" + QByteArray(248, 'x') + "   y\r\n") << "Name"
            << QString(248, 'x');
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
    }

    void missingOrUnnamedFileReadsDefault()
    {
        QCOMPARE(read("Type", "NULL"), QString("NULL"));
        ini_.IniFileName.clear();
        QCOMPARE(read("Type", "NULL"), QString("NULL"));
    }

    void emptySectionMeansIniSection()
    {
        QString section;
        ini_.WriteIniValue("Type", "Q-5", section);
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
        while (folder.size() < 260)
            folder += "/" + QString(40, 'd');
        QVERIFY(QDir().mkpath(folder));
        ini_.IniFileName = folder + "/tuning.Corvantide";
        QVERIFY(ini_.IniFileName.size() >= 250);
        write("Type", "Q-5");
        QCOMPARE(read("Type"), QString("Q-5"));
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
            QVERIFY(QFile::setPermissions(ini_.IniFileName, QFile::ReadOwner | QFile::ReadGroup));
        } else if (kind == "folder not writable") {
            putFile(ini_.IniFileName, before);
            QVERIFY(QFile::setPermissions(dir_->path(), QFile::ReadOwner | QFile::ExeOwner));
            QFile probe(path("probe"));
            if (probe.open(QIODevice::WriteOnly)) {
                probe.remove();
                QSKIP("this user may write into any folder (root)");
            }
        } else if (kind == "path is a folder") {
            QVERIFY(QDir(dir_->path()).mkdir("tuning.Corvantide"));
        } else {
            ini_.IniFileName.clear();
        }
        const QStringList entries = QDir(dir_->path()).entryList(QDir::AllEntries | QDir::Hidden);

        write("Music0.0", "9");
        write("Music0.1", "8");

        QCOMPARE(beeper_.beeps, 2);
        QCOMPARE(QDir(dir_->path()).entryList(QDir::AllEntries | QDir::Hidden), entries);
        QVERIFY(!QFile::exists(path("absent")));
        if (QFileInfo(ini_.IniFileName).isFile())
            QCOMPARE(fileBytes(ini_.IniFileName), before);
    }

    // Saving a profile writes one key per call, each call leaving a whole file.
    void manyKeysRewrittenInPlace()
    {
        QStringList keys;
        for (int p = 0; p < 12; ++p)
            for (int j = 0; j < 12; ++j)
                keys << QStringLiteral("Music%1.%2").arg(p).arg(j);
        for (const QString &key : keys)
            write(key, "1");
        const QByteArray first = fileBytes(ini_.IniFileName);
        QCOMPARE(first.count("\r\n"), keys.size() + 1);
        for (const QString &key : keys)
            write(key, "2");
        QByteArray expected = first;
        expected.replace("=1\r\n", "=2\r\n");
        QCOMPARE(fileBytes(ini_.IniFileName), expected);
        QCOMPARE(read("Music11.11"), QString("2"));
        QCOMPARE(beeper_.beeps, 0);
    }
};

QTEST_GUILESS_MAIN(TestIniOper)
#include "tst_ini_oper.moc"
