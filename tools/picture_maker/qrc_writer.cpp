#include "qrc_writer.h"

namespace picture_maker {

QString qrcText(const PictureSet &set, const QString &command)
{
    QString text = QStringLiteral("<!DOCTYPE RCC>\n"
                                  "<!-- Written by %1. Change the drawing there and run it again;\n"
                                  "     do not edit these pictures by hand. -->\n"
                                  "<RCC version=\"1.0\">\n  <qresource prefix=\"%2\">\n")
                       .arg(command, set.prefix);
    for (const Picture &pic : set.pictures)
        text += QStringLiteral("    <file>%1</file>\n").arg(pic.file);
    text += QStringLiteral("  </qresource>\n</RCC>\n");
    return text;
}

} // namespace picture_maker
