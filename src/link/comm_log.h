#pragma once

#include <QByteArray>
#include <QString>

namespace comm {

// The running text of the program's serial traffic, shown by the log
// window. Every appended line is preceded by a carriage return and a line
// feed; traffic lines are written only while the log window is open.
class CommLog
{
public:
    static CommLog &instance();

    // Longest log kept, in characters; the log window empties a longer one.
    static constexpr int MaxLength = 60000;

    const QString &text() const { return text_; }
    int length() const { return static_cast<int>(text_.size()); }

    // A console's load replaces the whole log by its first line.
    void replace(const QString &text) { text_ = text; }
    // Appends "\r\n" and the line. While the log window is closed nothing
    // trims the log, so a log already past MaxLength is emptied first, as
    // the window's refresh would empty it.
    void appendLine(const QString &line);
    void clear() { text_.clear(); }

    // True exactly while the log window is loaded.
    bool isOpen() const { return open_; }
    void setOpen(bool open) { open_ = open; }

    // A byte as two upper-case hexadecimal digits ("05", "CD").
    static QString hexByte(quint8 b);
    // Bytes as hexadecimal pairs joined by "," ("CD,02,00,00,05,14").
    static QString hexBytes(const QByteArray &bytes);

private:
    QString text_;
    bool open_ = false;
};

} // namespace comm
