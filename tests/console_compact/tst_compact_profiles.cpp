// Save and Import through the compact window's buttons, with the file
// dialog answered by a fake: the compact layout on disk, the import shown on
// the window, the Sync that ends an import while connected, and the refusals
// with their exact texts.
#include "compact_session.h"

#include "console_common/start_panel.h"
#include "controls/c_scroll_bar.h"
#include "controls/flag_bar.h"
#include "controls/image_button.h"
#include "controls/option_button_ex.h"
#include "platform/file_dialogs.h"
#include "support/file_faults.h"

#include <QTemporaryDir>
#include <QTest>

using compactsession::Session;
using compactwindow::frame;
using compactwindow::MainFrm_Small;

namespace {

class FakeFileDialogs : public platform::FileDialogs
{
public:
    QString choose(const platform::FileDialogRequest &) override { return answer; }
    QString answer;
};

// Key and value of every line of a file, in file order.
QList<std::pair<QString, QString>> keyLines(const QString &path)
{
    QList<std::pair<QString, QString>> out;
    for (QString line : QString::fromUtf8(testsupport::fileBytes(path)).split(QLatin1Char('\n'))) {
        line = line.trimmed();
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq > 0)
            out.append({line.left(eq), line.mid(eq + 1)});
    }
    return out;
}

// A window state that differs from the reset in every kind of value.
void changeState(MainFrm_Small &w)
{
    w.tables().MusicTable.cell(0, 14).value = 1;    // EFF In C of MUSIC1
    w.tables().MusicTable.cell(13, 15).value = 1;
    w.tables().MicTable.cell(0, 0).value = 12;
    w.tables().EffTable.cell(20, 3).value = 111;
    w.tables().EffTable.cell(33, 8).value = 7;
    for (int i = 0; i < 3; ++i)
        w.C_OptionEx2(i)->setValue(false);
    w.C_FlagBar1()->setValue(true);
    w.C_FlagBar4()->setValue(false);
    w.C_OptionEx3(1)->setValue(true);
    QVERIFY(w.startPanel().setSpinValue(1, 40));
    w.startPanel().spinChange(1);
    QVERIFY(w.startPanel().setSpinValue(8, 7));
    w.startPanel().spinChange(8);
}

const QString kTypeMessage = QStringLiteral("critical: 您导入的文件不是NOX-7400PE的配置文件。");
const QString kDataError = QStringLiteral("critical: 导入的数据有错误！");

} // namespace

class TestCompactProfiles : public QObject
{
    Q_OBJECT

    QTemporaryDir dir_;
    FakeFileDialogs dialogs_;

    void click(MainFrm_Small &w, int button, const QString &answer)
    {
        dialogs_.answer = answer;
        platform::ScopedServices s(platform::Services{nullptr, nullptr, &dialogs_, nullptr, nullptr});
        emit w.C_Button1(button)->Click();
    }
    QString saved(const QString &name)
    {
        Session s(false);
        changeState(s.window());
        click(s.window(), 3, dir_.filePath(name));
        return dir_.filePath(name + ".Corvantide");
    }

private slots:
    void initTestCase()
    {
        testsupport::isolateUserSettings();
        QVERIFY(dir_.isValid());
    }

    void saveWritesTheCompactLayout()
    {
        const QString path = saved("tuning");
        const auto lines = keyLines(path);
        QCOMPARE(lines.size(), 491);
        QCOMPARE(lines.first(), (std::pair<QString, QString>{"Type", "NOX-7400PE"}));
        const auto value = [&lines](const QString &key) {
            for (const auto &[k, v] : lines)
                if (k == key)
                    return v;
            return QStringLiteral("missing");
        };
        QCOMPARE(value("Music0.14"), "1");
        QCOMPARE(value("Music13.15"), "1");
        QCOMPARE(value("Mic0.0"), "12");
        QCOMPARE(value("Eff0.3"), "111");
        QCOMPARE(value("Eff13.8"), "7");
        QCOMPARE(value("INPUTSELECT"), "3");
        QCOMPARE(value("EX"), "1");
        QCOMPARE(value("FBX"), "0");
        QCOMPARE(value("LOCK"), "1");
        QCOMPARE(value("VOL0.1"), "40");
        QCOMPARE(value("VOL2.2"), "7");
        QCOMPARE(value("SAVEMODE"), "missing");
        QCOMPARE(value("VOL9"), "missing");
    }

    // Saved by one window, imported by a fresh one: the same values, shown,
    // and nothing sent without a link. A "no input" file imports as no input.
    void roundTripThroughTheWindow()
    {
        const QString path = saved("rt");
        Session s(false);
        MainFrm_Small &w = s.window();
        click(w, 2, path);

        QVERIFY(s.fixture->prompter.shown.isEmpty());
        QCOMPARE(int(w.tables().EffTable.cell(20, 3).value), 111);
        QCOMPARE(int(w.tables().EffTable.cell(33, 8).value), 7);
        QCOMPARE(int(w.tables().MicTable.cell(0, 0).value), 12);
        QCOMPARE(w.C_ScrollBar2(3)->value(), 111);   // EFF1 is current
        QCOMPARE(w.C_ScrollBar1(0)->value(), 12);
        QCOMPARE(w.C_FlagBar2()->value(), true);
        for (int i = 0; i < 3; ++i)
            QVERIFY(!w.C_OptionEx2(i)->value());
        QVERIFY(w.C_FlagBar1()->value() && !w.C_FlagBar4()->value());
        QVERIFY(w.C_OptionEx3(1)->value() && !w.C_OptionEx3(0)->value());
        QCOMPARE(w.startPanel().spinValue(1), 40);
        QCOMPARE(w.startPanel().spinValue(8), 7);
    }

    // While connected the import sends nothing of its own: only the Sync,
    // with the imported values of the current presets.
    void importWhileConnectedEndsWithSync()
    {
        const QString path = saved("live");
        Session s;
        QVERIFY(s.waitConnected());
        MainFrm_Small &w = s.window();
        click(w, 2, path);

        const QList<QByteArray> sent = s.frames();
        QCOMPARE(sent.size(), 42);
        QCOMPARE(sent[14], frame(0x02, 0, 0, 21, 1));     // EFF In C of MUSIC1
        QCOMPARE(sent[16], frame(0x02, 1, 0, 7, 12));     // MIC1 low cut
        QCOMPARE(sent[28], frame(0x02, 2, 20, 82, 111));  // EFF1 Echo Rep
        QCOMPARE(s.largeOnlyFrames(), QList<QByteArray>{});
    }

    // Refused files change nothing and show the compact texts exactly.
    void refusedFiles_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("message");
        QTest::newRow("large model's profile") << QByteArray("[Main]\r\nType=Q-5\r\nMic0.0=1\r\n")
                                               << kTypeMessage;
        QTest::newRow("input 4") << QByteArray("[Main]\r\nType=NOX-7400PE\r\nMic0.0=1\r\nINPUTSELECT=4\r\n")
                                 << kDataError;
    }
    void refusedFiles()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, message);
        testsupport::putFile(dir_.filePath("bad.Corvantide"), content);
        Session s(false);
        MainFrm_Small &w = s.window();
        click(w, 2, dir_.filePath("bad.Corvantide"));
        QCOMPARE(s.fixture->prompter.shown, QStringList{message});
        QCOMPARE(int(w.tables().MicTable.cell(0, 0).value), 6);
        QVERIFY(w.C_OptionEx2(1)->value());
    }
};

QTEST_MAIN(TestCompactProfiles)
#include "tst_compact_profiles.moc"
