// Readings drawn on the graphs: the Bode marks and the FILT error band appear
// only when their settings ask for them, and otherwise leave the picture as it was.
#include <QtTest>
#include <vector>

#include "recording_surface.h"
#include "view/graph_drawing.h"
#include "view/image_export.h"

namespace {

// A Bode view on a logarithmic 0.1 .. 100 rad/s, dB axis, with readings taken.
ViewData bodeViewWithReadings()
{
    ViewData view;
    view.pointCount = 2;
    view.frequencyPoints[0] = FrequencyPoint{0.1, q_complex(10, 0)};
    view.frequencyPoints[1] = FrequencyPoint{100, q_complex(0.01, 0)};
    view.bode.linearFreqAxis = 0;
    view.bode.linearGain = 0;
    view.bode.freqAxisMin = 0.1;
    view.bode.freqAxisMax = 100;
    view.bode.dbRef = 40;
    view.bode.dbDiv = 10;
    view.readings.state = READINGS_TAKEN;
    BodeReadings& r = view.readings.bode;
    r.gainCrossover = 1.0;
    r.phaseMargin = 32.6;
    r.phaseCrossover = 3.16;
    r.gainMargin = 9.54;
    r.bandwidth = 0.5;
    r.peakGain = 6.0;
    r.peakOmega = 0.8;
    return view;
}

ViewData timeViewWithErrors(int count)
{
    ViewData view;
    view.graphMode = GRAPH_FILT;
    view.pointCount = count;
    for (int i = 0; i < count; ++i) {
        view.timePoints[size_t(i)] = TimePoint{i * 2.5, 1.0};
        view.levelErrors[size_t(i)] = 0.1;
    }
    view.errorEstimateTaken = 1;
    return view;
}

RecordingSurface drawn(const ViewData& view)
{
    RecordingSurface surface;
    drawGraph(surface, view, GraphFonts{}, false);
    return surface;
}

QImage pictureOf(const ViewData& view) { return renderGraphImage(view, GraphFonts{}); }

QStringList texts(const RecordingSurface& surface)
{
    QStringList all;
    for (const auto& text : surface.texts)
        all << text.text;
    return all;
}

}  // namespace

class ReadingMarksTest : public QObject {
    Q_OBJECT
private slots:
    void settingsOffLeaveThePictureAsWithoutReadings();
    void marksOnWriteEachReadingAtItsFrequency();
    void labelsCoverNoCurveAndNoOtherLabel();
    void bandFollowsTheCurveWhileTheSettingsAskForIt();
    void anUnknownErrorFillsTheHeightAtItsPoint();
};

void ReadingMarksTest::settingsOffLeaveThePictureAsWithoutReadings()
{
    ViewData bode = bodeViewWithReadings();
    ViewData bodeWithout = bode;
    bodeWithout.readings = RunReadings{};
    QCOMPARE(pictureOf(bode), pictureOf(bodeWithout));
    bode.bode.showReadings = 1;
    QVERIFY(pictureOf(bode) != pictureOf(bodeWithout));

    ViewData time = timeViewWithErrors(3);
    ViewData timeWithout = time;
    timeWithout.errorEstimateTaken = 0;
    QCOMPARE(pictureOf(time), pictureOf(timeWithout));
    time.settings.filtErrorEstimate = 1;
    QVERIFY(pictureOf(time) != pictureOf(timeWithout));
}

void ReadingMarksTest::marksOnWriteEachReadingAtItsFrequency()
{
    ViewData view = bodeViewWithReadings();
    view.bode.showReadings = 1;
    struct Case {
        int radianUnits;
        int linearGain;
        std::vector<const char*> labels;
    };
    const Case cases[] = {
        {1, 0, {"PM 0.569 rad (1 rad/sec)", "GM 9.54 dB (3.16 rad/sec)", "BW 0.5 rad/sec", "Peak 6 dB (0.8 rad/sec)"}},
        {0, 1, {"PM 32.6 deg (0.159 Hz)", "GM 3 (0.503 Hz)", "Peak 2 (0.127 Hz)"}},
    };
    for (const Case& c : cases) {
        view.bode.radianUnits = c.radianUnits;
        view.bode.linearGain = c.linearGain;
        const QStringList written = texts(drawn(view));
        for (const char* label : c.labels)
            QVERIFY2(written.contains(QString::fromUtf8(label)), label);
    }
    view.bode.radianUnits = 1;
    view.bode.linearGain = 0;
    // The phase margin's bar stands at 1 rad/s: a third of the way along 0.1 .. 100 on 80 .. 240.
    bool barAtOne = false;
    for (const auto& line : drawn(view).lines)
        barAtOne |= line.pen.width == 3 && line.x1 == 133 && line.x2 == 133 && line.clipped;
    QVERIFY(barAtOne);

    // Without a reading its mark is left out; without phase, the phase margin too.
    view.readings.bode.gainMargin.reset();
    view.bode.showPhase = 0;
    const QStringList fewer = texts(drawn(view));
    QVERIFY(!fewer.join("|").contains("GM "));
    QVERIFY(!fewer.join("|").contains("PM "));
    QVERIFY(fewer.contains(QString::fromUtf8("BW 0.5 rad/sec")));
}

// The gain runs flat near the top edge and the phase a little lower: the
// labels move where they cover neither curve nor each other.
void ReadingMarksTest::labelsCoverNoCurveAndNoOtherLabel()
{
    ViewData view = bodeViewWithReadings();
    view.bode.showReadings = 1;
    view.bode.lineWidth = 4;  // the curves' lines, told apart from the marks'
    view.frequencyPoints[0].value = q_complex(63.1, 0);
    view.frequencyPoints[1].value = q_complex(63.1, 0);
    const RecordingSurface surface = drawn(view);
    std::vector<QRect> labels;
    for (const auto& text : surface.texts)
        for (const char* name : {"PM ", "GM ", "BW ", "Peak "})
            if (text.text.startsWith(QString::fromUtf8(name)))
                labels.push_back(QRect(text.x, text.y, RecordingSurface::kCharWidth * int(text.text.size()),
                                       RecordingSurface::kTextHeight));
    QCOMPARE(labels.size(), size_t(4));
    for (size_t i = 0; i < labels.size(); ++i) {
        for (size_t j = i + 1; j < labels.size(); ++j)
            QVERIFY(!labels[i].intersects(labels[j]));
        QVERIFY(view.plotRect.top <= labels[i].top() && labels[i].bottom() <= view.plotRect.bottom);
        for (const auto& line : surface.lines) {
            if (line.pen.width != 4)
                continue;
            for (double t = 0; t <= 1; t += 1.0 / 512) {
                const QPoint p(int(line.x1 + t * (line.x2 - line.x1)), int(line.y1 + t * (line.y2 - line.y1)));
                QVERIFY2(!labels[i].contains(p), qPrintable(QString("label %1 covers a curve").arg(i)));
            }
        }
    }
}

void ReadingMarksTest::bandFollowsTheCurveWhileTheSettingsAskForIt()
{
    ViewData view = timeViewWithErrors(3);
    QVERIFY(drawn(view).polygons.empty());

    view.settings.filtErrorEstimate = 1;
    const RecordingSurface surface = drawn(view);
    QCOMPARE(surface.polygons.size(), size_t(1));
    const RecordingSurface::Polygon& band = surface.polygons[0];
    QVERIFY(band.clipped);
    // Level 1 +- 0.1 on the axis 0 .. 2 over 120 pixels: 6 pixels each way around y = 120.
    QCOMPARE(band.corners, QPolygon({QPoint(80, 114), QPoint(120, 114), QPoint(160, 114), QPoint(160, 126),
                                     QPoint(120, 126), QPoint(80, 126)}));
}

void ReadingMarksTest::anUnknownErrorFillsTheHeightAtItsPoint()
{
    ViewData view = timeViewWithErrors(5);
    view.settings.filtErrorEstimate = 1;
    view.levelErrors[2] = INFINITY;
    const RecordingSurface surface = drawn(view);
    // The known stretches on either side, and between them a column from
    // halfway to the point before (t = 3.75) to halfway to the point after.
    QCOMPARE(surface.polygons.size(), size_t(3));
    QCOMPARE(surface.polygons[0].corners,
             QPolygon({QPoint(80, 114), QPoint(120, 114), QPoint(120, 126), QPoint(80, 126)}));
    const GraphRect& plot = view.plotRect;
    QCOMPARE(surface.polygons[1].corners, QPolygon({QPoint(140, plot.top), QPoint(180, plot.top),
                                                    QPoint(180, plot.bottom), QPoint(140, plot.bottom)}));
    QCOMPARE(surface.polygons[2].corners,
             QPolygon({QPoint(200, 114), QPoint(240, 114), QPoint(240, 126), QPoint(200, 126)}));
}

QTEST_MAIN(ReadingMarksTest)
#include "reading_marks_test.moc"
