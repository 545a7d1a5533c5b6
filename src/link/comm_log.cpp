#include "link/comm_log.h"

namespace comm {

CommLog &CommLog::instance()
{
    static CommLog log;
    return log;
}

void CommLog::appendLine(const QString &line)
{
    // The connect sweep adds a line every 2 s for as long as the console runs.
    if (!open_ && text_.size() > MaxLength)
        text_.clear();
    text_ += QLatin1String("\r\n");
    text_ += line;
}

QString CommLog::hexByte(quint8 b)
{
    return QStringLiteral("%1").arg(b, 2, 16, QLatin1Char('0')).toUpper();
}

QString CommLog::hexBytes(const QByteArray &bytes)
{
    QString out;
    for (int i = 0; i < bytes.size(); ++i) {
        if (i)
            out += QLatin1Char(',');
        out += hexByte(static_cast<quint8>(bytes.at(i)));
    }
    return out;
}

} // namespace comm
