// The preset switches P0 to P3: their pictures, LEDs, levels, preset word and
// read-out, which leave the counter alone; their refusal while CE is 1; and
// which switch a click reaches where the pictures overlap.
#include "support/PanelFixture.h"
#include "support/PresetHelpers.h"

#include "platform/Controls.h"

#include <QTest>

// Qt Test runs a function once per row of the _data function with the same name, and a fresh
// PanelFixture is built in each run, so no clicks carry over. Inputs are numbered 0 to 3 and words
// put P3 first: input 0 is the last character.
class tst_Presets final : public QObject
{
    Q_OBJECT

private slots:
    void presetWords_data();
    void presetWords();
    void refusedWhileCeIsOne_data();
    void refusedWhileCeIsOne();
    void resetWhitensTheLedsAndTheNextClickRedrawsOne();
    void overlappingSwitches_data();
    void overlappingSwitches();
};

void tst_Presets::presetWords_data()
{
    QTest::addColumn<QList<int>>("opened"); // inputs, in click order
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("value");
    QTest::newRow("P1 alone") << QList<int>{1} << "0010"
                              << "2";
    // Opening P2 shows 4 and then P1 makes it 6, so closing them in reverse must show 4 and then
    // 0.
    QTest::newRow("P2 and P1") << QList<int>{2, 1} << "0110"
                               << "6";
    QTest::newRow("all four") << QList<int>{0, 1, 2, 3} << "1111"
                              << "15";
    QTest::newRow("P3 alone") << QList<int>{3} << "1000"
                              << "8";
    QTest::newRow("P0 alone") << QList<int>{0} << "0001"
                              << "1";
}

void tst_Presets::presetWords()
{
    QFETCH(QList<int>, opened);
    QFETCH(QString, word);
    QFETCH(QString, value);
    PanelFixture f;
    // The counter at 3, so that a preset leaking into it would show.
    for (int i = 0; i < 3; ++i)
        f.pulse();
    const QString counter = counterLook(f);

    // Used as a stack: it starts with the read-out before any click, so it still holds one entry
    // after the last switch has been closed again. For P2 and P1 it grows to 0, 4, 6.
    QStringList shownBefore = {f.caption("Lab_P")};
    for (int input : opened) {
        f.click(closedSwitch(input));
        QCOMPARE(counterLook(f), counter);
        // Compared after each click, as the word has to follow the levels at once and not only at
        // the end.
        QCOMPARE(f.banc->Mot_P, presetLevels(f));
        shownBefore << f.caption("Lab_P");
    }
    QCOMPARE(switchesDrawn(f), word);
    QCOMPARE(presetLeds(f), word);
    QCOMPARE(presetLevels(f), word);
    QCOMPARE(f.banc->Mot_P, word);
    QCOMPARE(f.caption("Lab_P"), value);

    // A second click on each, last opened first, brings back each earlier
    // read-out.
    for (auto it = opened.crbegin(); it != opened.crend(); ++it) {
        f.click(openSwitch(*it));
        // The top entry is the read-out before this click; with it gone, the last one is what
        // showed before the switch was opened.
        shownBefore.removeLast();
        QCOMPARE(f.caption("Lab_P"), shownBefore.last());
        QCOMPARE(f.banc->Mot_P, presetLevels(f));
        QCOMPARE(counterLook(f), counter);
    }
    QCOMPARE(switchesDrawn(f), QString("0000"));
    QCOMPARE(presetLeds(f), QString("0000"));
    QCOMPARE(presetLevels(f), QString("0000"));
    QCOMPARE(f.banc->Mot_P, QString("0000"));
    QCOMPARE(f.caption("Lab_P"), QString("0"));
    QVERIFY(f.boxes.isEmpty());
}

void tst_Presets::refusedWhileCeIsOne_data()
{
    QTest::addColumn<int>("input");
    QTest::addColumn<bool>("open");
    for (int input = 0; input < 4; ++input) {
        QTest::addRow("P%d closed", input) << input << false;
        QTest::addRow("P%d open", input) << input << true;
    }
}

void tst_Presets::refusedWhileCeIsOne()
{
    QFETCH(int, input);
    QFETCH(bool, open);
    PanelFixture f;
    // Opened while CE is still 0, because at CE 1 this click would be refused too.
    if (open)
        f.click(closedSwitch(input));
    const QByteArray name = open ? openSwitch(input) : closedSwitch(input);
    const auto look = [&] {
        // Puts the pictures, LEDs, levels, word and read-out in one list, so one comparison shows
        // that the refused click left them all alone.
        return QStringList{switchesDrawn(f), presetLeds(f), presetLevels(f), f.banc->Mot_P,
                           f.caption("Lab_P")};
    };
    const QStringList before = look();

    f.click("B_0");
    f.click(name);
    QCOMPARE(f.boxes.size(), 1);
    QCOMPARE(look(), before);

    // Back at CE 0 the refused click is not replayed; a new one works.
    f.click("B_1");
    QCOMPARE(look(), before);
    // The refused click left the same picture showing, so the same name still reaches the switch.
    f.click(name);
    QCOMPARE(f.boxes.size(), 1);
    // The index counts from the left, where P3 stands: input 0 replaces character 3 and gives
    // 0001, input 2 replaces character 1 and gives 0100.
    QString word = open ? QString("0000") : QString("0000").replace(3 - input, 1, '1');
    QCOMPARE(switchesDrawn(f), word);
    QCOMPARE(presetLeds(f), word);
    QCOMPARE(presetLevels(f), word);
    QCOMPARE(f.caption("Lab_P"), QString::number(word.toInt(nullptr, 2)));
}

void tst_Presets::resetWhitensTheLedsAndTheNextClickRedrawsOne()
{
    PanelFixture f;
    f.click(closedSwitch(0));
    f.pulse("mrw");
    QCOMPARE(presetLeds(f), QString("0000"));
    // The reset whitens the LED but keeps P0 at 1 in the switch, the level and the read-out.
    QCOMPARE(switchesDrawn(f), QString("0001"));
    QCOMPARE(presetLevels(f), QString("0001"));
    QCOMPARE(f.caption("Lab_P"), QString("1"));

    f.click(openSwitch(0));
    QCOMPARE(switchesDrawn(f), QString("0000"));
    QCOMPARE(presetLeds(f), QString("0000"));
    QCOMPARE(presetLevels(f), QString("0000"));
    QCOMPARE(f.caption("Lab_P"), QString("0"));
    // Opening it again is what lights the LED, since a click redraws it from the new level.
    f.click(closedSwitch(0));
    QCOMPARE(presetLeds(f), QString("0001"));
    QCOMPARE(f.caption("Lab_P"), QString("1"));
}

void tst_Presets::overlappingSwitches_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QPoint>("point"); // in the panel's inside
    QTest::addColumn<QString>("after");
    // Closed pictures are 33 px wide on a 24 px pitch: P0's spans x 262-294
    // and P1's, on top of it, 286-318. Open ones are 28 px: 266-293, 290-317.
    QTest::newRow("closed, P0's drawn switch") << "0000" << QPoint(278, 90) << "0001";
    QTest::newRow("closed, last column P0 has alone") << "0000" << QPoint(285, 90) << "0001";
    QTest::newRow("closed, first column under P1") << "0000" << QPoint(286, 90) << "0010";
    QTest::newRow("closed, P0's right edge") << "0000" << QPoint(294, 70) << "0010";
    // P2's closed picture spans x 310-342, so 312 lies on both and P1 takes the click.
    QTest::newRow("closed, P1 over P2") << "0000" << QPoint(312, 90) << "0010";
    QTest::newRow("closed, P3 over P2") << "0000" << QPoint(336, 90) << "1000";
    QTest::newRow("open, P0's drawn switch") << "0011" << QPoint(278, 90) << "0010";
    QTest::newRow("open, last column P0 has alone") << "0011" << QPoint(289, 90) << "0010";
    QTest::newRow("open, first column under P1") << "0011" << QPoint(290, 90) << "0001";
    QTest::newRow("open, P0's right edge") << "0011" << QPoint(293, 108) << "0001";
    // Open, P2's picture spans 314-341 and lies over P1's, the reverse of the closed order, so P2
    // closes and 0110 becomes 0010.
    QTest::newRow("open, P2 over P1") << "0110" << QPoint(316, 90) << "0010";
    QTest::newRow("closed P1 over open P0") << "0001" << QPoint(291, 90) << "0011";
}

void tst_Presets::overlappingSwitches()
{
    QFETCH(QString, before);
    QFETCH(QPoint, point);
    QFETCH(QString, after);
    PanelFixture f;
    setPresets(f, before);
    // Clicks by position and not by name, so the stacking of the pictures decides which switch
    // gets it.
    f.clickAt(f.banc->Picture1->inside(), point);
    QCOMPARE(presetLevels(f), after);
    QCOMPARE(switchesDrawn(f), after);
    QCOMPARE(presetLeds(f), after);
}

QTEST_MAIN(tst_Presets)
#include "tst_presets.moc"
