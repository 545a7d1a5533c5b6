// A value write repaints a shown control when its look changes, and only then.
#include "controls/c_scroll_bar.h"
#include "controls/flag_bar.h"
#include "controls/option_button.h"
#include "controls/option_button_ex.h"
#include "controls/progress_bar.h"
#include "support/isolation.h"

#include <QTest>

#include <functional>
#include <memory>

namespace {

// Counts paint events reaching the control it is installed on; returning false lets each paint go
// through, so the control still draws while being counted.
struct PaintCount : QObject
{
    int paints = 0;
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

using Write = std::function<void(QWidget &, int)>;

// Makes a Write that casts the widget to C and calls setValue with the int converted to V, so for
// bool controls 0 writes false and 1 writes true.
template <typename C, typename V>
Write writer()
{
    return [](QWidget &w, int v) { static_cast<C &>(w).setValue(static_cast<V>(v)); };
}

} // namespace

Q_DECLARE_METATYPE(Write)

class TestControlRepaints : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { testsupport::isolateUserSettings(); }

    void repaintOnlyOnChange_data()
    {
        // Each row gives a factory for the control, its writer and two values that differ in look;
        // for the progress bar that is 40 against 41.
        QTest::addColumn<std::function<QWidget *()>>("make");
        QTest::addColumn<Write>("write");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::newRow("fader") << std::function<QWidget *()>([] { return new controls::C_ScrollBar; })
                               << writer<controls::C_ScrollBar, int>() << 0 << 1;
        QTest::newRow("switch") << std::function<QWidget *()>([] { return new controls::C_FlagBar; })
                                << writer<controls::C_FlagBar, bool>() << 0 << 1;
        QTest::newRow("option") << std::function<QWidget *()>([] { return new controls::C_Option; })
                                << writer<controls::C_Option, bool>() << 0 << 1;
        QTest::newRow("option ex") << std::function<QWidget *()>([] { return new controls::C_OptionEx; })
                                   << writer<controls::C_OptionEx, bool>() << 0 << 1;
        QTest::newRow("progress bar") << std::function<QWidget *()>([] { return new controls::C_ProgressBar; })
                                      << writer<controls::C_ProgressBar, int>() << 40 << 41;
    }
    void repaintOnlyOnChange()
    {
        QFETCH(std::function<QWidget *()>, make);
        QFETCH(Write, write);
        QFETCH(int, first);
        QFETCH(int, second);
        std::unique_ptr<QWidget> w(make());
        // Controls that come up with almost no size get 120 by 60, so the shown window has an area
        // that paints.
        if (w->width() < 10 || w->height() < 10)
            w->resize(120, 60);
        // The first value is written and the window is waited on before the filter goes in, so
        // paints from showing and from the first write are not counted.
        write(*w, first);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QTest::qWait(20);
        PaintCount count;
        w->installEventFilter(&count);

        // Writing the value the control already holds must give no paint; writing the other value,
        // and then going back, must each give at least one.
        write(*w, first);
        QTest::qWait(20);
        QCOMPARE(count.paints, 0);
        write(*w, second);
        QTest::qWait(20);
        QVERIFY(count.paints > 0);
        count.paints = 0;
        write(*w, first);
        QTest::qWait(20);
        QVERIFY(count.paints > 0);
    }
};

QTEST_MAIN(TestControlRepaints)
#include "tst_control_repaints.moc"
