#include "shared/TextHelpers.h"
#include "components/finder/FinderDialog.h"
#include "support/HostileInputs.h"
#include "support/TestDatabase.h"

#include <QLabel>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

TEST(TextHelpersTest, FilterNameKey)
{
    struct Case {
        int typed;
        int result;
    };
    const Case cases[] = {
        {'a', 'A'}, {'Z', 'Z'}, {u'ñ', u'Ñ'}, {u'Ñ', u'Ñ'}, {',', ','},  {'-', '-'}, {' ', ' '},
        {8, 8},     {13, 13},   {0, 0},       {'7', 0},     {'.', 0},    {'\'', 0},  {'"', 0},
        {';', 0},   {'%', 0},   {u'é', 0},    {u'ü', 0},    {0x674E, 0}, // 李
    };
    for (const Case& c : cases) {
        int key = c.typed;
        shared::FilterNameKey(key);
        EXPECT_EQ(key, c.result) << c.typed;
    }
}

TEST(TextHelpersTest, UpperCaseKey)
{
    EXPECT_EQ(shared::UpperCaseKey(0), 0);
    EXPECT_EQ(shared::UpperCaseKey('b'), 'B');
    EXPECT_EQ(shared::UpperCaseKey(u'ñ'), u'Ñ');
    EXPECT_EQ(shared::UpperCaseKey('4'), '4');
    EXPECT_EQ(shared::UpperCaseKey(8), 8);
}

TEST(TextHelpersTest, ComposeDate)
{
    struct Case {
        const char* year;
        const char* month;
        const char* day;
        const char* result;
    };
    const Case cases[] = {
        {"1980", "3", "7", "1980.03.07"},
        {"1980", "11", "", "1980.11"},
        {"1980", "", "7", "1980"}, // no month: the day is not looked at
        {"1980", "13", "7", "1980"},
        {"1980", "0", "7", "1980"},
        {"1980", "2", "32", "1980.02"},
        {"1980", "2", "0", "1980.02"},
        {"1980", "12", "31", "1980.12.31"},
        {" 1980 ", " 3 ", " 7 ", "1980.03.07"},
        {"", "3", "", ".03"},
        {"1970", "10", "9", "1970.10.09"},
        {"1970", "3x", "7", "1970.03x.07"}, // the leading number decides; the text is kept
        {"1970", "abc", "7", "1970"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(shared::ComposeDate(QString::fromUtf8(c.year), QString::fromUtf8(c.month), QString::fromUtf8(c.day)),
                  QString::fromUtf8(c.result))
            << c.year << "/" << c.month << "/" << c.day;
}

TEST(TextHelpersTest, ProperCase)
{
    const std::pair<const char*, const char*> cases[] = {
        {"NORTH WING, EAST-SIDE", "North Wing, East-Side"},
        {"north wing", "north Wing"}, // the first character is never changed
        {"", ""},
        {"A", "A"},
        {"DELA CRUZ,JUAN", "Dela Cruz,Juan"},
        {"MUÑOZ PEÑA", "Muñoz Peña"},
        {"O'NEIL", "O'neil"},
        {"  TWO  BLANKS", "  Two  Blanks"},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(shared::ProperCase(QString::fromUtf8(in)), QString::fromUtf8(out)) << in;
}

TEST(TextHelpersTest, PadRight)
{
    struct Case {
        const char* text;
        int width;
        int mode;
        const char* result;
    };
    const Case cases[] = {
        {"ABC", 15, 1, "ABC            "},
        {"  ABC ", 8, 1, "ABC     "}, // the blanks around go before padding
        {"ABCDEFGHIJKLMNOPQRST", 15, 1, "ABCDEFGHIJKLMNOPQRST"},
        {"ABCDEFGHIJKLMNO", 15, 1, "ABCDEFGHIJKLMNO"},
        {" ABCDEFGHIJKLMNO ", 15, 1, " ABCDEFGHIJKLMNO "}, // long enough: exactly as given
        {"ABC", 15, 0, ""},
        {"ABC", 15, 2, ""},
        {"", 3, 1, "   "},
        {"ABC", 0, 1, "ABC"},
        {"ÑO", 4, 1, "ÑO  "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(shared::PadRight(QString::fromUtf8(c.text), c.width, c.mode), QString::fromUtf8(c.result))
            << "'" << c.text << "' " << c.width << " " << c.mode;
}

TEST(TextHelpersTest, NullToBlank)
{
    QVariant null;
    EXPECT_EQ(shared::NullToBlank(null), QStringLiteral(" "));
    EXPECT_EQ(null, QVariant(QStringLiteral(" ")));

    QVariant typedNull(QMetaType(QMetaType::QString));
    EXPECT_EQ(shared::NullToBlank(typedNull), QStringLiteral(" "));

    QVariant five(5);
    EXPECT_EQ(shared::NullToBlank(five), QStringLiteral("5"));
    EXPECT_EQ(five, QVariant(QStringLiteral("5")));

    QVariant text(QStringLiteral("120/80"));
    EXPECT_EQ(shared::NullToBlank(text), QStringLiteral("120/80"));
    QVariant empty(QStringLiteral(""));
    EXPECT_EQ(shared::NullToBlank(empty), QString());

    QVariant date(QDate(2026, 3, 2));
    EXPECT_EQ(shared::NullToBlank(date), QStringLiteral("03/02/2026"));

    QWidget w;
    QVariant object = QVariant::fromValue(static_cast<QObject*>(&w));
    EXPECT_THROW(shared::NullToBlank(object), std::invalid_argument);
}

TEST(TextHelpersTest, StyleHeaderLabelsLayersThreeShadows)
{
    QWidget window;
    window.resize(400, 100);
    auto* heading = new QLabel(QStringLiteral("Pending Requests"), &window);
    QFont f = heading->font();
    f.setPointSize(16);
    heading->setFont(f);
    heading->setGeometry(40, 20, 200, 30);
    window.show();

    const QList<QLabel*> copies = shared::StyleHeaderLabels(heading);
    ASSERT_EQ(copies.size(), 3);
    for (QLabel* c : copies) {
        EXPECT_EQ(c->text(), heading->text());
        EXPECT_EQ(c->font(), heading->font());
        EXPECT_TRUE(c->isVisible());
        EXPECT_EQ(c->size(), heading->size());
    }
    EXPECT_LT(copies[0]->x(), heading->x());
    EXPECT_LT(copies[0]->y(), heading->y());
    EXPECT_GT(copies[1]->x(), heading->x());
    EXPECT_GT(copies[2]->x(), copies[1]->x());
    EXPECT_EQ(copies[1]->palette().color(QPalette::WindowText), QColor(0xC0, 0xC0, 0xC0));
    EXPECT_EQ(copies[2]->palette().color(QPalette::WindowText), heading->palette().color(QPalette::ButtonText));
    EXPECT_EQ(copies[0]->palette().color(QPalette::WindowText), heading->palette().color(QPalette::Window));

    heading->move(60, 30); // the shadows follow
    EXPECT_EQ(copies[1]->pos() - heading->pos(), QPoint(1, 1) * (copies[1]->x() - heading->x()));
    EXPECT_GT(copies[1]->x(), 60);
    // The heading is drawn over its shadows.
    const QObjectList& order = window.children();
    EXPECT_GT(order.indexOf(heading), order.indexOf(copies[0]));
    EXPECT_GT(order.indexOf(copies[0]), order.indexOf(copies[2]));
}

// ValidateLastName asks the patient component for the spelling.
class ValidateLastNameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        tc.database.insert(QStringLiteral("PATIENT_DATA..tbMaster"),
                           {{QStringLiteral("HospNum"), QStringLiteral("H1")},
                            {QStringLiteral("LastName"), QStringLiteral("DELA CRUZ")}});
        tc.database.insert(
            QStringLiteral("PATIENT_DATA..tbMaster"),
            {{QStringLiteral("HospNum"), QStringLiteral("H2")}, {QStringLiteral("LastName"), QStringLiteral("MUÑOZ")}});
        QString server;
        ASSERT_TRUE(finder.InitConnection(server, &tc.conn()));
        tc.ctx.gFinderDialog = &finder;
        tc.conn().trace().setEnabled(true);
    }
    int checks() { return int(tc.conn().trace().matching(QStringLiteral("sp_Adm_ValidateLastName")).size()); }

    test::TestContext tc;
    components::FinderDialog finder;
};

TEST_F(ValidateLastNameTest, EmptyNameAnswersTheFlagWithoutAQuery)
{
    QString name = QStringLiteral("   ");
    EXPECT_TRUE(shared::ValidateLastName(tc.ctx, name, true, false));
    EXPECT_FALSE(shared::ValidateLastName(tc.ctx, name, false, true));
    EXPECT_EQ(name, QStringLiteral("   "));
    EXPECT_EQ(checks(), 0);
    EXPECT_TRUE(tc.messages.shown().isEmpty());
}

TEST_F(ValidateLastNameTest, SuffixesAreRefused)
{
    const char* refused[] = {"SANTOS JR", "SANTOS SR", "REYES II", "REYES III", "IVAN", "DE LA IVORY", "JR SANTOS"};
    for (const char* n : refused) {
        tc.messages.clear();
        QString name = QString::fromUtf8(n);
        EXPECT_FALSE(shared::ValidateLastName(tc.ctx, name, false, true)) << n;
        EXPECT_EQ(name, u' ' + QString::fromUtf8(n) + u' ');
        ASSERT_EQ(tc.messages.shown().size(), 1) << n;
        EXPECT_EQ(tc.messages.last().text,
                  QStringLiteral("Please enter labels like Jr, Sr, II, VI or the like in the patient's firstname..."));
        EXPECT_EQ(tc.messages.last().icon, ui::Icon::Critical);
        EXPECT_TRUE(tc.messages.last().title.isEmpty());
    }
    // Case counts, and "JR" inside a word is no suffix.
    for (const char* n : {"SANTOS jr", "JRUIZ", "SANTOS VI"}) {
        QString name = QString::fromUtf8(n);
        tc.messages.answer(ui::Answer::Yes);
        EXPECT_TRUE(shared::ValidateLastName(tc.ctx, name, false, true)) << n;
    }
    EXPECT_EQ(checks(), 3);
}

TEST_F(ValidateLastNameTest, KnownNamePassesUnknownIsAsked)
{
    QString known = QStringLiteral("dela cruz");
    EXPECT_TRUE(shared::ValidateLastName(tc.ctx, known, false, true));
    EXPECT_TRUE(tc.messages.shown().isEmpty());
    EXPECT_EQ(tc.conn().trace().matching(QStringLiteral("sp_Adm_ValidateLastName")).last().values,
              QVariantList{QStringLiteral("dela cruz")});

    QString withTilde = QStringLiteral("MUÑOZ");
    EXPECT_TRUE(shared::ValidateLastName(tc.ctx, withTilde, false, true));
    EXPECT_TRUE(tc.messages.shown().isEmpty());

    QString unknown = QStringLiteral("DELACRUS");
    tc.messages.answer(ui::Answer::No);
    EXPECT_FALSE(shared::ValidateLastName(tc.ctx, unknown, false, true));
    ASSERT_EQ(tc.messages.shown().size(), 1);
    EXPECT_EQ(tc.messages.last().text, QStringLiteral("The last name ' DELACRUS ' may not be spelled correctly. Select "
                                                      "the 'Yes' botton if correct or 'No' botton if not..."));
    EXPECT_EQ(tc.messages.last().buttons, ui::Buttons::YesNo);
    EXPECT_EQ(tc.messages.last().icon, ui::Icon::Critical);

    QString middle = QStringLiteral("XAVIERA");
    tc.messages.answer(ui::Answer::Yes);
    EXPECT_TRUE(shared::ValidateLastName(tc.ctx, middle, true, false));
    EXPECT_TRUE(tc.messages.last().text.startsWith(QStringLiteral("The middle name ' XAVIERA ' may not")));
}

TEST_F(ValidateLastNameTest, HostileNamesAreBoundAndAsked)
{
    for (const QString& input : test::hostileInputs()) {
        if (input.trimmed().isEmpty())
            continue;
        QString name = input;
        const int before = checks();
        tc.messages.answer(ui::Answer::No);
        EXPECT_FALSE(shared::ValidateLastName(tc.ctx, name, false, true)) << input.toStdString();
        if (checks() > before) // not refused as a suffix: the spelling was asked for, the name bound as it stands
            EXPECT_EQ(tc.conn().trace().matching(QStringLiteral("sp_Adm_ValidateLastName")).last().values,
                      QVariantList{name.trimmed()})
                << input.toStdString();
    }
    EXPECT_EQ(tc.database.count(QStringLiteral("PATIENT_DATA..tbMaster")), 2);
}

TEST_F(ValidateLastNameTest, MissingPatientComponentFails)
{
    tc.ctx.gFinderDialog = nullptr;
    QString name = QStringLiteral("SANTOS");
    EXPECT_THROW(shared::ValidateLastName(tc.ctx, name, false, true), std::runtime_error);
}

} // namespace
