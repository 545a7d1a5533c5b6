#include "console_compact/compact_pictures.h"
#include "support/isolation.h"

#include <QImage>
#include <QTest>

namespace pictures = console_compact::pictures;

class TestCompactPictures : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        testsupport::isolateUserSettings();
        console_compact::ensurePicturesRegistered();
        // A second call must be harmless.
        console_compact::ensurePicturesRegistered();
    }

    // Strip widths are the design's twips / 15; the background is wider than
    // the 923-pixel client area by design.
    void loadsAtItsSize_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QSize>("size");
        QTest::newRow("background") << QString(pictures::kBackground) << QSize(927, 563);
        QTest::newRow("Picture1") << QString(pictures::kPicture1) << QSize(641, 14);
        QTest::newRow("Picture2") << QString(pictures::kPicture2) << QSize(565, 14);
        QTest::newRow("Picture3") << QString(pictures::kPicture3) << QSize(649, 14);
        QTest::newRow("Picture5") << QString(pictures::kPicture5) << QSize(645, 14);
        QTest::newRow("icon16") << QString(pictures::kIcon16) << QSize(16, 16);
        QTest::newRow("icon32") << QString(pictures::kIcon32) << QSize(32, 32);
        QTest::newRow("icon48") << QString(pictures::kIcon48) << QSize(48, 48);
    }
    void loadsAtItsSize()
    {
        QFETCH(QString, path);
        QFETCH(QSize, size);
        const QImage img(path);
        QVERIFY2(!img.isNull(), qPrintable(path));
        QCOMPARE(img.size(), size);
    }
};

QTEST_MAIN(TestCompactPictures)
#include "tst_compact_pictures.moc"
