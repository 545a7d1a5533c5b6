#include "console_large/large_pictures.h"
#include "support/isolation.h"

#include <QImage>
#include <QMap>
#include <QTest>

namespace pictures = console_large::pictures;

namespace {

// A pointer at pixel p reports 15 p twips; the zones' bounds are inclusive.
int firstPixel(int loTwips)
{
    return (loTwips + 14) / 15;
}
int lastPixel(int hiTwips)
{
    return hiTwips / 15;
}

// The group buttons' zones on the strip, x 400..870 and y top..top + 440 twips.
QRect groupButtonZone(int group)
{
    static const int tops[6] = {100, 1335, 2610, 3900, 5160, 6430};
    return QRect(QPoint(firstPixel(400), firstPixel(tops[group])),
                 QPoint(lastPixel(870), lastPixel(tops[group] + 440)));
}

} // namespace

class TestLargePictures : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { testsupport::isolateUserSettings(); }

    // Every picture the window shows, and the six group strips, at its size;
    // a second registration is harmless.
    void loadsAtItsSize()
    {
        const QMap<QString, QSize> sizes{
            {QStringLiteral("background"), QSize(1010, 694)}, {QStringLiteral("Picture1"), QSize(645, 14)},
            {QStringLiteral("Picture2"), QSize(467, 14)},     {QStringLiteral("Picture3"), QSize(653, 14)},
            {QStringLiteral("Picture4"), QSize(657, 14)},     {QStringLiteral("Picture5"), QSize(653, 14)},
            {QStringLiteral("Picture8"), QSize(109, 484)},    {QStringLiteral("Picture7"), QSize(60, 473)},
            {QStringLiteral("icon16"), QSize(16, 16)},        {QStringLiteral("icon32"), QSize(32, 32)},
            {QStringLiteral("icon48"), QSize(48, 48)}};
        pictures::lookPictures();
        auto all = pictures::lookPictures().all();
        QCOMPARE(int(all.size()), int(sizes.size()));
        for (int g = 0; g < 6; ++g)
            all.emplace_back(QStringLiteral("Picture7"), pictures::groupStrip(g));
        for (const auto &[name, path] : all) {
            QVERIFY2(sizes.contains(name), qPrintable(name));
            const QImage img(path);
            QVERIFY2(!img.isNull(), qPrintable(path));
            QCOMPARE(img.size(), sizes.value(name));
        }
    }

    // The group strips are 32-bit pictures with an alpha channel, named B1 to
    // B6 for groups 0 to 5, and nothing else names a strip.
    void groupStripsAreArgbAndNamedByGroup()
    {
        for (int g = 0; g < 6; ++g) {
            const QString path = pictures::groupStrip(g);
            QCOMPARE(path, QStringLiteral(":/large/B%1.png").arg(g + 1));
            const QImage img(path);
            QCOMPARE(img.depth(), 32);
            QVERIFY2(img.hasAlphaChannel(), qPrintable(path));
        }
        QVERIFY(pictures::groupStrip(-1).isEmpty());
        QVERIFY(pictures::groupStrip(6).isEmpty());
    }

    // Any two strips differ only inside the hot zones of their two lit
    // buttons, and inside both: strip "B" g+1 lights button g, in its zone.
    void eachStripLightsItsOwnButtonInItsZone()
    {
        QImage strips[6];
        for (int g = 0; g < 6; ++g)
            strips[g] = QImage(pictures::groupStrip(g)).convertToFormat(QImage::Format_ARGB32);
        for (int g = 0; g < 6; ++g)
            for (int h = g + 1; h < 6; ++h) {
                const QRect zoneG = groupButtonZone(g);
                const QRect zoneH = groupButtonZone(h);
                bool differsInG = false;
                bool differsInH = false;
                for (int y = 0; y < strips[g].height(); ++y)
                    for (int x = 0; x < strips[g].width(); ++x) {
                        if (strips[g].pixel(x, y) == strips[h].pixel(x, y))
                            continue;
                        if (zoneG.contains(x, y))
                            differsInG = true;
                        else if (zoneH.contains(x, y))
                            differsInH = true;
                        else
                            QFAIL(qPrintable(QStringLiteral("B%1 and B%2 differ at %3,%4, outside their buttons")
                                                 .arg(g + 1)
                                                 .arg(h + 1)
                                                 .arg(x)
                                                 .arg(y)));
                    }
                QVERIFY2(differsInG && differsInH,
                         qPrintable(QStringLiteral("B%1 and B%2 light the same button").arg(g + 1).arg(h + 1)));
            }
    }
};

QTEST_MAIN(TestLargePictures)
#include "tst_large_pictures.moc"
