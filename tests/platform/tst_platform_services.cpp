/*
 * Tests the platform layer: half-to-even rounding that saturates at the ends of long long, the
 * default and configured serial device path for each COM number, and the settings store's INI
 * file. initTestCase points the user settings at an isolated folder. Several tests write the file
 * directly with putFile, go through platform::settings(), then compare the raw bytes. The fault
 * tests lower the file size limit or swap the file for a FIFO, and check that a failed write keeps
 * the old file and that no access blocks.
 */
#include "platform/rounding.h"
#include "platform/serial_device_paths.h"
#include "platform/services.h"
#include "platform/settings_store.h"
#include "support/file_faults.h"
#include "support/isolation.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>

#include <atomic>
#include <csignal>
#include <fcntl.h>
#include <limits>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using testsupport::FifoUnblocker;
using testsupport::FileSizeLimit;
using testsupport::fileBytes;
using testsupport::putFile;

namespace {

// The file the store reads and writes inside the isolated XDG_CONFIG_HOME;
// settingsRoundTripUnderPrivateFolder checks that a write creates it there.
QString settingsFile()
{
    return qEnvironmentVariable("XDG_CONFIG_HOME") + "/NOX-7400PE.ini";
}

} // namespace

class TestPlatformServices : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { testsupport::isolateUserSettings(); }

    void roundsHalfToEven_data()
    {
        QTest::addColumn<double>("in");
        QTest::addColumn<long long>("out");
        // 10.5 and 2.5 lie exactly halfway and go to the even neighbour (10, 2), while 7.5 goes up
        // to 8; 70.50001 is just above the half and rounds up to 71.
        QTest::newRow("10.5") << 10.5 << 10LL;
        QTest::newRow("7.5") << 7.5 << 8LL;
        QTest::newRow("2.5") << 2.5 << 2LL;
        QTest::newRow("-0.5") << -0.5 << 0LL;
        QTest::newRow("-1.5") << -1.5 << -2LL;
        QTest::newRow("70.50001") << 70.50001 << 71LL;
        // Beyond long long: the nearest end, never an undefined conversion.
        constexpr long long most = std::numeric_limits<long long>::max();
        constexpr long long least = std::numeric_limits<long long>::min();
        QTest::newRow("1e20") << 1e20 << most;
        // 2^63 is one past the largest long long, so it saturates; the next row is the largest
        // double below 2^63, which is an exact integer and comes back unchanged.
        QTest::newRow("2^63") << 9223372036854775808.0 << most;
        QTest::newRow("largest below 2^63") << 9223372036854774784.0 << 9223372036854774784LL;
        // -2^63 is exactly the smallest long long, so it fits without clamping.
        QTest::newRow("-2^63 fits") << -9223372036854775808.0 << least;
        QTest::newRow("-1e20") << -1e20 << least;
        QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << most;
        QTest::newRow("-infinity") << -std::numeric_limits<double>::infinity() << least;
        // NaN has no nearest integer and maps to 0.
        QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << 0LL;
    }
    void roundsHalfToEven()
    {
        QFETCH(double, in);
        QFETCH(long long, out);
        QCOMPARE(platform::roundHalfEven(in), out);
    }

    void defaultDevicePaths_data()
    {
        QTest::addColumn<int>("port");
        QTest::addColumn<QString>("path");
        // The rows trace the default mapping: COM1..8 to ttyUSB0..7, COM9..12 to ttyACM0..3 and
        // COM13..15 to ttyS0..2 (COM12 is 12 - 9 = 3, so ttyACM3), and numbers outside 1..15 get
        // an empty path.
        QTest::newRow("COM1") << 1 << "/dev/ttyUSB0";
        QTest::newRow("COM8") << 8 << "/dev/ttyUSB7";
        QTest::newRow("COM9") << 9 << "/dev/ttyACM0";
        QTest::newRow("COM12") << 12 << "/dev/ttyACM3";
        QTest::newRow("COM13") << 13 << "/dev/ttyS0";
        QTest::newRow("COM15") << 15 << "/dev/ttyS2";
        QTest::newRow("COM0") << 0 << "";
        QTest::newRow("COM16") << 16 << "";
    }
    void defaultDevicePaths()
    {
        QFETCH(int, port);
        QFETCH(QString, path);
        QCOMPARE(platform::serialDevicePath(port), path);
    }

    void configuredDevicePathWins()
    {
        // A non-empty Ports entry overrides the default for that port alone; COM4 keeps its
        // default.
        platform::settings().write("NOX-7400PE", "Ports", "COM3", "/dev/pts/42");
        QCOMPARE(platform::serialDevicePath(3), QString("/dev/pts/42"));
        QCOMPARE(platform::serialDevicePath(4), QString("/dev/ttyUSB3"));
        // Writing an empty value brings back the default rather than an empty path.
        platform::settings().write("NOX-7400PE", "Ports", "COM3", "");
        QCOMPARE(platform::serialDevicePath(3), QString("/dev/ttyUSB2"));
    }

    void settingsRoundTripUnderPrivateFolder()
    {
        auto &store = platform::settings();
        // The caller's default "0" comes back while the key has never been written.
        QCOMPARE(store.read("NOX-7400PE", "Settings", "UserCommPort", "0"), QString("0"));
        QVERIFY(store.write("NOX-7400PE", "Settings", "UserCommPort", "7"));
        QCOMPARE(store.read("NOX-7400PE", "Settings", "UserCommPort", "0"), QString("7"));
        const QString file = qEnvironmentVariable("XDG_CONFIG_HOME") + "/NOX-7400PE.ini";
        QVERIFY2(QFile::exists(file), qPrintable(file));
    }

    // A file as earlier versions and the README have it reads the same, and
    // a write changes only its one line.
    void settingsFileKeepsItsLayout()
    {
        // The blank line between sections must survive: the new COM4 key goes at the end of the
        // Ports section, before that blank line, and not at the end of the file.
        putFile(settingsFile(), "[Ports]\nCOM3=/dev/ttyUSB0\n\n[Settings]\nUserCommPort=7\n");
        auto &store = platform::settings();
        QCOMPARE(store.read("NOX-7400PE", "Settings", "UserCommPort", "0"), QString("7"));
        QCOMPARE(platform::serialDevicePath(3), QString("/dev/ttyUSB0"));
        QVERIFY(store.write("NOX-7400PE", "Settings", "UserCommPort", "12"));
        QVERIFY(store.write("NOX-7400PE", "Ports", "COM4", "/dev/pts/3"));
        QCOMPARE(fileBytes(settingsFile()),
                 QByteArray("[Ports]\nCOM3=/dev/ttyUSB0\nCOM4=/dev/pts/3\n\n[Settings]\nUserCommPort=12\n"));
    }

    // An editor that writes a byte-order mark leaves the first section
    // readable, and a write finds it instead of adding a second one.
    void settingsFileWithByteOrderMark()
    {
        // The byte-order mark comes before the first section header; the expected bytes keep it
        // and change the value in place.
        putFile(settingsFile(), "\xEF\xBB\xBF[Settings]\nUserCommPort=7\n\n[Ports]\nCOM3=/dev/ttyUSB0\n");
        auto &store = platform::settings();
        QCOMPARE(store.read("NOX-7400PE", "Settings", "UserCommPort", "0"), QString("7"));
        QVERIFY(store.write("NOX-7400PE", "Settings", "UserCommPort", "12"));
        QCOMPARE(fileBytes(settingsFile()),
                 QByteArray("\xEF\xBB\xBF[Settings]\nUserCommPort=12\n\n[Ports]\nCOM3=/dev/ttyUSB0\n"));
    }

    // On a nearly full disk the write fails, says so, and keeps the old file.
    void failedSettingsWriteKeepsOldFile()
    {
        // Fifteen long port lines make a file of several hundred bytes, so a cap at half its size
        // still leaves room for small files.
        QByteArray before = "[Ports]\n";
        for (int n = 1; n <= 15; ++n)
            before += QStringLiteral("COM%1=/dev/serial/by-path/port%1\n").arg(n).toUtf8();
        before += "\n[Settings]\nUserCommPort=7\n";
        putFile(settingsFile(), before);
        bool written = true;
        {
            // Room for small files (a lock file, say), not for the settings.
            FileSizeLimit limit(static_cast<rlim_t>(before.size() / 2));
            // While the limit is lowered, writing the whole file goes past the cap and fails.
            // FileSizeLimit ignores SIGXFSZ, so the process survives. The block's end restores the
            // limit before the checks.
            written = platform::settings().write("NOX-7400PE", "Settings", "UserCommPort", "3");
        }
        QVERIFY(!written);
        QCOMPARE(fileBytes(settingsFile()), before);
        // Only the settings file is left in the folder, hidden files included, so the failed write
        // left no temporary or extra file behind.
        QCOMPARE(QDir(qEnvironmentVariable("XDG_CONFIG_HOME")).entryList(QDir::Files | QDir::Hidden),
                 QStringList{"NOX-7400PE.ini"});
    }

    // A settings file that is a FIFO holds no setting and is not replaced;
    // nothing waits on it.
    void fifoSettingsFileReadsFallback()
    {
        QFile::remove(settingsFile());
        // Opening a FIFO for reading blocks until a writer appears; FifoUnblocker provides such a
        // writer, but only after a delay.
        QCOMPARE(::mkfifo(QFile::encodeName(settingsFile()).constData(), 0600), 0);
        FifoUnblocker unblocker(settingsFile());
        QCOMPARE(platform::settings().read("NOX-7400PE", "Settings", "UserCommPort", "0"), QString("0"));
        // Unreadable as a settings file, the FIFO leaves COM3 at its default, ttyUSB2.
        QCOMPARE(platform::serialDevicePath(3), QString("/dev/ttyUSB2"));
        QVERIFY(!platform::settings().write("NOX-7400PE", "Settings", "UserCommPort", "3"));
        // finish() returns true only if the helper thread found a reader waiting on the FIFO and
        // released it.
        QVERIFY2(!unblocker.finish(), "a settings access waited on the FIFO");
        struct stat st {};
        QCOMPARE(::stat(QFile::encodeName(settingsFile()).constData(), &st), 0);
        // The FIFO is still there, so the refused write did not replace it with a regular file.
        QVERIFY(S_ISFIFO(st.st_mode));
        QFile::remove(settingsFile());
    }
};

// No widgets are involved, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestPlatformServices)
#include "tst_platform_services.moc"
