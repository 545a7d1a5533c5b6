#include "platform/rounding.h"
#include "platform/serial_device_paths.h"
#include "platform/services.h"
#include "platform/settings_store.h"
#include "support/isolation.h"

#include <QTest>

class TestPlatformServices : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { testsupport::isolateUserSettings(); }

    void roundsHalfToEven_data()
    {
        QTest::addColumn<double>("in");
        QTest::addColumn<long long>("out");
        QTest::newRow("10.5") << 10.5 << 10LL;
        QTest::newRow("7.5") << 7.5 << 8LL;
        QTest::newRow("2.5") << 2.5 << 2LL;
        QTest::newRow("-0.5") << -0.5 << 0LL;
        QTest::newRow("-1.5") << -1.5 << -2LL;
        QTest::newRow("70.50001") << 70.50001 << 71LL;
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
        platform::settings().write("NOX-7400PE", "Ports", "COM3", "/dev/pts/42");
        QCOMPARE(platform::serialDevicePath(3), QString("/dev/pts/42"));
        QCOMPARE(platform::serialDevicePath(4), QString("/dev/ttyUSB3"));
        platform::settings().write("NOX-7400PE", "Ports", "COM3", "");
        QCOMPARE(platform::serialDevicePath(3), QString("/dev/ttyUSB2"));
    }

    void settingsRoundTripUnderPrivateFolder()
    {
        auto &store = platform::settings();
        QCOMPARE(store.read("NOX-7400PE", "Settings", "UserCommPort", "0"), QString("0"));
        QVERIFY(store.write("NOX-7400PE", "Settings", "UserCommPort", "7"));
        QCOMPARE(store.read("NOX-7400PE", "Settings", "UserCommPort", "0"), QString("7"));
        const QString file = qEnvironmentVariable("XDG_CONFIG_HOME") + "/NOX-7400PE.ini";
        QVERIFY2(QFile::exists(file), qPrintable(file));
    }
};

QTEST_GUILESS_MAIN(TestPlatformServices)
#include "tst_platform_services.moc"
