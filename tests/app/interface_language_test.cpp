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

private:
    QTemporaryDir settingsDir_;
};

QTEST_MAIN(InterfaceLanguageTest)
#include "interface_language_test.moc"
