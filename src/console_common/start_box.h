#pragma once

#include <QLineEdit>

#include <functional>

namespace console {

// A text box of the start settings panel: centred text on the panel's back
// colour, red or black text, and the same look while its window is disabled.
// Each key that produces a character goes to keyFilter first, which keeps it
// (true) or discards it; keys without a character (Delete, the arrows) keep
// their usual editing effect. The user may type at most maxLength
// characters, while the program may put any text in (a longer text is kept
// whole, so a wrong number fails its commit instead of being cut).
class StartBox : public QLineEdit
{
    Q_OBJECT
public:
    explicit StartBox(QWidget *parent = nullptr);

    void setBackColour(const QColor &colour);
    bool isRed() const { return red_; }
    void setRed(bool red);
    // The user may type digits only, at most this many; 0 for no limit.
    void setTypingLimit(int characters);

    // Its font at the largest size, at most the present one, in which every
    // one of texts shows whole between the frame's sides.
    QFont fontFitting(const QStringList &texts) const;

    // The character code of a key press, or -1 when it produces none.
    static int characterCode(const QKeyEvent &event);

    std::function<bool(int charCode)> keyFilter;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void applyColours();
    int textRoom() const;

    QColor back_;
    bool red_ = false;
};

} // namespace console
