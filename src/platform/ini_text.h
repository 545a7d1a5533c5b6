#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>
#include <vector>

namespace platform {

// The text of a private-profile (ini) file: "[section]" lines, each followed by its
// "key=value" lines; lines starting with ";" are comments. Lines are kept as
// the file's own bytes, so that setting a key changes that one line and
// leaves every other line exactly as it was. Section and key names match
// without regard to letter case; the first matching section and key win.
//
// The bytes are held once, with a small record per line and sorted indexes
// of the sections and of the keys that a lookup can reach, so that a whole
// profile is answered key by key without scanning it again, and a parsed
// file costs a few times its size at most.
class IniText
{
public:
    // Accepts CRLF and LF line ends; texts are UTF-8. A UTF-8 byte-order
    // mark, which some editors put at the start, is no part of the first
    // line: that line may be the first section's header.
    static IniText parse(const QByteArray &bytes);
    // Every line ends in lineEnd: CRLF, as the Windows profile functions
    // write it, unless the caller asks for another. A byte-order mark the
    // file began with is kept in front.
    QByteArray toBytes(QByteArrayView lineEnd = "\r\n") const;

    // The key's value with the blanks around it removed, or nothing when the
    // section or the key is missing.
    std::optional<QString> value(const QString &section, const QString &key) const;

    // Replaces the value of an existing key in place; otherwise appends the
    // key after the last non-blank line of its section, or the section with
    // the key at the end of the text.
    void setValue(const QString &section, const QString &key, const QString &value);

private:
    // One line: its bytes within text_, without the line end.
    struct Span
    {
        quint32 start = 0;
        quint32 size = 0;
    };
    // A line added by setValue, placed after the last filled line of its
    // section (or at the end, with a new section's header).
    struct Added
    {
        Span span;
        quint32 section;
    };
    struct Section
    {
        quint32 header;      // line id of the "[name]" line
        quint32 end;         // one past the section's last file line
        quint32 lastFilled;  // line id of the last non-blank file line (or header)
    };
    // A key line that a lookup can reach: one in the first section of its name.
    struct KeyRef
    {
        quint32 section;
        quint32 line;
    };

    QByteArrayView lineBytes(quint32 line) const;
    Span &spanOf(quint32 line);
    QByteArrayView sectionName(quint32 section) const;
    QByteArrayView keyName(quint32 line) const;
    std::optional<quint32> findSection(QByteArrayView name) const;
    std::optional<quint32> findKey(quint32 section, QByteArrayView name) const;
    quint32 appendLine(QByteArrayView bytes, quint32 section);
    void indexKey(quint32 section, quint32 line);

    QByteArray text_;                  // the file's bytes, then the bytes of changed lines
    quint32 bomSize_ = 0;              // a leading byte-order mark's bytes in text_
    std::vector<Span> lines_;          // the file's lines in order; ids below lines_.size()
    std::vector<Added> added_;         // ids from lines_.size() on
    std::vector<Section> sections_;    // in file order, then added sections
    std::vector<quint32> sectionOrder_;   // sections_ sorted by name, then place
    std::vector<KeyRef> keyOrder_;     // sorted by section, name, then place
};

} // namespace platform
