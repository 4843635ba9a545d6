// The value's read-outs: output LEDs, bit labels, decimal value, and the
// seven-segment hexadecimal digit, both called by name and reached by count
// steps.
#include "support/ClockHelpers.h"
#include "support/PanelFixture.h"

#include <QTest>

namespace {

using Member = void (Banc_sim::*)();

// The index is the value the member draws, and the data function pairs sorties[v] with v, so the
// order must stay 0 to 15.
const Member sorties[16] = {
    &Banc_sim::Sorties_0,  &Banc_sim::Sorties_1,  &Banc_sim::Sorties_2,  &Banc_sim::Sorties_3,
    &Banc_sim::Sorties_4,  &Banc_sim::Sorties_5,  &Banc_sim::Sorties_6,  &Banc_sim::Sorties_7,
    &Banc_sim::Sorties_8,  &Banc_sim::Sorties_9,  &Banc_sim::Sorties_10, &Banc_sim::Sorties_11,
    &Banc_sim::Sorties_12, &Banc_sim::Sorties_13, &Banc_sim::Sorties_14, &Banc_sim::Sorties_15};

const Member chiffres[16] = {
    &Banc_sim::Chiffre_0, &Banc_sim::Chiffre_1, &Banc_sim::Chiffre_2, &Banc_sim::Chiffre_3,
    &Banc_sim::Chiffre_4, &Banc_sim::Chiffre_5, &Banc_sim::Chiffre_6, &Banc_sim::Chiffre_7,
    &Banc_sim::Chiffre_8, &Banc_sim::Chiffre_9, &Banc_sim::Chiffre_A, &Banc_sim::Chiffre_B,
    &Banc_sim::Chiffre_C, &Banc_sim::Chiffre_D, &Banc_sim::Chiffre_E, &Banc_sim::Chiffre_F};

// Serves only as the list of names allowed to change. The LED checks build the same names from the
// bit number, so a renamed picture has to be changed in both places.
const QStringList ledPictures = {"q0w", "q0r", "q1w", "q1r", "q2w", "q2r", "q3w", "q3r"};
// Order matters: entry i is compared with character i of the bit string, so Lab1 carries the most
// significant bit. For 8, "1000", Lab1 reads 1 and the other three read 0.
const QStringList bitLabels = {"Lab1", "Lab2", "Lab3", "Lab4"};
// Order matters: index s stands for the letter 'a' + s, so index 2 is c3 and is checked against
// the letter c.
const QStringList segments = {"a3", "b3", "c3", "d3", "e3", "f3", "g3"};

// Gives the panel a look of its own before a member runs: a few count steps
// (so Valeur_n, Lab_n and every read-out hold `value`) and preset P1 set
// (Lab_P "2", its LED red).
void prepare(PanelFixture &f, int value)
{
    // Zero takes a full lap of 16 steps instead of none, so that the read-outs have been redrawn
    // by counting and the panel is not simply in its start state.
    for (int i = 0; i < (value == 0 ? 16 : value); ++i)
        f.pulse();
    f.click("ImD1fermé");
    QCOMPARE(f.banc->Valeur_n, value);
    QCOMPARE(f.caption("Lab_P"), QString("2"));
}

} // namespace

// Lets QTest hold the member pointer as a column type, which addColumn, the row streaming and
// QFETCH rely on. It stands outside the unnamed namespace because the macro specialises a Qt
// template at global scope.
Q_DECLARE_METATYPE(Member)

class tst_Readouts final : public QObject
{
    Q_OBJECT

private slots:
    // QTest runs a slot ending in _data first and then calls the slot of the same name once per
    // row, so the two names must stay in step.
    void sortiesDrawTheirOwnValue_data();
    void sortiesDrawTheirOwnValue();
    void chiffresDrawTheirGlyph_data();
    void chiffresDrawTheirGlyph();
    void everyValueByCountSteps_data();
    void everyValueByCountSteps();
};

void tst_Readouts::sortiesDrawTheirOwnValue_data()
{
    QTest::addColumn<Member>("member");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("bits"); // Lab1 Lab2 Lab3 Lab4, and Q3 Q2 Q1 Q0 red
    QTest::addColumn<QString>("decimal");
    QTest::addColumn<bool>("fromStart");
    const char *const bits[16] = {"0000", "0001", "0010", "0011", "0100", "0101", "0110", "0111",
                                  "1000", "1001", "1010", "1011", "1100", "1101", "1110", "1111"};
    const char *const decimal[16] = {"0", "1", "2",  "3",  "4",  "5",  "6",  "7",
                                     "8", "9", "10", "11", "12", "13", "14", "15"};
    for (int v = 0; v < 16; ++v) {
        // From the start look both pictures of every LED show; after the
        // opposite value every pair must turn over.
        QTest::addRow("Sorties_%d from the start", v)
            << sorties[v] << v << QString(bits[v]) << QString(decimal[v]) << true;
        // XOR with 15 flips all four bits: for 5 (0101) the panel first counts to 10 (1010), so no
        // LED or bit label already has the right state.
        QTest::addRow("Sorties_%d after counting to %d", v, v ^ 15)
            << sorties[v] << v << QString(bits[v]) << QString(decimal[v]) << false;
    }
}

void tst_Readouts::sortiesDrawTheirOwnValue()
{
    QFETCH(Member, member);
    QFETCH(int, value);
    QFETCH(QString, bits);
    QFETCH(QString, decimal);
    QFETCH(bool, fromStart);
    PanelFixture f;
    if (!fromStart)
        prepare(f, value ^ 15);
    const Look before = look(f);

    (f.banc.get()->*member)();

    for (int q = 0; q < 4; ++q) {
        // The string starts with the highest bit while q counts from the lowest, hence 3 - q. For
        // 4, "0100", only q = 2 reads bits[1] = '1' and expects red.
        const bool red = bits[3 - q] == u'1';
        const QByteArray w = "q" + QByteArray::number(q) + "w";
        const QByteArray r = "q" + QByteArray::number(q) + "r";
        // Both pictures are tested because one may be shown without the other being hidden; a pair
        // with both or neither visible fails.
        QVERIFY2(
            f.shown(r) == red && f.shown(w) == !red,
            qPrintable(
                QString("Q%1 must show only its %2 picture").arg(q).arg(red ? "red" : "white")));
    }
    for (int i = 0; i < 4; ++i)
        QCOMPARE(f.caption(bitLabels[i].toUtf8()), QString(bits[i]));
    QCOMPARE(f.caption("H_dec"), decimal);

    const Look after = look(f);
    // Whatever changed beyond the LEDs, bit labels and decimal caption is left in the list, so an
    // empty list proves the member touched nothing else.
    QCOMPARE(outside(changed(before, after), ledPictures + bitLabels + QStringList{"H_dec"}),
             QStringList());
    // Drawing must not move the count: after counting to 10, Sorties_5 shows 5 while Valeur_n
    // stays 10.
    QCOMPARE(after["Valeur_n"], before["Valeur_n"]);

    (f.banc.get()->*member)();
    // A second call must leave the look as it is, which catches a member that toggles pictures
    // instead of setting them.
    QCOMPARE(look(f), after);
}

void tst_Readouts::chiffresDrawTheirGlyph_data()
{
    QTest::addColumn<Member>("member");
    QTest::addColumn<QString>("lit");
    QTest::addColumn<QString>("character");
    QTest::addColumn<Member>("before");
    struct Row
    {
        const char *name;
        Member member;
        const char *lit;
        const char *character;
    };
    const Row rows[] = {
        {"Efface_chiffre", &Banc_sim::Efface_chiffre, "", " "},
        {"Chiffre_0", &Banc_sim::Chiffre_0, "abcdef", "0"},
        {"Chiffre_1", &Banc_sim::Chiffre_1, "bc", "1"},
        {"Chiffre_2", &Banc_sim::Chiffre_2, "abdeg", "2"},
        {"Chiffre_3", &Banc_sim::Chiffre_3, "abcdg", "3"},
        {"Chiffre_4", &Banc_sim::Chiffre_4, "bcfg", "4"},
        {"Chiffre_5", &Banc_sim::Chiffre_5, "acdfg", "5"},
        {"Chiffre_6 with its top bar", &Banc_sim::Chiffre_6, "acdefg", "6"},
        {"Chiffre_7 as a b c alone", &Banc_sim::Chiffre_7, "abc", "7"},
        {"Chiffre_8", &Banc_sim::Chiffre_8, "abcdefg", "8"},
        {"Chiffre_9 with its bottom bar", &Banc_sim::Chiffre_9, "abcdfg", "9"},
        {"Chiffre_A", &Banc_sim::Chiffre_A, "abcefg", "A"},
        {"Chiffre_B lower-case", &Banc_sim::Chiffre_B, "cdefg", "b"},
        {"Chiffre_C", &Banc_sim::Chiffre_C, "adef", "C"},
        {"Chiffre_D lower-case", &Banc_sim::Chiffre_D, "bcdeg", "d"},
        {"Chiffre_E", &Banc_sim::Chiffre_E, "adefg", "E"},
        {"Chiffre_F", &Banc_sim::Chiffre_F, "aefg", "F"},
    };
    // Each glyph gets three starts. After 8 all segments are lit, so the member must turn off the
    // unwanted ones; after blank it must turn on the wanted ones; after itself nothing may flip.
    for (const Row &row : rows) {
        QTest::addRow("%s after 8", row.name)
            << row.member << QString(row.lit) << QString(row.character) << &Banc_sim::Chiffre_8;
        QTest::addRow("%s after blank", row.name)
            << row.member << QString(row.lit) << QString(row.character)
            << &Banc_sim::Efface_chiffre;
        QTest::addRow("%s twice", row.name)
            << row.member << QString(row.lit) << QString(row.character) << row.member;
    }
}

void tst_Readouts::chiffresDrawTheirGlyph()
{
    QFETCH(Member, member);
    QFETCH(QString, lit);
    QFETCH(QString, character);
    QFETCH(Member, before);
    PanelFixture f;
    // Counting to 3 and setting the preset moves the rest of the panel away from its start look,
    // so a glyph member that resets something else shows up in the final comparison.
    prepare(f, 3);
    (f.banc.get()->*before)();
    const Look earlier = look(f);

    (f.banc.get()->*member)();

    for (int s = 0; s < 7; ++s) {
        const QChar letter(char('a' + s));
        QVERIFY2(f.shown(segments[s].toUtf8()) == lit.contains(letter),
                 qPrintable(QString("segment %1 must be %2")
                                .arg(letter)
                                .arg(lit.contains(letter) ? "lit" : "dark")));
    }
    QCOMPARE(f.digit(), character);
    // Only segments may differ from the earlier look; the count, LEDs, labels and preset must
    // survive the drawing.
    QCOMPARE(outside(changed(earlier, look(f)), segments), QStringList());
}

void tst_Readouts::everyValueByCountSteps_data()
{
    QTest::addColumn<bool>("down");
    QTest::newRow("counting up") << false;
    QTest::newRow("counting down") << true;
}

void tst_Readouts::everyValueByCountSteps()
{
    QFETCH(bool, down);
    PanelFixture f;
    if (down)
        f.click("upr");
    const QString word = down ? " décompte" : " compte";
    int expected = 0;
    for (int i = 0; i < 16; ++i) {
        // Adding 15 modulo 16 is one step down without going negative: 0 gives 15, then 30 % 16
        // gives 14. Subtracting 1 would yield -1 at the wrap, since % keeps the sign in C++.
        expected = (expected + (down ? 15 : 1)) % 16;
        f.pulse();
        // All four read-outs must agree after every step, and the message prints each one
        // separately to show which lags behind.
        QVERIFY2(f.readoutsShow(expected),
                 qPrintable(QString("step %1: LEDs %2, bits %3, decimal %4, digit '%5'")
                                .arg(i + 1)
                                .arg(f.ledValue())
                                .arg(f.bitLabelValue())
                                .arg(f.caption("H_dec"), f.digit())));
        QCOMPARE(f.caption("Lab_n"), QString::number(expected) + word);
        QCOMPARE(f.banc->Valeur_n, expected);
    }
    // Sixteen steps make one full lap either way, so the last pass has also checked the wrap: 15
    // to 0 going up, 0 to 15 on the first step going down.
    QCOMPARE(expected, 0);
}

QTEST_MAIN(tst_Readouts)
#include "tst_readouts.moc"
