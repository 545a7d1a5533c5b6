// picture-maker: draws a console's pictures and writes them, with their Qt
// resource file, into a folder.
//
//   picture-maker large src/console_large/pictures [--mockup DIR]
//   picture-maker compact src/console_compact/pictures [--mockup DIR]
//
// --mockup also writes the background with the pictures and stand-ins for the
// controls placed where the window puts them, for checking by eye; keep those
// files out of the repository.

#include "compact_console_pictures.h"
#include "large_console_pictures.h"
#include "layout_check.h"
#include "mockup.h"
#include "qrc_writer.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QSaveFile>
#include <QTextStream>

#include <cstdio>
#include <functional>
#include <map>

using namespace picture_maker;

namespace {

bool writeText(const QString &path, const QString &text)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    const QByteArray bytes = text.toUtf8();
    return file.write(bytes) == bytes.size() && file.commit();
}

int usage()
{
    std::fprintf(stderr, "usage: picture-maker large|compact OUTPUT_FOLDER [--mockup FOLDER]\n");
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    // Fonts need a GUI application; no screen is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    const QStringList args = app.arguments().mid(1);
    if (args.size() != 2 && !(args.size() == 4 && args[2] == QLatin1String("--mockup")))
        return usage();
    const std::map<QString, std::function<PictureSet()>> sets{
        {QStringLiteral("large"), makeLargeConsolePictures},
        {QStringLiteral("compact"), makeCompactConsolePictures},
    };
    const auto found = sets.find(args[0]);
    if (found == sets.end())
        return usage();

    const PictureSet set = found->second();
    QStringList problems = set.problems + layoutProblems(set);
    for (const QString &p : problems)
        std::fprintf(stderr, "problem: %s\n", qPrintable(p));

    const QDir out(args[1]);
    if (!out.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(args[1]));
        return 1;
    }
    bool ok = true;
    for (const Picture &pic : set.pictures)
        if (!pic.image.save(out.filePath(pic.file), "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(out.filePath(pic.file)));
            ok = false;
        }
    if (!writeText(out.filePath(set.qrcName + QStringLiteral(".qrc")), qrcText(set, QStringLiteral("tools/picture_maker (picture-maker %1)").arg(args[0])))) {
        std::fprintf(stderr, "cannot write the resource file\n");
        ok = false;
    }

    if (args.size() == 4) {
        const QDir mock(args[3]);
        mock.mkpath(QStringLiteral("."));
        for (int layer = 0; layer < set.mockupLayers.size(); ++layer)
            for (bool outlines : {false, true}) {
                const QString name = QStringLiteral("%1-mockup-%2%3.png")
                                         .arg(args[0])
                                         .arg(layer)
                                         .arg(outlines ? QStringLiteral("-outlines") : QString());
                ok = composeMockup(set, layer, outlines).save(mock.filePath(name), "PNG") && ok;
            }
        ok = composeProofSheet(set, 3).save(mock.filePath(args[0] + QStringLiteral("-proof.png")), "PNG") && ok;
    }
    return ok && problems.isEmpty() ? 0 : 1;
}
