#include "console_compact/compact_pictures.h"
#include "support/isolation.h"

#include <QImage>
#include <QMap>
#include <QTest>

class TestCompactPictures : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { testsupport::isolateUserSettings(); }

    // Strip widths are the design's twips / 15; the background is wider than
    // the 923-pixel client area by design. Every picture the window shows is
    // here, and a second registration is harmless.
    void loadsAtItsSize()
    {
        const QMap<QString, QSize> sizes{
            {QStringLiteral("background"), QSize(927, 563)}, {QStringLiteral("Picture1"), QSize(641, 14)},
            {QStringLiteral("Picture2"), QSize(565, 14)},    {QStringLiteral("Picture3"), QSize(649, 14)},
            {QStringLiteral("Picture5"), QSize(645, 14)},    {QStringLiteral("icon16"), QSize(16, 16)},
            {QStringLiteral("icon32"), QSize(32, 32)},       {QStringLiteral("icon48"), QSize(48, 48)}};
        console_compact::lookPictures();
        const auto all = console_compact::lookPictures().all();
        QCOMPARE(int(all.size()), int(sizes.size()));
        for (const auto &[name, path] : all) {
            QVERIFY2(sizes.contains(name), qPrintable(name));
            const QImage img(path);
            QVERIFY2(!img.isNull(), qPrintable(path));
            QCOMPARE(img.size(), sizes.value(name));
        }
    }
};

QTEST_MAIN(TestCompactPictures)
#include "tst_compact_pictures.moc"
