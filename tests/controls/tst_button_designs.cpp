/*
 * Checks three controls, built from a kind name, for how a stored design loads and saves again and
 * for how a property write reports itself. Stored designs start as "key=value" strings, are turned
 * into settings for the control to load, and its save is turned back into strings in key order for
 * comparison. Property writes are watched by a spy on the base class's change signal and by one
 * spy for each signal declared by the control's own class. Each row builds a fresh control, so no
 * state passes between rows.
 */
#include "controls/design_settings.h"
#include "controls/image_button.h"
#include "controls/option_button.h"
#include "controls/option_button_ex.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <vector>

using controls::CustomControl;
using controls::DesignSettings;

namespace {

// Any kind other than the two named here falls through to the picture option, so a misspelt kind
// in a data row builds that control instead of failing.
std::unique_ptr<CustomControl> makeControl(const QString &kind)
{
    if (kind == QLatin1String("C_Button"))
        return std::make_unique<controls::C_Button>();
    if (kind == QLatin1String("C_Option"))
        return std::make_unique<controls::C_Option>();
    return std::make_unique<controls::C_OptionEx>();
}

// "key=value" pairs, in the order the settings hold them.
QStringList listed(const DesignSettings &settings)
{
    QStringList out;
    for (const QString &key : settings.keys())
        out << key + QLatin1Char('=') + settings.read(key, QVariant()).toString();
    return out;
}

// Each pair splits at its first '=': "Caption=a=b" stores "a=b" under Caption, and a pair with no
// '=' stores its whole text as the key with an empty value.
DesignSettings settingsFrom(const QStringList &pairs)
{
    DesignSettings settings;
    for (const QString &pair : pairs)
        settings.write(pair.section(QLatin1Char('='), 0, 0), pair.section(QLatin1Char('='), 1));
    return settings;
}

} // namespace

class TestButtonDesigns : public QObject
{
    Q_OBJECT
private slots:
    // Loading a stored design and saving it again: missing keys take their
    // defaults, keys match in any letter case, and a save writes every key in
    // the control's order.
    void storedDesigns_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<QStringList>("saved");
        QTest::addColumn<QSize>("size");

        QTest::newRow("button, defaults") << "C_Button" << QStringList()
                                          << QStringList{"ButtonIndex=0", "Caption=按钮"} << QSize(63, 26);
        // Keys load whatever their letter case, and the save writes them in the control's own
        // spelling and order.
        QTest::newRow("button, stored") << "C_Button" << QStringList{"caption=Read", "BUTTONINDEX=1"}
                                        << QStringList{"ButtonIndex=1", "Caption=Read"} << QSize(43, 23);
        // An index of 300 is treated as if it were missing: the save shows 0 and the default
        // caption, and the size is the default one.
        QTest::newRow("button, index beyond a byte") << "C_Button" << QStringList{"ButtonIndex=300"}
                                                     << QStringList{"ButtonIndex=0", "Caption=按钮"} << QSize(63, 26);
        QTest::newRow("option, defaults") << "C_Option" << QStringList()
                                          << QStringList{"Caption=Label1", "Value=false"} << QSize(33, 17);
        QTest::newRow("option, stored") << "C_Option" << QStringList{"value=true", "Caption=Aid"}
                                        << QStringList{"Caption=Aid", "Value=true"} << QSize(33, 17);
        QTest::newRow("picture option, defaults") << "C_OptionEx" << QStringList()
                                                  << QStringList{"Value=false", "ButtonIndex=0"} << QSize(36, 22);
        QTest::newRow("picture option, stored") << "C_OptionEx" << QStringList{"ButtonIndex=14", "Value=true"}
                                                << QStringList{"Value=true", "ButtonIndex=14"} << QSize(42, 24);
    }

    void storedDesigns()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, stored);
        QFETCH(QStringList, saved);
        QFETCH(QSize, size);

        std::unique_ptr<CustomControl> control = makeControl(kind);
        // A size no row expects, so the comparison below shows that loading the design set the
        // size, 63 by 26 for a default button.
        control->resize(10, 10);
        // The spy is in place before loading, so the zero count shows that loading a design does
        // not mark it changed.
        QSignalSpy marks(control.get(), &CustomControl::designChanged);
        control->loadDesign(settingsFrom(stored));
        QCOMPARE(control->size(), size);
        QCOMPARE(marks.count(), 0);

        DesignSettings out;
        control->saveDesign(out);
        QCOMPARE(listed(out), saved);
    }

    // Every property write marks the design changed under the property's
    // name, once, and raises none of the control's own events.
    void propertyWrites_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("property");
        QTest::addColumn<QVariant>("value");

        QTest::newRow("button State") << "C_Button" << "State" << QVariant(2);
        QTest::newRow("button Caption") << "C_Button" << "Caption" << QVariant(QStringLiteral("Save"));
        QTest::newRow("button Caption unchanged") << "C_Button" << "Caption" << QVariant(QStringLiteral("文字"));
        QTest::newRow("button ButtonIndex") << "C_Button" << "ButtonIndex" << QVariant(1);
        QTest::newRow("option Caption") << "C_Option" << "Caption" << QVariant(QStringLiteral("Balanced"));
        QTest::newRow("option Value") << "C_Option" << "Value" << QVariant(true);
        // Value false is the option's saved default, so this row expects a mark even when the
        // write leaves the value as it was.
        QTest::newRow("option Value unchanged") << "C_Option" << "Value" << QVariant(false);
        QTest::newRow("picture option ButtonIndex") << "C_OptionEx" << "ButtonIndex" << QVariant(18);
        QTest::newRow("picture option Value") << "C_OptionEx" << "Value" << QVariant(true);
    }

    void propertyWrites()
    {
        QFETCH(QString, kind);
        QFETCH(QString, property);
        QFETCH(QVariant, value);

        std::unique_ptr<CustomControl> control = makeControl(kind);
        QSignalSpy marks(control.get(), &CustomControl::designChanged);
        // The control's own events: every signal it adds to its base.
        std::vector<std::unique_ptr<QSignalSpy>> events;
        const QMetaObject *meta = control->metaObject();
        // Starting at methodOffset skips every method inherited from the base classes, so only
        // signals declared by the control's own class get spies.
        for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
            if (meta->method(i).methodType() == QMetaMethod::Signal)
                events.push_back(std::make_unique<QSignalSpy>(control.get(), meta->method(i)));
        }
        // Without at least one such signal, the final loop would pass without checking anything.
        QVERIFY(!events.empty());

        // setProperty returns true only for a declared property, so a misspelt name fails here
        // instead of adding a dynamic property.
        QVERIFY(control->setProperty(qPrintable(property), value));
        QCOMPARE(marks.count(), 1);
        QCOMPARE(marks.at(0).at(0).toString(), property);
        QCOMPARE(control->property(qPrintable(property)), value);
        for (const auto &spy : events)
            QCOMPARE(spy->count(), 0);
    }
};

QTEST_MAIN(TestButtonDesigns)
#include "tst_button_designs.moc"
