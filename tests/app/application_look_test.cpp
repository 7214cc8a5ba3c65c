/*
 * Tests reading a stored application look from QSettings and applying looks to the running
 * application. storedLookOrTheDefault writes into a separate INI file for each data row, named by
 * the row's tag, so no row sees another row's value. The other slots call applyApplicationLook and
 * then compare appliedApplicationLook, the palette's window colour and a grabbed toolbar image.
 */
#include "app/application_look.h"
#include "gui/commands/command_ids.h"

#include <QApplication>
#include <QSet>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

namespace {

const int kAllLooks[] = {ID_VIEW_APPLOOK_WIN_2000,      ID_VIEW_APPLOOK_OFF_XP,         ID_VIEW_APPLOOK_WIN_XP,
                         ID_VIEW_APPLOOK_OFF_2003,      ID_VIEW_APPLOOK_VS_2005,        ID_VIEW_APPLOOK_VS_2008,
                         ID_VIEW_APPLOOK_OFF_2007_BLUE, ID_VIEW_APPLOOK_OFF_2007_BLACK, ID_VIEW_APPLOOK_OFF_2007_SILVER,
                         ID_VIEW_APPLOOK_OFF_2007_AQUA};

// What a toolbar looks like in the look now in force.
QImage toolbarImage()
{
    // A new toolbar is made on each call, so its image shows only the look in force at that
    // moment.
    QToolBar toolbar;
    toolbar.resize(120, 30);
    return toolbar.grab().toImage();
}

} // namespace

class ApplicationLookTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir directory_;

private slots:
    void storedLookOrTheDefault_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<int>("look");
        // A missing value, a number outside the known ranges and a non-numeric string all fall
        // back to ID_VIEW_APPLOOK_VS_2008.
        QTest::newRow("missing") << QVariant() << int(ID_VIEW_APPLOOK_VS_2008);
        QTest::newRow("black") << QVariant(216) << int(ID_VIEW_APPLOOK_OFF_2007_BLACK);
        QTest::newRow("windows 2000") << QVariant(205) << int(ID_VIEW_APPLOOK_WIN_2000);
        QTest::newRow("between the ranges") << QVariant(212) << int(ID_VIEW_APPLOOK_VS_2008);
        QTest::newRow("not a number") << QVariant(QStringLiteral("black")) << int(ID_VIEW_APPLOOK_VS_2008);
    }

    void storedLookOrTheDefault()
    {
        QFETCH(QVariant, stored);
        QFETCH(int, look);
        QSettings store(directory_.filePath(QStringLiteral("%1.ini").arg(QTest::currentDataTag())), QSettings::IniFormat);
        if (stored.isValid())
            store.setValue(QStringLiteral("ApplicationLook"), stored);
        QCOMPARE(readApplicationLook(store), look);
    }

    void everyLookRestylesTheApplicationItsOwnWay()
    {
        QSet<QRgb> windowColours;
        QList<QImage> toolbars;
        for (int look : kAllLooks) {
            applyApplicationLook(look);
            QCOMPARE(appliedApplicationLook(), look);
            // Applying a look must not leave an override cursor behind.
            QVERIFY(!QApplication::overrideCursor());
            windowColours.insert(QApplication::palette().window().color().rgb());
            const QImage toolbar = toolbarImage();
            // QImage equality compares pixels, so two looks that draw the toolbar the same way
            // fail here.
            QVERIFY2(!toolbars.contains(toolbar), qPrintable(QStringLiteral("look %1 repeats another").arg(look)));
            toolbars.append(toolbar);
        }
        // Every look must also give its own window colour, so the ten entries of kAllLooks must
        // yield ten distinct colours.
        QCOMPARE(windowColours.size(), int(std::size(kAllLooks)));
    }

    void anIdThatIsNoLookChangesNothing()
    {
        applyApplicationLook(ID_VIEW_APPLOOK_OFF_2007_AQUA);
        const QRgb window = QApplication::palette().window().color().rgb();
        // ID_VIEW_CUSTOMIZE is a command id but not a look, so the recorded look and the palette
        // must both stay those of the aqua look applied just before.
        applyApplicationLook(ID_VIEW_CUSTOMIZE);
        QCOMPARE(appliedApplicationLook(), int(ID_VIEW_APPLOOK_OFF_2007_AQUA));
        QCOMPARE(QApplication::palette().window().color().rgb(), window);
    }
};

QTEST_MAIN(ApplicationLookTest)
#include "application_look_test.moc"
