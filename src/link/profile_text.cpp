/*
 * Holds a profile as a list of raw byte lines; findSection gives a section's line range, findKey
 * searches inside it, setValue rewrites or inserts a single line, and toBytes joins all lines with
 * CRLF.
 */
#include "link/profile_text.h"

namespace comm {

namespace {

// A "[name]" line gives the name between the brackets; a line without the
// closing bracket still opens a section, named by the rest of the line.
bool sectionLine(const QByteArray &line, QByteArray *name)
{
    const QByteArray t = line.trimmed();
    if (!t.startsWith('['))
        return false;
    // The name ends at the first "]", so "[ Main ] ;x" names "Main" and the text after the bracket
    // is ignored.
    const qsizetype close = t.indexOf(']', 1);
    *name = (close < 0 ? t.mid(1) : t.mid(1, close - 1)).trimmed();
    return true;
}

bool keyLine(const QByteArray &line, QByteArray *key, QByteArray *value)
{
    const QByteArray t = line.trimmed();
    // Blank lines and ";" comments never count as keys, even when they hold "=".
    if (t.isEmpty() || t.startsWith(';'))
        return false;
    // The first "=" splits the line, so "a=b=c" gives key "a" and value "b=c".
    const qsizetype eq = t.indexOf('=');
    if (eq < 0)
        return false;
    *key = t.left(eq).trimmed();
    if (value)
        *value = t.mid(eq + 1).trimmed();
    return true;
}

bool sameName(const QByteArray &inFile, const QString &wanted)
{
    return QString::fromUtf8(inFile).compare(wanted.trimmed(), Qt::CaseInsensitive) == 0;
}

} // namespace

ProfileText ProfileText::parse(const QByteArray &bytes)
{
    ProfileText text;
    qsizetype start = 0;
    while (start < bytes.size()) {
        // A last line without "\n" is still kept, and a text ending in "\n" adds no empty line,
        // since start then equals the size.
        qsizetype end = bytes.indexOf('\n', start);
        if (end < 0)
            end = bytes.size();
        QByteArray line = bytes.mid(start, end - start);
        if (line.endsWith('\r'))
            line.chop(1);
        text.lines_.append(line);
        start = end + 1;
    }
    return text;
}

QByteArray ProfileText::toBytes() const
{
    QByteArray out;
    for (const QByteArray &line : lines_) {
        out += line;
        out += "\r\n";
    }
    return out;
}

ProfileText::Range ProfileText::findSection(const QString &section) const
{
    Range range;
    QByteArray name;
    for (int i = 0; i < lines_.size(); ++i) {
        if (!sectionLine(lines_.at(i), &name))
            continue;
        // The first header after the match ends the range; a later section with the same name is
        // never searched.
        if (range.header >= 0) {
            range.end = i;
            return range;
        }
        if (sameName(name, section))
            range.header = i;
    }
    // A matched section that runs to the end of the text, or no match at all, ends at the line
    // count.
    range.end = static_cast<int>(lines_.size());
    return range;
}

int ProfileText::findKey(const Range &range, const QString &key, QByteArray *valueBytes) const
{
    QByteArray name;
    for (int i = range.header + 1; i < range.end; ++i) {
        if (keyLine(lines_.at(i), &name, valueBytes) && sameName(name, key))
            return i;
    }
    return -1;
}

std::optional<QString> ProfileText::value(const QString &section, const QString &key) const
{
    const Range range = findSection(section);
    if (range.header < 0)
        return std::nullopt;
    QByteArray bytes;
    if (findKey(range, key, &bytes) < 0)
        return std::nullopt;
    return QString::fromUtf8(bytes);
}

void ProfileText::setValue(const QString &section, const QString &key, const QString &value)
{
    const QByteArray newValue = value.toUtf8();
    const Range range = findSection(section);
    // A missing section is appended at the end of the text with its key, with no blank line before
    // it.
    if (range.header < 0) {
        lines_.append('[' + section.trimmed().toUtf8() + ']');
        lines_.append(key.trimmed().toUtf8() + '=' + newValue);
        return;
    }
    const int at = findKey(range, key, nullptr);
    if (at >= 0) {
        // The key keeps its spelling in the file; only its value changes.
        QByteArray name;
        keyLine(lines_.at(at), &name, nullptr);
        // The rewritten line loses the blanks around the name and "=", so "  Vol = 3" set to 7
        // becomes "Vol=7".
        lines_[at] = name + '=' + newValue;
        return;
    }
    // After the section's last non-blank line, so that blank lines that
    // separate it from the next section stay where they are.
    int last = range.header;
    for (int i = range.header + 1; i < range.end; ++i) {
        if (!lines_.at(i).trimmed().isEmpty())
            last = i;
    }
    // When the section holds only blank lines, last stays at the header and the key goes directly
    // under it.
    lines_.insert(last + 1, key.trimmed().toUtf8() + '=' + newValue);
}

} // namespace comm
