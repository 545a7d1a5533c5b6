#include "console_common/start_box.h"
#include "console_common/start_panel.h"
#include "console_common/start_panel_view.h"
#include "console_common/start_spin.h"
#include "console_large/large_model.h"
#include "support/isolation.h"
#include "support/x11_keys.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

#include <array>
#include <memory>

using console::StartPanel;
using testsupport::x11Key;

namespace {

// A window with the large console's start panel, reset as the load leaves it.
struct Rig
{
    QWidget window;
    StartPanel panel{console_large::largeModel().startPanel};
    std::unique_ptr<console::StartPanelView> view;
    std::array<int, 3> volume{50, 50, 50};

    Rig()
    {
        window.resize(1002, 674);
        view = std::make_unique<console::StartPanelView>(panel, &window);
        panel.volumeValue = [this](int c) { return volume[static_cast<size_t>(c)]; };
        panel.setVolumeValue = [this](int c, int v) { volume[static_cast<size_t>(c)] = v; };
        panel.LoadDefaults();
        window.show();
    }
    console::StartBox *box(int i) const { return view->box(i); }
    console::StartSpin *spin(int i) const { return view->spin(i); }
};

} // namespace

class TestStartPanelWidgets : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { testsupport::isolateUserSettings(); }

    // Keys as the user types them: digits only, Backspace does nothing,
    // Delete and the arrows edit, at most two characters, Enter commits.
    // Keys carry the texts X11 gives them.
    void typing()
    {
        Rig rig;
        QVERIFY(QTest::qWaitForWindowExposed(&rig.window));
        console::StartBox *min = rig.box(0);
        QCOMPARE(min->text(), QStringLiteral("20"));
        QVERIFY(!min->isRed());

        QTest::keyClick(min, Qt::Key_End);
        x11Key(min, Qt::Key_Backspace, QStringLiteral("\b"));
        QCOMPARE(min->text(), QStringLiteral("20"));
        QTest::keyClick(min, Qt::Key_Left);
        x11Key(min, Qt::Key_Delete, QStringLiteral("\x7f"));
        QCOMPARE(min->text(), QStringLiteral("2"));
        QVERIFY(min->isRed());
        QCOMPARE(rig.panel.text(0), QStringLiteral("2"));

        QTest::keyClicks(min, QStringLiteral("a -."));
        QCOMPARE(min->text(), QStringLiteral("2"));
        // No paste brings anything in but digits.
        QGuiApplication::clipboard()->setText(QStringLiteral("7"));
        x11Key(min, Qt::Key_V, QStringLiteral("\x16"), Qt::ControlModifier);
        QCOMPARE(min->text(), QStringLiteral("2"));
        QGuiApplication::clipboard()->setText(QStringLiteral("a"));
        x11Key(min, Qt::Key_Insert, QString(), Qt::ShiftModifier);
        QCOMPARE(min->text(), QStringLiteral("2"));
        QTest::keyClicks(min, QStringLiteral("57"));
        QCOMPARE(min->text(), QStringLiteral("25"));
        QCOMPARE(rig.panel.spinValue(0), 20);

        QTest::keyClick(min, Qt::Key_Return);
        QCOMPARE(rig.panel.spinValue(0), 25);
        QCOMPARE(rig.spin(0)->value(), 25);
        QVERIFY(!min->isRed());

        // An emptied box takes its spin's value back on Enter.
        min->selectAll();
        x11Key(min, Qt::Key_Delete, QStringLiteral("\x7f"));
        QCOMPARE(min->text(), QString());
        QTest::keyClick(min, Qt::Key_Enter);
        QCOMPARE(min->text(), QStringLiteral("25"));

        // A locked box takes no typing.
        QTest::keyClicks(rig.box(2), QStringLiteral("3"));
        QCOMPARE(rig.box(2)->text(), QStringLiteral("MUS1"));
    }

    // The program may put a longer text in; it is kept whole, so a wrong
    // number fails its commit rather than being cut to two digits.
    void programTextKeptWhole()
    {
        Rig rig;
        rig.panel.setText(1, QStringLiteral("100"));
        QCOMPARE(rig.box(1)->text(), QStringLiteral("100"));
        QVERIFY(rig.box(1)->isRed());
        QVERIFY(!rig.panel.CommitStartBox(1));
        QCOMPARE(rig.spin(1)->value(), 80);
    }

    // Arrow clicks go through the panel's rules; the panel's writes show.
    void spins()
    {
        Rig rig;
        rig.spin(1)->triggerAction(QAbstractSlider::SliderSingleStepSub);
        QCOMPARE(rig.panel.spinValue(1), 79);
        QCOMPARE(rig.box(1)->text(), QStringLiteral("79"));

        // A Min raised above its Max gives way, on the widget too.
        rig.panel.setText(1, QStringLiteral("30"));
        QVERIFY(rig.panel.CommitStartBox(1));
        rig.spin(0)->setValue(29);
        rig.spin(0)->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        QCOMPARE(rig.spin(0)->value(), 30);
        rig.spin(0)->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        QCOMPARE(rig.spin(0)->value(), 30);
        QCOMPARE(rig.panel.spinValue(0), 30);
        QCOMPARE(rig.box(0)->text(), QStringLiteral("30"));

        QVERIFY(rig.panel.setSpinValue(12, 4));
        for (const int g : {9, 12, 15}) {
            QCOMPARE(rig.spin(g)->value(), 4);
            QCOMPARE(rig.box(g)->text(), QStringLiteral("GRP5"));
        }
        QVERIFY(!rig.panel.setSpinValue(8, 8));
        QCOMPARE(rig.spin(8)->maximum(), 7);
        QCOMPARE(rig.spin(8)->value(), 0);
    }

    // Each group box and spin lies on its channel's mode box and spin, hidden.
    void groupBoxesOverModeBoxes()
    {
        Rig rig;
        const int pairs[3][2] = {{9, 2}, {12, 5}, {15, 8}};
        for (const auto &pair : pairs) {
            QCOMPARE(rig.box(pair[0])->geometry(), rig.box(pair[1])->geometry());
            QCOMPARE(rig.spin(pair[0])->geometry(), rig.spin(pair[1])->geometry());
            QVERIFY(!rig.box(pair[0])->isVisible() && !rig.spin(pair[0])->isVisible());
            QVERIFY(rig.box(pair[1])->isVisible() && rig.spin(pair[1])->isVisible());
        }
        // 14010, 2520 twips at 15 twips per pixel.
        QCOMPARE(rig.box(2)->geometry(), QRect(934, 168, 35, 18));
        QVERIFY(!rig.box(10) && !rig.spin(13));
    }

    // A disabled window repaints standard children in disabled colours; the
    // panel's boxes and spins keep their look.
    void disabledLooksTheSame()
    {
        Rig rig;
        QLineEdit plain(QStringLiteral("20"), &rig.window);
        plain.setGeometry(10, 10, 35, 18);
        plain.show();
        rig.panel.setText(3, QStringLiteral("7"));
        QVERIFY(QTest::qWaitForWindowExposed(&rig.window));
        // No box has the focus: a disabled window has no focused box, so its
        // cursor and focus frame are no part of the look compared here.
        rig.window.setFocusPolicy(Qt::StrongFocus);
        rig.window.setFocus();

        const QList<QWidget *> widgets{rig.box(0), rig.box(3), rig.box(2), rig.spin(0), &plain};
        QList<QImage> before;
        for (QWidget *w : widgets)
            before << w->grab().toImage();
        rig.window.setEnabled(false);
        for (int n = 0; n < widgets.size() - 1; ++n)
            QVERIFY2(widgets[n]->grab().toImage() == before[n], qPrintable(widgets[n]->objectName()));
        // The check can see a change: a plain box does change.
        QVERIFY(plain.grab().toImage() != before.last());
    }
};

QTEST_MAIN(TestStartPanelWidgets)
#include "tst_start_panel_widgets.moc"
