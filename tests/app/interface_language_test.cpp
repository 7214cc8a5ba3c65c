// The interface in English on an English desktop: the language chosen from the
// desktop or the user's choice, the window's menus, toolbars and panes with no
// Japanese left, and a translation source with every text translated.
#include <QDockWidget>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QToolBar>
#include <QTranslator>

#include "analysis/loop/nyquist_listing.h"
#include "analysis/output/closed_loop_listing.h"
#include "app/interface_language.h"
#include "app/main_frame.h"
#include "app_test_support.h"
#include "panes/output_wnd.h"

namespace
{

const QRegularExpression kJapanese(QStringLiteral("[\\x{3040}-\\x{30ff}\\x{3400}-\\x{9fff}\\x{ff01}-\\x{ff5e}]"));

// Every entry of a menu and its submenus, the language menu's own names of
// the languages aside (each is named in itself).
void collectMenuTexts(const QMenu* menu, QStringList& texts)
{
    texts << menu->title();
    if (menu->objectName() == QLatin1String("LanguageMenu"))
        return;
    for (const QAction* action : menu->actions()) {
        if (action->menu())
            collectMenuTexts(action->menu(), texts);
        else if (!action->isSeparator())
            texts << action->text() << action->statusTip() << action->toolTip();
    }
}

QStringList japaneseAmong(const QStringList& texts)
{
    QStringList found;
    for (const QString& text : texts)
        if (text.contains(kJapanese))
            found << text;
    return found;
}

// The translation source's texts that have no English.
QStringList untranslatedIn(const QString& tsPath)
{
    QFile file(tsPath);
    if (!file.open(QIODevice::ReadOnly)) return {QStringLiteral("cannot read ")
        + tsPath};
    const QString ts = QString::fromUtf8(file.readAll());
    QStringList untranslated;
    static const QRegularExpression message(
        QStringLiteral("<source>([^<]*)</source>\\s*<translation( type=\"unfinished\")?>([^<]*)</translation>"));
    for (auto match = message.globalMatch(ts); match.hasNext();) {
        const QRegularExpressionMatch entry = match.next();
        if (!entry.captured(2).isEmpty() || entry.captured(3).trimmed().isEmpty())
            untranslated << entry.captured(1);
    }
    if (!ts.contains(QLatin1String("<message>")))
        untranslated << QStringLiteral("no texts at all");
    return untranslated;
}

// The interface's translation as a new start in that language installs it.
void speak(InterfaceLanguage language)
{
    for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    chooseInterfaceLanguage(language);
    installInterfaceTranslation(*QCoreApplication::instance());
}

// The remarks of an unstable loop's readings, the texts with numbers in them:
// the closed loop's two poles in the right half-plane, a double pole, and a
// Nyquist summary with a shifted contour that a given P and the poles found
// disagree with.
Listing unstableLoopReadings()
{
    ClosedLoopStability closedLoop;
    closedLoop.verdict = StabilityVerdict::Unstable;
    closedLoop.unstableClosedLoopPoles = {{SValue(0.5, 0), 2}};
    Listing listing;
    appendClosedLoopRows(listing, &closedLoop);
    NyquistSummary summary;
    summary.shift = 1e-3;
    summary.givenOpenLoopUnstablePoles = 1;
    summary.stability = closedLoop;
    const Listing nyquist = nyquistSummaryListing(summary, ViewData());
    listing.columns = nyquist.columns;
    listing.rows.insert(listing.rows.end(), nyquist.rows.begin(), nyquist.rows.end());
    return listing;
}

}  // namespace

class InterfaceLanguageTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { useTemporarySettings(settingsDir_); }

    void languageFollowsDesktopUnlessChosen_data()
    {
        QTest::addColumn<int>("choice");
        QTest::addColumn<QString>("desktop");
        QTest::addColumn<bool>("english");
        QTest::newRow("Japanese desktop") << int(InterfaceLanguage::FollowDesktop) << "ja_JP" << false;
        QTest::newRow("English desktop") << int(InterfaceLanguage::FollowDesktop) << "en_US" << true;
        QTest::newRow("German desktop") << int(InterfaceLanguage::FollowDesktop) << "de_DE" << true;
        QTest::newRow("C locale") << int(InterfaceLanguage::FollowDesktop) << "C" << true;
        QTest::newRow("Japanese chosen") << int(InterfaceLanguage::Japanese) << "en_GB" << false;
        QTest::newRow("English chosen") << int(InterfaceLanguage::English) << "ja_JP" << true;
    }

    void languageFollowsDesktopUnlessChosen()
    {
        QFETCH(int, choice);
        QFETCH(QString, desktop);
        QFETCH(bool, english);
        QCOMPARE(speaksEnglish(InterfaceLanguage(choice), QLocale(desktop)), english);
    }

    void choiceIsKept()
    {
        for (InterfaceLanguage language :
             {InterfaceLanguage::English, InterfaceLanguage::Japanese, InterfaceLanguage::FollowDesktop}) {
            chooseInterfaceLanguage(language);
            QCOMPARE(chosenInterfaceLanguage(), language);
        }
    }

    // Every text of the translation source has its English.
    void everyTextIsTranslated()
    {
        const QStringList untranslated = untranslatedIn(QStringLiteral(BRENNO_TRANSLATION_SOURCE));
        QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(QLatin1Char('|'))));
    }

    // Every text the sources wrap for translation is in the translation
    // source: a text newly wrapped fails here until the source is refreshed
    // with scripts/update-translations and its English is written.
    void translationSourceIsCurrent()
    {
        if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::BinariesPath) + QStringLiteral("/lupdate")))
            QSKIP("Qt 6's lupdate is not installed");
        QTemporaryDir work;
        const QString copy = work.filePath(QStringLiteral("brenno_en.ts"));
        QVERIFY(QFile::copy(QStringLiteral(BRENNO_TRANSLATION_SOURCE), copy));
        QProcess run;
        run.start(QStringLiteral(BRENNO_SOURCE_DIR "/scripts/update-translations"), {copy});
        QVERIFY(run.waitForFinished(120000));
        QCOMPARE(run.exitCode(), 0);
        const QStringList untranslated = untranslatedIn(copy);
        QVERIFY2(untranslated.isEmpty(),
                 qPrintable(QStringLiteral("run scripts/update-translations: ") + untranslated.join(QLatin1Char('|'))));
    }

    // An English start: the menus, toolbars and panes show no Japanese.
    void englishStartShowsNoJapanese()
    {
        chooseInterfaceLanguage(InterfaceLanguage::English);
        QVERIFY(installInterfaceTranslation(*QCoreApplication::instance()));
        CMainFrame frame;
        QStringList texts;
        for (const QAction* top : frame.menuBar()->actions()) {
            QVERIFY(top->menu());
            emit top->menu()->aboutToShow();  // the pane list fills when it opens
            collectMenuTexts(top->menu(), texts);
        }
        for (const QToolBar* toolBar : frame.findChildren<QToolBar*>()) {
            texts << toolBar->windowTitle();
            for (const QAction* action : toolBar->actions()) texts << action->text()
                << action->toolTip();
        }
        for (const QDockWidget* pane : frame.findChildren<QDockWidget*>())
            texts << pane->windowTitle();
        for (const QTabWidget* tabs : frame.findChildren<QTabWidget*>())
            for (int i = 0; i < tabs->count(); ++i)
                texts << tabs->tabText(i);
        QVERIFY(texts.contains(QStringLiteral("&File")));
        const QStringList japanese = japaneseAmong(texts);
        QVERIFY2(japanese.isEmpty(), qPrintable(japanese.join(QLatin1Char('|'))));

        // The readings' fixed texts, a name before its unit among them; values stay.
        COutputWnd* output = frame.findChild<COutputWnd*>();
        QVERIFY(output);
        output->ShowReadings(
            Listing{{{"読み取り値", 100}, {"値", 100}, {"備考", 100}},
                    {{"ゲイン余裕 [dB]", "12.3", ""}, {"位相余裕 [deg]", "", "掃引範囲で位相が -180° を横切らない"}}});
        const auto* readings = qobject_cast<QTableWidget*>(output->findChild<QTabWidget*>()->widget(3));
        QVERIFY(readings);
        QCOMPARE(readings->horizontalHeaderItem(0)->text(), QStringLiteral("Reading"));
        QCOMPARE(readings->item(0, 0)->text(), QStringLiteral("Gain margin [dB]"));
        QCOMPARE(readings->item(0, 1)->text(), QStringLiteral("12.3"));
        QCOMPARE(readings->item(1, 2)->text(), QStringLiteral("the phase does not cross −180° within the sweep"));
    }

    // Texts the analysis fills with numbers read in the interface's language
    // with the same numbers; in Japanese they stay as the analysis made them.
    void numberedReadingsFollowTheLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("remarks");
        QTest::newRow("English") << int(InterfaceLanguage::English)
                                 << QStringList{
                                        "closed-loop poles in the right half-plane: 2. Margins measure the distance to "
                                        "instability only for a stable loop",
                                        "multiplicity 2",
                                        "evaluated along s = 1.000000E-003 + j omega, which passes the poles on the "
                                        "imaginary axis on their right",
                                        "the given number of unstable open-loop poles, P = 1, differs from the 0 the "
                                        "search finds right of the imaginary axis",
                                        "closed-loop poles the search finds on or right of the imaginary axis: 2"};
        QTest::newRow("Japanese") << int(InterfaceLanguage::Japanese)
                                  << QStringList{"右半平面の閉ループ極 2 個。余裕は安定なループでのみ不安定までの距離を表す",
                                                 "重複度 2",
                                                 "虚軸上の極を右に避け、s = 1.000000E-003 + j omega の経路で評価",
                                                 "指定の開ループ不安定極の数 P = 1 は、探索で虚軸の右に見つけた 0 個と異なる",
                                                 "探索で虚軸上または虚軸の右に見つけた閉ループの極: 2 個"};
    }

    void numberedReadingsFollowTheLanguage()
    {
        QFETCH(int, language);
        QFETCH(QStringList, remarks);
        speak(InterfaceLanguage(language));
        COutputWnd output;
        output.ShowReadings(unstableLoopReadings());
        const QTableWidget* readings = output.readingsList();
        QStringList shown;
        for (int row = 0; row < readings->rowCount(); ++row)
            if (readings->item(row, 2) && !readings->item(row, 2)->text().isEmpty())
                shown << readings->item(row, 2)->text();
        QCOMPARE(shown, remarks);
    }

private:
    QTemporaryDir settingsDir_;
};

QTEST_MAIN(InterfaceLanguageTest)
#include "interface_language_test.moc"
