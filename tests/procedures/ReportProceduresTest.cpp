// The embedded procedures of the patient's ledger and the registered-outpatient lookup.

#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace {

db::Recordset soa(test::TestDatabase& d, const QString& hosp, const QString& id)
{
    return d.conn().callProcedure(QStringLiteral("HEMODIALYSIS"), QStringLiteral("sp_Hemo_PatientInfoForSOA"),
                                  {hosp, id});
}

db::Recordset opd(test::TestDatabase& d, const char* current, const char* type, const QString& text)
{
    return d.conn().callProcedure(QStringLiteral("BILLING"), QStringLiteral("spGlobal_RegisteredOPD"),
                                  {QString::fromLatin1(current), QString::fromLatin1(type), text});
}

} // namespace

TEST(ReportProcedures, StatementHeaderOfAnAdmissionOrVisit)
{
    test::TestDatabase d(true);
    d.conn().execute(
        QStringLiteral("UPDATE PATIENT_DATA..tbPatient SET DcrDate = '2026-03-01 15:05:00' WHERE Idnum = '260149'"));
    auto rs = soa(d, QStringLiteral("10020150"), QStringLiteral("260149"));
    ASSERT_EQ(rs.recordCount(), 1);
    EXPECT_EQ(rs.text(QStringLiteral("PatientName")), QStringLiteral("GARCIA, ELENA MENDOZA"));
    EXPECT_EQ(rs.text(QStringLiteral("AdmDate")), QStringLiteral("02/13/2026"));
    EXPECT_EQ(rs.text(QStringLiteral("AdmTime")), QStringLiteral("11:21AM"));
    EXPECT_EQ(rs.text(QStringLiteral("DcrTime")), QStringLiteral("03:05PM"));
    EXPECT_EQ(rs.text(QStringLiteral("BillDate")), QStringLiteral("03/01/2026"));
    EXPECT_EQ(rs.text(QStringLiteral("billTime")), QStringLiteral("04:45PM"));
    EXPECT_EQ(rs.text(QStringLiteral("RoomID")), QStringLiteral("S410"));

    rs = soa(d, QStringLiteral("10020333"), QStringLiteral("5001B"));
    ASSERT_EQ(rs.recordCount(), 1);
    EXPECT_EQ(rs.text(QStringLiteral("RoomID")), QStringLiteral("OPD"));
    EXPECT_TRUE(rs.isNull(QStringLiteral("DcrDate")));
    EXPECT_TRUE(rs.isNull(QStringLiteral("DcrTime")));
    EXPECT_EQ(rs.text(QStringLiteral("AdmTime")), QStringLiteral("01:00PM"));

    EXPECT_TRUE(soa(d, QStringLiteral("10020333"), QStringLiteral("260149")).isEmpty())
        << "another patient's admission";
}

TEST(ReportProcedures, CertificateNotesReplaceTheEarlierOnes)
{
    test::TestDatabase d(true);
    for (const char* notes : {"FIRST", "SECOND, WITH O'NEIL'S ADVICE"}) {
        d.conn().callProcedure(QStringLiteral("HemoDialysis"), QStringLiteral("sp_Hemo_PatientCertificate"),
                               {QStringLiteral("10020031"), QString::fromUtf8(notes)});
    }
    EXPECT_EQ(
        d.scalar(QStringLiteral("SELECT COUNT(*) FROM HEMODIALYSIS..tbHemoCertificate WHERE Hospnum = '10020031'")),
        QVariant(1));
    EXPECT_EQ(
        d.scalar(QStringLiteral("SELECT Remarks FROM HEMODIALYSIS..tbHemoCertificate WHERE Hospnum = '10020031'")),
        QVariant(QStringLiteral("SECOND, WITH O'NEIL'S ADVICE")));
}

TEST(ReportProcedures, RegisteredOutpatients)
{
    test::TestDatabase d(true);
    EXPECT_EQ(opd(d, "0", "1", QStringLiteral("5001B")).recordCount(), 1);
    EXPECT_EQ(opd(d, "0", "1", QStringLiteral("5001")).recordCount(), 0) << "the number is matched whole";
    EXPECT_EQ(opd(d, "1", "0", QStringLiteral("CRUZ")).recordCount(), 0) << "CRUZ's visit is discharged";
    EXPECT_EQ(opd(d, "0", "0", QStringLiteral("CRUZ")).recordCount(), 1);
    EXPECT_EQ(opd(d, "1", "0", QStringLiteral("SANTIAGO")).recordCount(), 0) << "a revoked visit is not current";
    const auto dl = opd(d, "1", "0", QStringLiteral("DE"));
    ASSERT_EQ(dl.recordCount(), 2); // DE LEON, DELA ROSA
    EXPECT_EQ(dl.fields().mid(0, 5),
              (QStringList{QStringLiteral("IdNum"), QStringLiteral("LastName"), QStringLiteral("FirstName"),
                           QStringLiteral("MiddleName"), QStringLiteral("AdmDate")}));
    EXPECT_EQ(opd(d, "0", "0", QStringLiteral("%")).recordCount(), 0) << "a wildcard is a plain character";
    EXPECT_EQ(opd(d, "0", "0", QStringLiteral("D_ LEON")).recordCount(), 0);
    const int visits = d.scalar(QStringLiteral("SELECT COUNT(*) FROM PATIENT_DATA..tbOutPatient o "
                                               "JOIN PATIENT_DATA..tbMaster m ON m.HospNum = o.Hospnum"))
                           .toInt();
    EXPECT_EQ(opd(d, "0", "0", QString()).recordCount(), visits) << "an empty text gives every visit";
}
