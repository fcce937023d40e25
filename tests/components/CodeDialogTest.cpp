#include "components/codefinder/CodeDialog.h"
#include "components/codefinder/CodeLists.h"
#include "components/codefinder/CodeSearchWindow.h"
#include "db/Error.h"
#include "support/HostileInputs.h"
#include "support/Keyboard.h"
#include "support/TestDatabase.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSet>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

// Readable QStrings in failure messages.
static void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

using components::CodeDialog;
using components::codefinder::CodeSearchWindow;

namespace {

QString money(const core::Money& m)
{
    return m.toString();
}

QStringList rates(const components::codefinder::ExamRates& r)
{
    return {money(r.RateA), money(r.RateB), money(r.RateC), money(r.RateD),
            money(r.RateE), money(r.RateF), money(r.RateG)};
}

// The record of a list as text, field by field in the order of the record.
QStringList recordOf(const CodeDialog& d, int list)
{
    switch (list) {
    case 0:
        return {d.AddressRecord().ResultCode, d.AddressRecord().Town, d.AddressRecord().Province};
    case 1:
        return {d.DoctorRecord().ResultCode, d.DoctorRecord().LastName, d.DoctorRecord().FirstName,
                d.DoctorRecord().MiddleName};
    case 2:
        return {d.ReligionRecord().ResultCode, d.ReligionRecord().Religion};
    case 3:
        return {d.CompanyRecord().ResultCode, d.CompanyRecord().AccountNumber, d.CompanyRecord().CompanyName};
    case 6:
        return {d.DietRecord().ResultCode, d.DietRecord().Diet, d.DietRecord().Remarks};
    case 7:
        return {d.NationalityRecord().ResultCode, d.NationalityRecord().Nationality};
    case 12:
        return QStringList{d.AudioExamRecord().ResultCode, d.AudioExamRecord().AudioExam} + rates(d.AudioExamRecord());
    case 13:
        return {d.CivilStatusRecord().ResultCode, d.CivilStatusRecord().CivilStatus};
    case 14:
        return QStringList{d.CTExamRecord().ResultCode, d.CTExamRecord().ctExam} + rates(d.CTExamRecord());
    case 16:
        return {d.DosageRecord().ResultCode, d.DosageRecord().Dosage, d.DosageRecord().Frequency};
    case 17:
        return QStringList{d.HSExamRecord().ResultCode, d.HSExamRecord().hsExam} + rates(d.HSExamRecord());
    case 18:
        return QStringList{d.LABExamRecord().ResultCode, d.LABExamRecord().LabExam, d.LABExamRecord().LabSectionID} +
               rates(d.LABExamRecord());
    case 20:
        return QStringList{d.NuclearExamRecord().ResultCode, d.NuclearExamRecord().nuclearExam} +
               rates(d.NuclearExamRecord());
    case 21: {
        const auto& o = d.OtherRevenueRecord();
        return {o.ResultCode,   o.OtherRevenue, o.Fixrate,      money(o.RateA), money(o.RateB), money(o.RateC),
                money(o.RateD), money(o.RateE), money(o.RateF), money(o.RateG), money(o.RateH), money(o.RateI)};
    }
    case 23:
        return QStringList{d.PTExamRecord().ResultCode, d.PTExamRecord().PTExam} + rates(d.PTExamRecord());
    case 25:
        return QStringList{d.RTSExamRecord().ResultCode, d.RTSExamRecord().RtsExam} + rates(d.RTSExamRecord());
    case 27:
        return QStringList{d.UltraSoundRecord().ResultCode, d.UltraSoundRecord().Ultraexam} +
               rates(d.UltraSoundRecord());
    case 29:
        return QStringList{d.XRayExamRecord().ResultCode, d.XRayExamRecord().XrayExam} + rates(d.XRayExamRecord());
    }
    return {};
}

struct ListCase {
    int list;
    QString table;
    QVariantMap row;
    QStringList record; // expected, in the order of recordOf
};

QVariantMap examRow(const QString& codeColumn, const QString& code, const QString& nameColumn, const QString& name)
{
    return {{codeColumn, code},
            {nameColumn, name},
            {QStringLiteral("RateA"), 100},
            {QStringLiteral("RateB"), 200},
            {QStringLiteral("RateC"), QStringLiteral("300.5")},
            {QStringLiteral("RateD"), 400},
            {QStringLiteral("RateE"), 500},
            {QStringLiteral("RateF"), 600},
            {QStringLiteral("RateG"), 90.25}};
}

const QStringList kExamRates = {"100.0000", "200.0000", "300.5000", "400.0000", "500.0000", "600.0000", "90.2500"};

QList<ListCase> listCases()
{
    auto exam = [](int list, const QString& table, const QString& codeColumn, const QString& nameColumn) {
        return ListCase{list, table, examRow(codeColumn, QStringLiteral("E%1").arg(list), nameColumn, "  EXAM NAME "),
                        QStringList{QStringLiteral("E%1").arg(list), "EXAM NAME"} + kExamRates};
    };
    QVariantMap lab = examRow("LabExamID", "0102", "LabExam", "CREATININE");
    lab.insert("LabSectionID", " CHE ");
    QVariantMap other = {{"OtherSectionID", "KS"},
                         {"OtherRevenueID", "1001"},
                         {"OtherRevenue", "HEMODIALYSIS SESSION"},
                         {"FixRate", "Y"},
                         {"RateA", 2800},
                         {"RateB", 2900},
                         {"RateC", 3000},
                         {"RateD", 3100},
                         {"RateE", 3200},
                         {"RateF", 3300},
                         {"RateG", 2600},
                         {"RateH", 2500},
                         {"RateI", "3500.75"}};
    return {
        {0,
         "BUILD_FILE..tbCoAddress",
         {{"ZipCode", "3120"}, {"Town", " MUÑOZ "}, {"Province", "NUEVA ECIJA"}},
         {"3120", "MUÑOZ", "NUEVA ECIJA"}},
        {1,
         "BUILD_FILE..tbCoDoctor",
         {{"DoctorID", "D010 "}, {"LastName", "VILLAREAL"}, {"FirstName", "ROMEO"}, {"MiddleName", "SANTOS"}},
         {"D010", "VILLAREAL", "ROMEO", "SANTOS"}},
        {2,
         "BUILD_FILE..tbCoReligion",
         {{"ReligionID", "01"}, {"Religion", "ROMAN CATHOLIC"}},
         {"01", "ROMAN CATHOLIC"}},
        {3,
         "BUILD_FILE..tbCoCompany",
         {{"AccountNum", "H001"}, {"Company", "MEDISURE HMO INC."}},
         {"H001", "H001", "MEDISURE HMO INC."}},
        {6,
         "BUILD_FILE..tbCoDiet",
         {{"DietID", "02"}, {"Diet", "RENAL DIET"}, {"Remarks", "LOW SALT"}},
         {"02", "RENAL DIET", "LOW SALT"}},
        {7, "BUILD_FILE..tbCoNationality", {{"NationalityID", "01"}, {"Nationality", "FILIPINO"}}, {"01", "FILIPINO"}},
        exam(12, "BUILD_FILE..tbcoAudioExam", "AudioExamID", "AudioExam"),
        {13, "BUILD_FILE..tbCoCivilStatus", {{"CivilStatusid", "2"}, {"CivilStatus", "MARRIED"}}, {"2", "MARRIED"}},
        exam(14, "BUILD_FILE..tbcoCTExam", "CTExamID", "CTExam"),
        {16,
         "BUILD_FILE..tbCoDosage",
         {{"DosageID", "TID"}, {"Dosage", "THREE TIMES A DAY"}, {"Frequency", 3}},
         {"TID", "THREE TIMES A DAY", "3"}},
        exam(17, "BUILD_FILE..tbcoHSExam", "HSExamID", "HSExam"),
        {18, "BUILD_FILE..tbcoLabExam", lab, QStringList{"0102", "CREATININE", "CHE"} + kExamRates},
        exam(20, "BUILD_FILE..tbcoNuclearExam", "NuclearExamID", "NuclearExam"),
        {21,
         "BUILD_FILE..TbCoOtherRevenue",
         other,
         {"1001", "HEMODIALYSIS SESSION", "Y", "2800.0000", "2900.0000", "3000.0000", "3100.0000", "3200.0000",
          "3300.0000", "2600.0000", "2500.0000", "3500.7500"}},
        exam(23, "BUILD_FILE..tbcoPTExam", "PTExamID", "PTExam"),
        exam(25, "BUILD_FILE..tbcoRTSExam", "RTSExamID", "RTSExam"),
        exam(27, "BUILD_FILE..tbcoultraexam", "ultraexamid", "Ultraexam"),
        exam(29, "BUILD_FILE..tbcoXrayExam", "XrayExamID", "XrayExam"),
    };
}

class CodeDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dialog.Connection = &tc.conn();
        dialog.SearchMode = true;
    }

    void addDoctor(const QString& code, const QVariant& last, const QVariant& first = QVariant(),
                   const QVariant& middle = QVariant())
    {
        tc.database.insert("BUILD_FILE..tbCoDoctor",
                           {{"DoctorID", code}, {"LastName", last}, {"FirstName", first}, {"MiddleName", middle}});
    }
    void addDoctors()
    {
        addDoctor("D010", "VILLAREAL", "ROMEO", "SANTOS");
        addDoctor("D011", "VILLANUEVA", "ISABEL", "CRUZ");
        addDoctor("D012", "O'BRIEN", "KEVIN");
        addDoctor("D013", "MUÑOZ", "CECILIA", "PEÑA");
        addDoctor("A1", "ABAD", "ANA");
        addDoctor("X_1", "UNDERSCORE", "UNA");
    }

    // Queues a handler for the next search window.
    void whenShown(std::function<int(CodeSearchWindow&)> act)
    {
        tc.modal.then([act](QDialog& d) {
            auto* w = dynamic_cast<CodeSearchWindow*>(&d);
            if (!w) {
                ADD_FAILURE() << "not the code search window";
                d.reject();
                return int(QDialog::Rejected);
            }
            return act(*w);
        });
    }

    static QStringList column(const CodeSearchWindow& w, int c)
    {
        QStringList out;
        for (int r = 0; r < w.grdCodes->rowCount(); ++r)
            out.append(w.grdCodes->item(r, c)->text());
        return out;
    }

    test::TestContext tc;
    CodeDialog dialog{tc.ctx};
};

TEST_F(CodeDialogTest, EveryListGivesItsRecordFieldsFromItsMasterTable)
{
    const auto cases = listCases();
    // Every list of the component has a case.
    QSet<int> covered;
    for (const auto& c : cases)
        covered.insert(c.list);
    for (const auto& l : components::codefinder::codeLists())
        EXPECT_TRUE(covered.contains(l.number)) << "list " << l.number;

    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("list %1").arg(c.list).toStdString());
        tc.database.insert(c.table, c.row);
        dialog.OtherSectionID = QStringLiteral(" KS ");
        // The exact code (in another letter case) settles the search without the window.
        EXPECT_TRUE(dialog.SearchListing(c.record.first().toLower(), c.list));
        EXPECT_EQ(recordOf(dialog, c.list), c.record);
        EXPECT_EQ(tc.modal.shownCount(), 0);
    }
}

TEST_F(CodeDialogTest, NullColumnsReadAsEmptyTextAndZeroRates)
{
    for (const auto& c : listCases()) {
        SCOPED_TRACE(QStringLiteral("list %1").arg(c.list).toStdString());
        const auto* list = components::codefinder::findCodeList(c.list);
        ASSERT_NE(list, nullptr);
        QVariantMap row{{list->codeColumn, QStringLiteral("N1")}};
        if (!list->sectionColumn.isEmpty())
            row.insert(list->sectionColumn, QStringLiteral("KS"));
        tc.database.insert(c.table, row);
        dialog.OtherSectionID = QStringLiteral("KS");
        EXPECT_TRUE(dialog.SearchListing(QStringLiteral("N1"), c.list));
        QStringList expected{"N1"};
        const QStringList got = recordOf(dialog, c.list);
        static const QRegularExpression rate(QStringLiteral("^\\d+\\.\\d{4}$"));
        for (int i = 1; i < got.size(); ++i)
            expected.append(c.record.at(i) == c.record.first()      ? QStringLiteral("N1") // the code again
                            : rate.match(c.record.at(i)).hasMatch() ? QStringLiteral("0.0000")
                                                                    : QString());
        EXPECT_EQ(got, expected);
    }
}

TEST_F(CodeDialogTest, NotFoundOpensTheWindowAndEscapeAnswersFalseWithAnEmptyRecord)
{
    addDoctors();
    ASSERT_TRUE(dialog.SearchListing("D010", 1));
    whenShown([](CodeSearchWindow& w) {
        EXPECT_EQ(w.windowTitle(), "Doctors");
        EXPECT_EQ(w.txtSearch->text(), "D099");
        EXPECT_EQ(w.grdCodes->rowCount(), 0);
        EXPECT_EQ(w.lblFound->text(), "Nothing found.");
        QTest::keyClick(w.txtSearch, Qt::Key_Return); // nothing to pick: the window stays
        EXPECT_TRUE(w.isVisible());
        QTest::keyClick(w.txtSearch, Qt::Key_Escape);
        EXPECT_FALSE(w.isVisible());
        return w.result();
    });
    EXPECT_FALSE(dialog.SearchListing("D099", 1));
    EXPECT_EQ(tc.modal.shownCount(), 1);
    EXPECT_EQ(recordOf(dialog, 1), QStringList({"", "", "", ""}));
}

TEST_F(CodeDialogTest, TypingFiltersByCodeOrNameAndEnterPicksTheCurrentRow)
{
    addDoctors();
    dialog.SearchMode = false; // the window opens even for an exact code
    whenShown([](CodeSearchWindow& w) {
        EXPECT_EQ(w.txtSearch->text(), "D01");
        EXPECT_EQ(column(w, 0), QStringList({"D013", "D012", "D011", "D010"})); // by name
        w.txtSearch->clear();
        test::typeText(w.txtSearch, "vil");
        EXPECT_EQ(column(w, 1), QStringList({"VILLANUEVA", "VILLAREAL"}));
        QTest::keyClick(w.txtSearch, Qt::Key_Down);
        QTest::keyClick(w.txtSearch, Qt::Key_Return);
        return w.result();
    });
    EXPECT_TRUE(dialog.SearchListing(" D01 ", 1));
    EXPECT_EQ(recordOf(dialog, 1), QStringList({"D010", "VILLAREAL", "ROMEO", "SANTOS"}));
}

TEST_F(CodeDialogTest, DoubleClickPicksTheRowAndEnterInTheGridToo)
{
    addDoctors();
    whenShown([](CodeSearchWindow& w) {
        EXPECT_EQ(w.grdCodes->rowCount(), 6); // an empty text lists every row
        QCoreApplication::processEvents();
        const QRect cell = w.grdCodes->visualItemRect(w.grdCodes->item(2, 1));
        QTest::mouseClick(w.grdCodes->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(w.grdCodes->viewport(), Qt::LeftButton, {}, cell.center());
        return w.result();
    });
    EXPECT_TRUE(dialog.SearchListing("", 1));
    EXPECT_EQ(dialog.DoctorRecord().LastName, "O'BRIEN"); // ABAD, MUÑOZ, O'BRIEN, ...

    whenShown([](CodeSearchWindow& w) {
        w.grdCodes->setFocus();
        w.grdCodes->setCurrentCell(1, 0);
        QTest::keyClick(w.grdCodes, Qt::Key_Return);
        return w.result();
    });
    EXPECT_TRUE(dialog.SearchListing("", 1));
    EXPECT_EQ(dialog.DoctorRecord().ResultCode, "D013");
}

TEST_F(CodeDialogTest, NonAsciiLettersMatchInEitherCase)
{
    addDoctors();
    whenShown([](CodeSearchWindow& w) {
        EXPECT_EQ(column(w, 1), QStringList({"MUÑOZ"}));
        QTest::keyClick(w.txtSearch, Qt::Key_Return);
        return w.result();
    });
    EXPECT_TRUE(dialog.SearchListing("muñ", 1));
    EXPECT_EQ(dialog.DoctorRecord().MiddleName, "PEÑA");
}

TEST_F(CodeDialogTest, OtherRevenuesAreThoseOfTheSectionSet)
{
    auto add = [&](const char* section, const char* code, const char* name) {
        tc.database.insert("BUILD_FILE..TbCoOtherRevenue",
                           {{"OtherSectionID", section}, {"OtherRevenueID", code}, {"OtherRevenue", name}});
    };
    add("KS", "1001", "HEMODIALYSIS SESSION");
    add("KS", "1002", "DIALYZER REPROCESSING");
    add("WC", "1001", "MAMMOGRAPHY");
    dialog.OtherSectionID = "WC ";
    EXPECT_TRUE(dialog.SearchListing("1001", 21)); // the same code in two sections: this one's
    EXPECT_EQ(dialog.OtherRevenueRecord().OtherRevenue, "MAMMOGRAPHY");

    dialog.OtherSectionID = "KS";
    whenShown([](CodeSearchWindow& w) {
        EXPECT_EQ(column(w, 0), QStringList({"1002", "1001"}));
        return int(QDialog::Rejected);
    });
    EXPECT_FALSE(dialog.SearchListing("", 21));
    EXPECT_TRUE(dialog.OtherRevenueRecord().ResultCode.isEmpty());
}

TEST_F(CodeDialogTest, TheRowOfTheWholeCodeTypedIsTheCurrentOne)
{
    addDoctor("1", "ZULUETA");
    addDoctor("10", "ABAYA");
    dialog.SearchMode = false;
    whenShown([](CodeSearchWindow& w) {
        EXPECT_EQ(column(w, 0), QStringList({"10", "1"})); // by name
        EXPECT_EQ(w.grdCodes->currentRow(), 1);
        QTest::keyClick(w.txtSearch, Qt::Key_Return);
        return w.result();
    });
    EXPECT_TRUE(dialog.SearchListing("1", 1));
    EXPECT_EQ(dialog.DoctorRecord().LastName, "ZULUETA");
}

TEST_F(CodeDialogTest, ACodeOfTwoRowsOpensTheWindow)
{
    addDoctor("D020", "REYES");
    addDoctor("d020", "RAMOS");
    whenShown([](CodeSearchWindow& w) {
        EXPECT_EQ(w.grdCodes->rowCount(), 2);
        QTest::keyClick(w.txtSearch, Qt::Key_Return);
        return w.result();
    });
    EXPECT_TRUE(dialog.SearchListing("D020", 1));
    EXPECT_EQ(dialog.DoctorRecord().LastName, "RAMOS");
}

TEST_F(CodeDialogTest, UnknownListThrowsAndNoConnectionIsADatabaseError)
{
    EXPECT_THROW(dialog.SearchListing("X", 5), std::invalid_argument);
    CodeDialog unconnected(tc.ctx);
    EXPECT_THROW(unconnected.SearchListing("X", 1), db::Error);
    EXPECT_EQ(tc.modal.shownCount(), 0);
}

TEST_F(CodeDialogTest, InitializeClassesEmptiesTheRecords)
{
    addDoctors();
    ASSERT_TRUE(dialog.SearchListing("D010", 1));
    dialog.Initialize_Classes();
    EXPECT_TRUE(dialog.DoctorRecord().ResultCode.isEmpty());
    EXPECT_TRUE(dialog.DoctorRecord().LastName.isEmpty());
}

TEST_F(CodeDialogTest, ADatabaseErrorWhileTypingIsReportedAndEnterPicksNothingStale)
{
    addDoctors();
    whenShown([&](CodeSearchWindow& w) {
        tc.conn().execute("DROP TABLE BUILD_FILE..tbCoDoctor");
        test::typeText(w.txtSearch, "V");
        EXPECT_EQ(tc.messages.shown().size(), 1);
        QTest::keyClick(w.txtSearch, Qt::Key_Return); // the rows shown are not those of "V"
        EXPECT_TRUE(w.isVisible());
        QTest::keyClick(w.txtSearch, Qt::Key_Escape);
        return w.result();
    });
    EXPECT_FALSE(dialog.SearchListing("", 1));
}

// The statements of searches for texts with one, two and three letter-case forms.
QSet<QString> statementsFor(test::TestContext& tc, CodeDialog& d)
{
    QSet<QString> texts;
    tc.conn().trace().clear();
    for (const char* benign : {"", "ZZ", "ñ", "Ña"}) {
        tc.modal.then([](QDialog&) { return int(QDialog::Rejected); });
        d.SearchListing(QString::fromUtf8(benign), 1);
    }
    for (const auto& e : tc.conn().trace().entries())
        texts.insert(e.text);
    tc.conn().trace().clear();
    return texts;
}

TEST_F(CodeDialogTest, HostileTextsAreBoundLiterallyAndChangeNoStatement)
{
    addDoctors();
    tc.conn().trace().setEnabled(true);
    const QSet<QString> statements = statementsFor(tc, dialog);
    // All rows; by code and by code or name for each number of forms.
    ASSERT_EQ(statements.size(), 7);
    const QStringList inputs = test::hostileInputs();
    ASSERT_FALSE(inputs.isEmpty());
    for (const bool searchMode : {false, true}) {
        dialog.SearchMode = searchMode;
        for (const QString& input : inputs) {
            SCOPED_TRACE((input + (searchMode ? " (search mode)" : "")).toStdString());
            auto begins = [](const QString& value, const QString& text) {
                return value.startsWith(text.trimmed(), Qt::CaseInsensitive);
            };
            auto onlyMatches = [&](const CodeSearchWindow& w, const QString& text) {
                for (int r = 0; r < w.rows().recordCount(); ++r)
                    EXPECT_TRUE(begins(w.rows().at(r, "DoctorID").toString(), text) ||
                                begins(w.rows().at(r, "LastName").toString(), text))
                        << w.rows().at(r, "DoctorID").toString().toStdString();
            };
            whenShown([&](CodeSearchWindow& w) {
                onlyMatches(w, input);
                // Typed into the window, the text searches the same way, key by key.
                w.txtSearch->clear();
                test::typeText(w.txtSearch, input);
                onlyMatches(w, w.txtSearch->text());
                QTest::keyClick(w.txtSearch, Qt::Key_Escape);
                return w.result();
            });
            tc.conn().trace().clear();
            EXPECT_FALSE(dialog.SearchListing(input, 1)); // no input is a doctor's code
            EXPECT_FALSE(tc.conn().trace().entries().isEmpty());
            for (const auto& e : tc.conn().trace().entries())
                EXPECT_TRUE(statements.contains(e.text)) << e.text.toStdString();
        }
    }
    EXPECT_EQ(tc.modal.shownCount(), 4 + 2 * inputs.size());
    EXPECT_TRUE(tc.messages.shown().isEmpty()) << tc.messages.texts().join("\n").toStdString();
    EXPECT_EQ(tc.database.count("BUILD_FILE..tbCoDoctor"), 6);
}

TEST_F(CodeDialogTest, PrefixSearchesUseTheIndexes)
{
    for (const auto& list : components::codefinder::codeLists()) {
        SCOPED_TRACE(list.title.toStdString());
        QString sql = QStringLiteral("EXPLAIN QUERY PLAN SELECT %1 FROM %2 WHERE (%1 LIKE ? ESCAPE '\\' OR %3 LIKE ? "
                                     "ESCAPE '\\')")
                          .arg(list.codeColumn, list.table, list.nameColumn);
        QVariantList params{"AB%", "AB%"};
        if (!list.sectionColumn.isEmpty()) {
            sql += QStringLiteral(" AND %1 = ?").arg(list.sectionColumn);
            params.append("KS");
        }
        const db::Recordset plan = tc.conn().query(sql, params);
        QString detail;
        for (int r = 0; r < plan.recordCount(); ++r)
            detail += plan.at(r, "detail").toString() + '\n';
        EXPECT_FALSE(detail.contains("SCAN")) << detail.toStdString();
    }
}

} // namespace
