#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace comm {

// The text of a private-profile file: "[section]" lines, each followed by its
// "key=value" lines; lines starting with ";" are comments. Lines are kept as
// the file's own bytes, so that setting a key changes that one line and
// leaves every other line exactly as it was. Section and key names match
// without regard to letter case; the first matching section and key win.
class ProfileText
{
public:
    // Accepts CRLF and LF line ends; texts are UTF-8.
    static ProfileText parse(const QByteArray &bytes);
    // Every line ends in CRLF, as the Windows profile functions write it.
    QByteArray toBytes() const;

    // The key's value with the blanks around it removed, or nothing when the
    // section or the key is missing.
    std::optional<QString> value(const QString &section, const QString &key) const;

    // Replaces the value of an existing key in place; otherwise appends the
    // key at the end of its section, or the section with the key at the end
    // of the text.
    void setValue(const QString &section, const QString &key, const QString &value);

private:
    struct Range
    {
        int header = -1;   // index of the "[section]" line, -1 when missing
        int end = 0;       // one past the section's last line
    };
    Range findSection(const QString &section) const;
    int findKey(const Range &range, const QString &key, QByteArray *valueBytes) const;

    QList<QByteArray> lines_;
};

} // namespace comm
