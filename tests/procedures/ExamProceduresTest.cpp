// The ward's procedures behind ordering exams, on small fixtures.

#include "db/Connection.h"
#include "db/Recordset.h"
#include "support/TestDatabase.h"
#include "workbench/ExamOrders.h"

#include <gtest/gtest.h>

namespace {

TEST(ExamProcedures, PendingIsABlankStatusNeitherProcessedNorResulted)
{
    test::TestDatabase db;
    struct Row {
        const char* item;
        const char* dept;
        QVariant status;
        QVariant processed;
        QVariant resulted;
        bool pending;
    };
    const QDateTime at(QDate(2026, 3, 1), QTime(8, 5));
    const Row rows[] = {
        {"A1", "LB", QStringLiteral(""), {}, {}, true},   {"A2", "LB", QStringLiteral(" "), {}, {}, true},
        {"A3", "LB", QStringLiteral("R"), {}, {}, false}, {"A4", "LB", QVariant(), {}, {}, false},
        {"A5", "LB", QStringLiteral(""), at, {}, false},  {"A6", "LB", QStringLiteral(""), {}, at, false},
        {"A7", "XR", QStringLiteral(""), {}, {}, false}, // asked under LB: another department
    };
    for (const Row& r : rows)
        db.insert(QStringLiteral("STATION..tbNurseLogBook"), {{"idnum", "260140"},
                                                              {"ItemID", r.item},
                                                              {"RevenueID", r.dept},
                                                              {"RecordStatus", r.status},
                                                              {"ProcessDate", r.processed},
                                                              {"ResultDate", r.resulted},
                                                              {"Requestdate", at}});
    for (const Row& r : rows) {
        SCOPED_TRACE(r.item);
        const auto date = workbench::PendingRequestDate(db.conn(), QStringLiteral("260140"),
                                                        QString::fromLatin1(r.item), QStringLiteral("LB"));
        EXPECT_EQ(date.has_value(), r.pending);
        if (date)
            EXPECT_EQ(*date, QStringLiteral("3/1/2026 8:05:00 AM"));
        EXPECT_FALSE(workbench::PendingRequestDate(db.conn(), QStringLiteral("260141"), QString::fromLatin1(r.item),
                                                   QStringLiteral("LB")));
    }
}

TEST(ExamProcedures, PriceByDepartmentRoomClassAndCode)
{
    test::TestDatabase db(true);
    struct Case {
        const char* dept;
        const char* roomClass;
        const char* code;
        const char* amount;
    };
    for (const Case& c :
         {Case{"LB", "A", "CBC", " 250"}, Case{"LB", "G", "CBC", " 230"}, Case{"LB", "Z", "CBC", " 250"},
          Case{"XR", "B", "CXR", " 380"}, Case{"US", "C", "KUB", " 1400"}, Case{"PA", "A", "601", " 200"},
          Case{"AU", "A", "901", " 800"}, Case{"NU", "D", "801", " 8400"}, Case{"XR", "A", "CBC", ""},
          Case{"ZZ", "A", "CBC", ""}, Case{"LB", "A", "NONE", ""}}) {
        SCOPED_TRACE(std::string(c.dept) + c.roomClass + c.code);
        EXPECT_EQ(workbench::ExamAmount(db.conn(), QString::fromLatin1(c.dept), QString::fromLatin1(c.roomClass),
                                        QString::fromLatin1(c.code)),
                  QString::fromLatin1(c.amount));
    }
}

TEST(ExamProcedures, CashBasisAndSpecimensAndTheSources)
{
    test::TestDatabase db(true);
    db::Connection& c = db.conn();
    auto cash = [&c](const char* id, const char* dept) {
        const db::Recordset rs =
            c.callProcedure(QStringLiteral("STATION"), QStringLiteral("sp_Nurse_Check_OtherDept_If_CashBasis"),
                            {QString::fromLatin1(id), QString::fromLatin1(dept)});
        return rs.isEmpty() ? QStringLiteral("no row")
                            : rs.text(QStringLiteral("Department")) + u' ' + rs.text(QStringLiteral("CashBasis"));
    };
    EXPECT_EQ(cash("260143", "EN"), QStringLiteral("ENDOSCOPY 1"));
    EXPECT_EQ(cash("260146", "EN"), QStringLiteral("ENDOSCOPY 0"));
    EXPECT_EQ(cash("5001B", "EN"), QStringLiteral("ENDOSCOPY 0"));
    EXPECT_EQ(cash("999999", "EN"), QStringLiteral("no row"));
    EXPECT_EQ(cash("260143", "QQ"), QStringLiteral("no row"));

    const db::Recordset sp = c.callProcedure(QStringLiteral("STATION"), QStringLiteral("sp_Nurse_GetLabExam_Specimen"),
                                             {QStringLiteral("UA")});
    ASSERT_EQ(sp.recordCount(), 2);
    EXPECT_EQ(sp.at(0, QStringLiteral("Description")).toString(), QStringLiteral("MIDSTREAM URINE"));
    EXPECT_EQ(sp.at(0, QStringLiteral("Code")).toString(), QStringLiteral("2406"));

    // Every source answers the fields the lists read.
    for (const char* name : {"LaboratoryExams", "XrayExams", "UltraExams", "PTExams", "CTExams", "RTSExams",
                             "AudioExams", "HSExams", "NuclearExams"}) {
        SCOPED_TRACE(name);
        const db::Recordset rs = c.callProcedure(QStringLiteral("STATION"), QString::fromLatin1(name), {});
        EXPECT_GT(rs.recordCount(), 0);
        for (const char* field : {"Description", "Code", "Status"})
            EXPECT_TRUE(rs.hasField(QString::fromLatin1(field))) << field;
    }
    const db::Recordset others = c.callProcedure(QStringLiteral("STATION"), QStringLiteral("OtherExams"), {});
    EXPECT_EQ(others.recordCount(), 9);
    EXPECT_TRUE(others.hasField(QStringLiteral("ItemName")) && others.hasField(QStringLiteral("RevenueID")));
}

} // namespace
