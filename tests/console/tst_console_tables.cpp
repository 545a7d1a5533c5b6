/*
 * Tests ConsoleTables built from the large model description. They cover the Tag parser and the
 * fill of cell addresses from the controls' Tags. They also check the full and effect-only resets,
 * the effect kind of each preset and the control values that ShowPresetValues returns. The last
 * test builds a small model whose effect presets start at 20, to show that preset numbers are not
 * row indexes.
 */
#include "console_common/console_tables.h"
#include "console_common/model_description.h"
#include "console_common/tag_parser.h"
#include "console_large/large_model.h"
#include "support/isolation.h"

#include <QMap>
#include <QTest>

#include <vector>

using console::ConsoleTables;
using console::ControlRef;
using Bytes = std::vector<int>;

// Lets Bytes be a QTest data column, as effectKind_data uses it.
Q_DECLARE_METATYPE(Bytes)

namespace {

const console::ModelDescription &large()
{
    return console_large::largeModel();
}

// The Tags the window's controls carry: each control gets its parameter's
// Tag from the design, except where a test puts another text in.
ConsoleTables::TagReader windowTags(const QMap<QString, QString> &replaced = {})
{
    // The map is captured by value, so the reader stays valid after the call returns. A control
    // without a parameter in the design gets an empty Tag.
    return [replaced](const ControlRef &control) {
        if (replaced.contains(control.name()))
            return replaced.value(control.name());
        const console::ParamSpec *p = console::findParam(large(), control);
        return p ? p->tag : QString();
    };
}

// A console as its window's load leaves it: addresses filled, full reset.
struct LoadedTables
{
    // Each LoadedTables builds new tables, so no test sees another test's changes.
    ConsoleTables t{large()};
    LoadedTables()
    {
        QVERIFY(t.fillAddresses(windowTags()));
        t.LoadDefaults(false);
    }
};

// The first count cells of one preset, by preset number, not by row.
Bytes addresses(const console::ParamTable &table, int preset, int count)
{
    Bytes out;
    for (int j = 0; j < count; ++j)
        out.push_back(table.cell(preset, j).address);
    return out;
}

Bytes values(const console::ParamTable &table, int preset, int count)
{
    Bytes out;
    for (int j = 0; j < count; ++j)
        out.push_back(table.cell(preset, j).value);
    return out;
}

// The kind-0 (echo) layout has eight addresses, and the kind-1 (reverb) layout has seven plus a
// spare cell.
const Bytes kEchoAddresses{80, 82, 98, 99, 10, 85, 83, 81};
const Bytes kReverbAddresses{80, 82, 98, 199, 130, 181, 110};
// Rows A and B are the kind-0 defaults, and rows C and D the kind-1 defaults; cell 4 of C and D
// holds a reverb time as packed decimal.
const Bytes kRowA{14, 5, 40, 60, 0, 63, 75, 63};
const Bytes kRowB{14, 6, 40, 55, 50, 63, 68, 66};
const Bytes kRowC{14, 6, 40, 50, 0x35, 5, 0};
const Bytes kRowD{14, 6, 40, 50, 0x38, 5, 50};

// Every cell of the music and microphone tables set to a value no default has.
void scribble(ConsoleTables &t)
{
    // 200 + j exceeds each default value used here, so a reset of any cell shows up.
    for (console::ParamTable *table : {&t.MusicTable, &t.MicTable}) {
        for (int p = table->firstPreset(); p <= table->lastPreset(); ++p) {
            for (int j = 0; j < table->width(); ++j)
                table->cell(p, j).value = static_cast<quint8>(200 + j);
        }
    }
}

} // namespace

class TestConsoleTables : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls initTestCase once, before the first test slot.
    void initTestCase() { testsupport::isolateUserSettings(); }

    void tagParser_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<int>("address"); // -1: no address

        // Only plain ASCII decimal digits from 0 to 255 are accepted; leading zeros are allowed,
        // while signs, blanks, other bases and non-ASCII digits are refused.
        QTest::newRow("0") << "0" << 0;
        QTest::newRow("199") << "199" << 199;
        QTest::newRow("255") << "255" << 255;
        QTest::newRow("leading zeros") << "007" << 7;
        QTest::newRow("256 is not narrowed") << "256" << -1;
        QTest::newRow("long number") << "99999999999999999999" << -1;
        QTest::newRow("empty") << "" << -1;
        QTest::newRow("blank before") << " 7" << -1;
        QTest::newRow("blank after") << "7 " << -1;
        QTest::newRow("plus sign") << "+7" << -1;
        QTest::newRow("minus sign") << "-1" << -1;
        QTest::newRow("hexadecimal") << "0x1F" << -1;
        QTest::newRow("fraction") << "7.0" << -1;
        QTest::newRow("exponent") << "1e2" << -1;
        QTest::newRow("Arabic-Indic digit") << QString(QChar(0x0667)) << -1;
        QTest::newRow("fullwidth digit") << QString(QChar(0xFF17)) << -1;
    }
    void tagParser()
    {
        QFETCH(QString, tag);
        QFETCH(int, address);
        const std::optional<quint8> parsed = console::parseTag(tag);
        // A negative address in the row means the parse must give nothing.
        QCOMPARE(parsed.has_value(), address >= 0);
        if (parsed)
            QCOMPARE(int(*parsed), address);
    }

    // Each table's Tags are bytes, and no two parameters of one table (or
    // one effect kind) share an address.
    void largeTagsAreDistinctBytes()
    {
        // Distinctness is checked within each list, so an address such as 80 may appear in both
        // effect kinds.
        std::vector<const std::vector<console::ParamSpec> *> lists{&large().music.params,
                                                                   &large().mic.params};
        for (const auto &kind : large().effect.kinds)
            lists.push_back(&kind.positions);
        for (const auto *list : lists) {
            QSet<int> seen;
            for (const console::ParamSpec &p : *list) {
                const std::optional<quint8> address = console::parseTag(p.tag);
                QVERIFY2(address.has_value(), qPrintable(p.control.name() + " Tag " + p.tag));
                QVERIFY2(!seen.contains(*address), qPrintable(p.control.name()));
                seen.insert(*address);
            }
        }
    }

    // The load's address fill: every preset of a table alike; effect cells
    // by kind, the spare cell of a kind-1 preset left at 0; the groups
    // start with the kind-0 addresses.
    void addressFill()
    {
        // Addresses only, without LoadDefaults, so the values play no part in this test.
        ConsoleTables t(large());
        QVERIFY(t.fillAddresses(windowTags()));
        // Music has twelve cells and the microphone nine. Cell 0 takes address 7, and the
        // equaliser bands take 0 to 6.
        const Bytes music{7, 0, 1, 2, 3, 4, 5, 6, 27, 25, 26, 28};
        const Bytes mic{7, 0, 1, 2, 3, 4, 5, 6, 8};
        for (int p = 0; p <= 11; ++p) {
            QCOMPARE(addresses(t.MusicTable, p, 12), music);
            QCOMPARE(addresses(t.MicTable, p, 9), mic);
        }
        Bytes reverbWithSpare = kReverbAddresses;
        reverbWithSpare.push_back(0);
        // Presets 4 to 7 are kind 1. Presets 0 to 3, and the groups 8 to 13 with their initial
        // kind of 0, use the echo layout.
        for (int p = 0; p <= 13; ++p) {
            const bool reverb = p >= 4 && p <= 7;
            QCOMPARE(addresses(t.EffTable, p, 8), reverb ? reverbWithSpare : kEchoAddresses);
        }
    }

    // A Tag that gives no address stops the fill before any cell changes,
    // and names its control.
    void addressFillRefusesBadTag_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("tag");
        // Each row breaks one control's Tag with a value that tagParser refuses.
        QTest::newRow("music fader, 256") << "C_ScrollBar7(3)" << "256";
        QTest::newRow("switch, empty") << "C_FlagBar3" << "";
        QTest::newRow("microphone fader, blank") << "C_ScrollBar1(8)" << "8 ";
        QTest::newRow("reverb fader, sign") << "C_ScrollBar2(6)" << "-1";
    }
    void addressFillRefusesBadTag()
    {
        QFETCH(QString, control);
        QFETCH(QString, tag);
        ConsoleTables t(large());
        ControlRef refused;
        // On refusal the failing control is reported through the second argument.
        QVERIFY(!t.fillAddresses(windowTags({{control, tag}}), &refused));
        QCOMPARE(refused.name(), control);
        // Every address is still 0, so the Tags are all checked before any cell is written.
        for (const console::ParamTable *table : {&t.MusicTable, &t.MicTable, &t.EffTable}) {
            for (int p = table->firstPreset(); p <= table->lastPreset(); ++p)
                QCOMPARE(addresses(*table, p, table->width()), Bytes(size_t(table->width()), 0));
        }
    }

    // The full reset's values on every preset of each table.
    void defaultsAfterLoad()
    {
        LoadedTables loaded;
        const ConsoleTables &t = loaded.t;
        // Music and microphone presets are 0 to 11, and all of them share one default row.
        for (int p = 0; p <= 11; ++p) {
            // The music equaliser at 0 dB (20), the microphone's 57Hz band at 16.
            QCOMPARE(values(t.MusicTable, p, 12), (Bytes{0, 20, 20, 20, 20, 20, 20, 20, 7, 50, 80, 0}));
            QCOMPARE(values(t.MicTable, p, 9), (Bytes{6, 16, 20, 20, 20, 20, 20, 20, 0}));
        }
        // Presets 0 to 3 alternate rows A and B, and presets 4 to 7 alternate C and D; C and D
        // have seven cells.
        const Bytes rows[8] = {kRowA, kRowB, kRowA, kRowB, kRowC, kRowD, kRowC, kRowD};
        for (int p = 0; p <= 7; ++p)
            QCOMPARE(values(t.EffTable, p, int(rows[p].size())), rows[p]);
        // The six groups start as kind 0 and take row A.
        for (int p = 8; p <= 13; ++p)
            QCOMPARE(values(t.EffTable, p, 8), kRowA);
        // REV Time in packed decimal: 3.5 s and 3.8 s.
        QCOMPARE(int(t.EffTable.cell(4, 4).value), 0x35);
        QCOMPARE(int(t.EffTable.cell(5, 4).value), 0x38);
    }

    // The spare cell of a kind-1 preset is nobody's: no reset touches it.
    void spareCellKeepsItsContent()
    {
        LoadedTables loaded;
        ConsoleTables &t = loaded.t;
        // Neither kind of reset writes the spare cell.
        for (const bool effectOnly : {false, true}) {
            t.LoadDefaults(effectOnly);
            for (int p = 4; p <= 7; ++p) {
                QCOMPARE(int(t.EffTable.cell(p, 7).address), 0);
                QCOMPARE(int(t.EffTable.cell(p, 7).value), 0);
            }
        }
        // A value an import put there stays through a reset.
        t.EffTable.cell(5, 7).value = 9;
        t.LoadDefaults(false);
        QCOMPARE(int(t.EffTable.cell(5, 7).value), 9);
    }

    void effectOnlyResetKeepsMusicAndMic()
    {
        LoadedTables loaded;
        ConsoleTables &t = loaded.t;
        scribble(t);
        // One KTV cell and one group cell changed, both of which the effect-only reset must
        // restore to row A.
        t.EffTable.cell(0, 2).value = 1;
        t.EffTable.cell(9, 0).value = 1;
        t.LoadDefaults(true);
        for (int p = 0; p <= 11; ++p) {
            for (int j = 0; j < 12; ++j)
                QCOMPARE(int(t.MusicTable.cell(p, j).value), 200 + j);
            for (int j = 0; j < 9; ++j)
                QCOMPARE(int(t.MicTable.cell(p, j).value), 200 + j);
        }
        QCOMPARE(values(t.EffTable, 0, 8), kRowA);
        QCOMPARE(values(t.EffTable, 9, 8), kRowA);
        // The full reset does reach them.
        t.LoadDefaults(false);
        // Music cell (11, 11) defaults to 0, and microphone cell (6, 1) to 16.
        QCOMPARE(int(t.MusicTable.cell(11, 11).value), 0);
        QCOMPARE(int(t.MicTable.cell(6, 1).value), 16);
    }

    void effectKind_data()
    {
        QTest::addColumn<int>("preset");
        QTest::addColumn<int>("current");
        QTest::addColumn<Bytes>("groupKinds");
        QTest::addColumn<int>("kind");

        const Bytes zero{0, 0, 0, 0, 0, 0};
        const Bytes ones{1, 1, 1, 1, 1, 1};
        // Presets 0 to 3 are kind 0 and presets 4 to 7 kind 1, whatever the groups report.
        QTest::newRow("KTV1") << 0 << 0 << ones << 0;
        QTest::newRow("KTV4, every group kind 1") << 3 << 0 << ones << 0;
        QTest::newRow("EFF1") << 4 << 0 << zero << 1;
        QTest::newRow("EFF2, whatever the groups") << 5 << 0 << ones << 1;
        // Presets 8 to 13 are groups 0 to 5. A reported 0 gives kind 0, and any other value, such
        // as 2 or 0xFF, gives kind 1.
        QTest::newRow("group 0 reported 0") << 8 << 0 << Bytes{0, 1, 1, 1, 1, 1} << 0;
        QTest::newRow("group 5 reported 0xFF") << 13 << 0 << Bytes{0, 0, 0, 0, 0, 0xFF} << 1;
        // Preset 255 asks for the kind of CurrentEffPreset: current 9 is group 1, so its reported
        // kind decides.
        QTest::newRow("current 9, group 1 reported 2") << 255 << 9 << Bytes{0, 2, 0, 0, 0, 0} << 1;
        QTest::newRow("current 9, group 1 reported 0") << 255 << 9 << Bytes{1, 0, 1, 1, 1, 1} << 0;
        QTest::newRow("current EFF3") << 255 << 6 << zero << 1;
        QTest::newRow("current KTV2") << 255 << 1 << ones << 0;
    }
    void effectKind()
    {
        QFETCH(int, preset);
        QFETCH(int, current);
        QFETCH(Bytes, groupKinds);
        QFETCH(int, kind);
        // No fill or reset is needed, since the kind depends only on the preset and the reported
        // group kinds.
        ConsoleTables t(large());
        t.CurrentEffPreset = static_cast<quint8>(current);
        for (size_t g = 0; g < groupKinds.size(); ++g)
            t.GroupEffectKind[g] = static_cast<quint8>(groupKinds[g]);
        QCOMPARE(int(t.EffectKind(preset)), kind);
    }

    // A group's effect cells take the addresses and defaults of the kind the
    // processor reported when the effect reset runs, and only then.
    void groupCellsFollowTheirKind()
    {
        LoadedTables loaded;
        ConsoleTables &t = loaded.t;
        QCOMPARE(addresses(t.EffTable, 9, 8), kEchoAddresses);

        // Group 1 is preset 9.
        t.GroupEffectKind[1] = 1;
        QCOMPARE(addresses(t.EffTable, 9, 8), kEchoAddresses); // not before the reset
        t.LoadDefaults(true);
        // The reverb layout has seven cells; the eighth is the spare cell checked next.
        QCOMPARE(addresses(t.EffTable, 9, 7), kReverbAddresses);
        QCOMPARE(values(t.EffTable, 9, 7), kRowC);
        // The spare cell keeps what the echo layout left there.
        QCOMPARE(int(t.EffTable.cell(9, 7).address), 81);
        QCOMPARE(int(t.EffTable.cell(9, 7).value), 63);
        for (const int other : {8, 10, 11, 12, 13})
            QCOMPARE(addresses(t.EffTable, other, 8), kEchoAddresses);
        // Only the group presets' addresses move.
        QCOMPARE(addresses(t.EffTable, 0, 8), kEchoAddresses);

        t.GroupEffectKind[1] = 0;
        // A full reset also follows the group's kind, here back to echo with row A.
        t.LoadDefaults(false);
        QCOMPARE(addresses(t.EffTable, 9, 8), kEchoAddresses);
        QCOMPARE(values(t.EffTable, 9, 8), kRowA);
    }

    // What ShowPresetValues writes: the current presets' cells on their
    // controls, the switch as on/off, only the current effect kind's faders.
    void presetValuesOnControls_data()
    {
        QTest::addColumn<int>("effPreset");
        QTest::addColumn<QString>("effArray");
        QTest::addColumn<int>("effCount");
        QTest::addColumn<QString>("otherArray");
        // Each row gives the effect preset, the fader array of its kind, that kind's fader count
        // and the other kind's array, which must not appear.
        QTest::newRow("KTV2") << 1 << "C_ScrollBar3" << 8 << "C_ScrollBar2";
        QTest::newRow("EFF1") << 4 << "C_ScrollBar2" << 7 << "C_ScrollBar3";
        QTest::newRow("group 2 of kind 1") << 10 << "C_ScrollBar2" << 7 << "C_ScrollBar3";
    }
    void presetValuesOnControls()
    {
        QFETCH(int, effPreset);
        QFETCH(QString, effArray);
        QFETCH(int, effCount);
        QFETCH(QString, otherArray);
        LoadedTables loaded;
        ConsoleTables &t = loaded.t;
        // Group 2 is preset 10; the effect-only reset gives it the reverb layout for the third
        // row.
        t.GroupEffectKind[2] = 1;
        t.LoadDefaults(true);
        t.CurrentMusicPreset = 1;
        t.CurrentMicPreset = 7;
        t.CurrentEffPreset = static_cast<quint8>(effPreset);
        for (int j = 0; j < 12; ++j)
            t.MusicTable.cell(1, j).value = static_cast<quint8>(100 + j);
        for (int j = 0; j < 9; ++j)
            t.MicTable.cell(7, j).value = static_cast<quint8>(120 + j);
        for (int j = 0; j < 8; ++j)
            t.EffTable.cell(effPreset, j).value = static_cast<quint8>(140 + j);

        // Each control name maps to its value and switch flag; a name that appears twice fails the
        // test.
        QMap<QString, std::pair<int, bool>> shown;
        for (const console::ControlValue &v : t.ShowPresetValues()) {
            QVERIFY2(!shown.contains(v.control.name()), qPrintable(v.control.name()));
            shown[v.control.name()] = {v.value, v.isSwitch};
        }
        // 12 music + 9 microphone + the effect faders of the current kind, for example 12 + 9 + 7
        // = 28 for EFF1.
        QCOMPARE(shown.size(), 12 + 9 + effCount);
        // Music cells 0 to 10 are faders; cell 11 is the switch C_FlagBar3.
        for (int j = 0; j <= 10; ++j)
            QCOMPARE(shown.value(QStringLiteral("C_ScrollBar7(%1)").arg(j)), std::make_pair(100 + j, false));
        // The cell holds 111, a nonzero value, which is shown as 1.
        QCOMPARE(shown.value(QStringLiteral("C_FlagBar3")), std::make_pair(1, true)); // 111 is on
        for (int j = 0; j <= 8; ++j)
            QCOMPARE(shown.value(QStringLiteral("C_ScrollBar1(%1)").arg(j)), std::make_pair(120 + j, false));
        for (int j = 0; j < effCount; ++j)
            QCOMPARE(shown.value(QStringLiteral("%1(%2)").arg(effArray).arg(j)), std::make_pair(140 + j, false));
        QVERIFY(!shown.contains(QStringLiteral("%1(0)").arg(otherArray)));

        // A zero switch cell is shown as off.
        t.MusicTable.cell(1, 11).value = 0;
        for (const console::ControlValue &v : t.ShowPresetValues()) {
            if (v.control.name() == QLatin1String("C_FlagBar3"))
                QCOMPARE(v.value, 0);
        }
    }

    // Preset numbers are not rows: a table that starts at 20 (as the compact
    // model's effect table does) is filled, reset and shown by its numbers,
    // and per-preset default changes apply in their order.
    void presetNumbersAreNotRows()
    {
        // A small model: music and microphone presets 0 and 1, and effect presets 20 and 21 with a
        // single kind.
        console::ModelDescription m;
        auto fader = [](const QString &array, int index, int address, quint8 def) {
            console::ParamSpec p;
            p.control = console::element(array, index);
            p.tag = QString::number(address);
            p.maxValue = 20;
            p.defaultValue = def;
            return p;
        };
        m.music = {0, 2, {fader("M", 0, 0, 10)}, {}};
        // The microphone changes are (preset, cell, value) and run in order: preset 0 cell 1
        // becomes 7; preset 1 cell 1 becomes 7, then cell 0 becomes 3. That gives {6, 7} and {3,
        // 7}.
        m.mic = {0, 2, {fader("I", 0, 7, 6), fader("I", 1, 0, 10)}, {{0, 1, 7}, {1, 1, 7}, {1, 0, 3}}};
        console::EffectKindDescription only;
        only.positions = {fader("E", 0, 30, 0), fader("E", 1, 31, 0)};
        m.effect.firstPreset = 20;
        m.effect.presetCount = 2;
        m.effect.width = 2;
        m.effect.kinds = {only};
        // The effect row gives the values 0 and 8, so cell 1 shows 8 although its parameter's
        // default is 0.
        m.effect.rows = {{QStringLiteral("E"), {0, 8}}};
        m.effect.presets = {{20, 0, -1, 0, false}, {21, 0, -1, 0, false}};

        ConsoleTables t(m);
        // The current effect preset starts at the table's first preset, not at 0.
        QCOMPARE(int(t.CurrentEffPreset), 20);
        // Every control this model has is its own parameter, so findParam finds each one.
        QVERIFY(t.fillAddresses([&m](const ControlRef &c) { return console::findParam(m, c)->tag; }));
        t.LoadDefaults(false);
        for (const int p : {20, 21}) {
            QCOMPARE(addresses(t.EffTable, p, 2), (Bytes{30, 31}));
            QCOMPARE(values(t.EffTable, p, 2), (Bytes{0, 8}));
        }
        QCOMPARE(values(t.MicTable, 0, 2), (Bytes{6, 7}));
        QCOMPARE(values(t.MicTable, 1, 2), (Bytes{3, 7}));
        // The table holds presets 20 and 21 only.
        QVERIFY(!t.EffTable.contains(0));
        QVERIFY(!t.EffTable.contains(22));

        t.CurrentEffPreset = 21;
        t.EffTable.cell(21, 1).value = 5;
        // kCurrentEffPreset resolves to preset 21, whose kind is 0, the only kind.
        QCOMPARE(int(t.EffectKind(ConsoleTables::kCurrentEffPreset)), 0);
        const std::vector<console::ControlValue> shown = t.ShowPresetValues();
        // The last control shown is the current effect preset's last fader, with the 5 just
        // written.
        QCOMPARE(shown.back().control.name(), QStringLiteral("E(1)"));
        QCOMPARE(shown.back().value, 5);
    }
};

QTEST_GUILESS_MAIN(TestConsoleTables)
#include "tst_console_tables.moc"
