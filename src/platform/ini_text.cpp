/*
 * Keeps an ini file's raw bytes in text_ and describes each line as a span into them, so unchanged
 * lines are written back byte for byte. An edit never changes bytes in place: it appends the new
 * bytes to text_ and either repoints a line's span (a changed value) or records an added line
 * owned by a section (a new key or header). Lookups are binary searches over sectionOrder_
 * (section indexes by name) and keyOrder_ (keys by section, then name), both case-insensitive.
 * parse builds all of this once, setValue keeps it sorted, and toBytes writes the lines in file
 * order with added lines placed inside their sections.
 */
#include "platform/ini_text.h"

#include <algorithm>
#include <numeric>

namespace platform {

namespace {

bool isAscii(QByteArrayView v)
{
    return std::all_of(v.begin(), v.end(), [](char c) { return static_cast<uchar>(c) < 0x80; });
}

// Folds only A-Z; every other byte passes through unchanged.
uchar asciiLower(char c)
{
    const auto u = static_cast<uchar>(c);
    return (u >= 'A' && u <= 'Z') ? static_cast<uchar>(u + ('a' - 'A')) : u;
}

// Names compare without regard to letter case. Plain ASCII names, which are
// all that the consoles write, are compared in place; any other name goes
// through QString, which orders ASCII the same way, so the order is one.
int compareNames(QByteArrayView a, QByteArrayView b)
{
    // Example: "Settings" and "settings" fold to the same bytes and give 0; "Set" against
    // "Settings" matches on the shared prefix, so the shorter name sorts first and gives -1.
    if (isAscii(a) && isAscii(b)) {
        const qsizetype n = std::min(a.size(), b.size());
        for (qsizetype i = 0; i < n; ++i) {
            const uchar x = asciiLower(a[i]);
            const uchar y = asciiLower(b[i]);
            if (x != y)
                return x < y ? -1 : 1;
        }
        return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
    }
    // A byte at or above 0x80 on either side sends both names through UTF-8 decoding and QString's
    // case-insensitive compare.
    return QString::fromUtf8(a).compare(QString::fromUtf8(b), Qt::CaseInsensitive);
}

bool isSectionLine(QByteArrayView line)
{
    // Leading whitespace is allowed, so "  [x" opens a section too, even with an "=" later in the
    // line.
    return line.trimmed().startsWith('[');
}

// A "[name]" line gives the name between the brackets; a line without the
// closing bracket still opens a section, named by the rest of the line.
QByteArrayView nameOfSectionLine(QByteArrayView line)
{
    const QByteArrayView t = line.trimmed();
    // The search starts at 1 so the opening bracket is skipped; for "[ Main ] ;c" the close is at
    // 7 and the name trims to "Main".
    const qsizetype close = t.indexOf(']', 1);
    return (close < 0 ? t.sliced(1) : t.sliced(1, close - 1)).trimmed();
}

// Splits "key = value"; false for blank lines, comments and lines without "=".
bool splitKeyLine(QByteArrayView line, QByteArrayView *key, QByteArrayView *value)
{
    const QByteArrayView t = line.trimmed();
    // A trimmed line that starts with ";" is a comment, even if it holds an "=".
    if (t.isEmpty() || t.startsWith(';'))
        return false;
    const qsizetype eq = t.indexOf('=');
    if (eq < 0)
        return false;
    *key = t.first(eq).trimmed();
    *value = t.sliced(eq + 1).trimmed();
    return true;
}

const QByteArrayView kUtf8Bom("\xEF\xBB\xBF");

} // namespace

IniText IniText::parse(const QByteArray &bytes)
{
    IniText text;
    text.text_ = bytes;
    // The mark is remembered only by its size, so no line, and so no section or key name, begins
    // with it; toBytes copies it back first.
    if (QByteArrayView(bytes).startsWith(kUtf8Bom))
        text.bomSize_ = static_cast<quint32>(kUtf8Bom.size());
    qsizetype start = text.bomSize_;
    // Each line runs up to its "\n", minus one trailing "\r". Example: "a\r\nb" gives spans {0,1}
    // and {3,1}; a final "\n" adds no empty last line, because start then equals the size.
    while (start < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', start);
        if (end < 0)
            end = bytes.size();
        qsizetype size = end - start;
        if (size > 0 && bytes.at(end - 1) == '\r')
            --size;
        text.lines_.push_back({static_cast<quint32>(start), static_cast<quint32>(size)});
        start = end + 1;
    }

    const auto lineCount = static_cast<quint32>(text.lines_.size());
    // A section runs from its header to the next header, or to the last file line; lines before
    // the first header belong to no section. lastFilled follows each non-blank line, comments
    // included, so only blank lines lie between it and the section's end.
    for (quint32 i = 0; i < lineCount; ++i) {
        const QByteArrayView line = text.lineBytes(i);
        if (isSectionLine(line)) {
            if (!text.sections_.empty())
                text.sections_.back().end = i;
            text.sections_.push_back({i, lineCount, i});
        } else if (!text.sections_.empty() && !line.trimmed().isEmpty()) {
            text.sections_.back().lastFilled = i;
        }
    }

    text.sectionOrder_.resize(text.sections_.size());
    std::iota(text.sectionOrder_.begin(), text.sectionOrder_.end(), 0u);
    // A stable sort leaves sections of equal name in file order, so findSection's lower_bound
    // always lands on the earliest of them.
    std::stable_sort(text.sectionOrder_.begin(), text.sectionOrder_.end(),
                     [&text](quint32 a, quint32 b) {
                         return compareNames(text.sectionName(a), text.sectionName(b)) < 0;
                     });

    // Only the first section of each name is ever searched for keys.
    for (std::size_t k = 0; k < text.sectionOrder_.size(); ++k) {
        const quint32 s = text.sectionOrder_[k];
        // Equal names sit next to each other in sectionOrder_, so this skips every later
        // duplicate; keys in those sections are never indexed, found or changed.
        if (k > 0
            && compareNames(text.sectionName(text.sectionOrder_[k - 1]), text.sectionName(s)) == 0)
            continue;
        QByteArrayView key, value;
        // Blank lines, comments and lines without "=" fail splitKeyLine and are not indexed.
        for (quint32 i = text.sections_[s].header + 1; i < text.sections_[s].end; ++i) {
            if (splitKeyLine(text.lineBytes(i), &key, &value))
                text.keyOrder_.push_back({s, i});
        }
    }
    // Keys sort by section index, then by name; being stable, the earlier of two equal keys in one
    // section comes first and is the one findKey returns.
    std::stable_sort(text.keyOrder_.begin(), text.keyOrder_.end(),
                     [&text](const KeyRef &a, const KeyRef &b) {
                         if (a.section != b.section)
                             return a.section < b.section;
                         return compareNames(text.keyName(a.line), text.keyName(b.line)) < 0;
                     });
    return text;
}

QByteArray IniText::toBytes(QByteArrayView lineEnd) const
{
    // The added lines of each section, in the order they were added.
    std::vector<quint32> added(added_.size());
    std::iota(added.begin(), added.end(), 0u);
    // A stable sort by owning section keeps each section's added lines in the order they were
    // appended, with a new section's header ahead of its keys.
    std::stable_sort(added.begin(), added.end(), [this](quint32 a, quint32 b) {
        return added_[a].section < added_[b].section;
    });

    QByteArray out;
    out.reserve(text_.size() + static_cast<qsizetype>(lines_.size() + added_.size()) * lineEnd.size());
    // The mark, or nothing, is still at the front of text_, because every edit appends its bytes
    // at the end.
    out.append(text_.first(bomSize_));
    const auto put = [&](quint32 line) {
        out.append(lineBytes(line));
        out.append(lineEnd);
    };
    const auto fileLines = static_cast<quint32>(lines_.size());
    // Lines before the first header, or every line when there is no header, are copied unchanged.
    // Every line, the last included, is followed by lineEnd.
    const quint32 firstHeader = sections_.empty() ? fileLines : sections_.front().header;
    for (quint32 i = 0; i < firstHeader && i < fileLines; ++i)
        put(i);

    std::size_t next = 0;
    for (quint32 s = 0; s < sections_.size(); ++s) {
        const Section &section = sections_[s];
        // A section made by setValue has its header among the added lines, at an index of at least
        // fileLines, so only its added lines are written.
        const bool inFile = section.header < fileLines;
        if (inFile) {
            for (quint32 i = section.header; i <= section.lastFilled; ++i)
                put(i);
        }
        // next only moves forward: the added lines are grouped by ascending section, and the loop
        // visits sections in ascending order.
        for (; next < added.size() && added_[added[next]].section == s; ++next)
            put(fileLines + added[next]);
        if (inFile) {
            // The lines after lastFilled are all blank, so new keys land after a section's last
            // content and before its trailing blank lines.
            for (quint32 i = section.lastFilled + 1; i < section.end; ++i)
                put(i);
        }
    }
    return out;
}

std::optional<QString> IniText::value(const QString &section, const QString &key) const
{
    // Names are trimmed and matched without regard to case; the value comes back trimmed, as
    // splitKeyLine cuts it.
    const std::optional<quint32> s = findSection(section.trimmed().toUtf8());
    if (!s)
        return std::nullopt;
    const std::optional<quint32> line = findKey(*s, key.trimmed().toUtf8());
    if (!line)
        return std::nullopt;
    QByteArrayView name, value;
    // findKey returns only lines that were indexed as key lines, so this split finds the "=".
    splitKeyLine(lineBytes(*line), &name, &value);
    return QString::fromUtf8(value);
}

void IniText::setValue(const QString &section, const QString &key, const QString &value)
{
    const QByteArray sectionText = section.trimmed().toUtf8();
    const QByteArray keyText = key.trimmed().toUtf8();
    // Only the names are trimmed; the value is stored as given, and value() trims it when it is
    // read back.
    const QByteArray newValue = value.toUtf8();

    std::optional<quint32> s = findSection(sectionText);
    if (!s) {
        const auto id = static_cast<quint32>(sections_.size());
        // The new section's end is lines_.size(), so in toBytes it counts as not in the file and
        // only its added lines are written.
        const quint32 header = appendLine('[' + sectionText + ']', id);
        sections_.push_back({header, static_cast<quint32>(lines_.size()), header});
        // Last in place among sections of any name, so after every equal one.
        const auto at = std::upper_bound(sectionOrder_.begin(), sectionOrder_.end(), id,
                                         [this](quint32 a, quint32 b) {
                                             return compareNames(sectionName(a),
                                                                 sectionName(b)) < 0;
                                         });
        sectionOrder_.insert(at, id);
        s = id;
    } else if (const std::optional<quint32> line = findKey(*s, keyText)) {
        // The key keeps its spelling in the file; only its value changes.
        const QByteArray replaced = keyName(*line).toByteArray() + '=' + newValue;
        // The old bytes stay in text_ but nothing refers to them any more. Example: "Port = 3" set
        // to 5 becomes "Port=5", and toBytes writes it in the old line's place.
        const auto start = static_cast<quint32>(text_.size());
        text_.append(replaced);
        spanOf(*line) = {start, static_cast<quint32>(replaced.size())};
        return;
    }
    // A key new to its section becomes that section's last added line and is indexed at once, so a
    // second setValue for it changes it in place.
    indexKey(*s, appendLine(keyText + '=' + newValue, *s));
}

QByteArrayView IniText::lineBytes(quint32 line) const
{
    // Indexes at or past lines_.size() address added_, so file lines and added lines share one
    // numbering.
    const Span span = line < lines_.size() ? lines_[line] : added_[line - lines_.size()].span;
    return QByteArrayView(text_.constData() + span.start, span.size);
}

IniText::Span &IniText::spanOf(quint32 line)
{
    // Returned by reference so that setValue can repoint an existing line to its new bytes.
    return line < lines_.size() ? lines_[line] : added_[line - lines_.size()].span;
}

QByteArrayView IniText::sectionName(quint32 section) const
{
    return nameOfSectionLine(lineBytes(sections_[section].header));
}

QByteArrayView IniText::keyName(quint32 line) const
{
    QByteArrayView key, value;
    splitKeyLine(lineBytes(line), &key, &value);
    return key;
}

std::optional<quint32> IniText::findSection(QByteArrayView name) const
{
    // The binary search relies on sectionOrder_ staying sorted by compareNames, which parse and
    // setValue both keep.
    const auto at = std::lower_bound(sectionOrder_.begin(), sectionOrder_.end(), name,
                                     [this](quint32 s, QByteArrayView wanted) {
                                         return compareNames(sectionName(s), wanted) < 0;
                                     });
    if (at == sectionOrder_.end() || compareNames(sectionName(*at), name) != 0)
        return std::nullopt;
    return *at;
}

std::optional<quint32> IniText::findKey(quint32 section, QByteArrayView name) const
{
    // Compares a KeyRef with a (section, name) pair, so the search runs on the wanted name without
    // building a line for it.
    const auto before = [this](const KeyRef &k, std::pair<quint32, QByteArrayView> wanted) {
        if (k.section != wanted.first)
            return k.section < wanted.first;
        return compareNames(keyName(k.line), wanted.second) < 0;
    };
    const auto at = std::lower_bound(keyOrder_.begin(), keyOrder_.end(),
                                     std::make_pair(section, name), before);
    if (at == keyOrder_.end() || at->section != section || compareNames(keyName(at->line), name) != 0)
        return std::nullopt;
    return at->line;
}

quint32 IniText::appendLine(QByteArrayView bytes, quint32 section)
{
    const Span span{static_cast<quint32>(text_.size()), static_cast<quint32>(bytes.size())};
    text_.append(bytes);
    added_.push_back({span, section});
    // The returned index is lines_.size() plus the line's position in added_, past every file
    // line.
    return static_cast<quint32>(lines_.size() + added_.size() - 1);
}

void IniText::indexKey(quint32 section, quint32 line)
{
    // Keeps keyOrder_ sorted by section and then by name, as findKey's lower_bound requires.
    const auto at = std::upper_bound(keyOrder_.begin(), keyOrder_.end(), KeyRef{section, line},
                                     [this](const KeyRef &a, const KeyRef &b) {
                                         if (a.section != b.section)
                                             return a.section < b.section;
                                         return compareNames(keyName(a.line), keyName(b.line)) < 0;
                                     });
    keyOrder_.insert(at, KeyRef{section, line});
}

} // namespace platform
