#include "treatment/TreatmentSheetRecord.h"

#include "components/logon/ActiveUser.h"
#include "core/AppContext.h"
#include "db/Connection.h"
#include "db/Recordset.h"

namespace treatment {

const std::array<SheetField, 130>& sheetFields()
{
    static const std::array<SheetField, 130> fields{{
        {1, "RequestNum", "txtTransNum", FieldKind::Text},
        {2, "HospNum", "txtHospNum", FieldKind::Text},
        {3, "IdNum", "txtIdNum", FieldKind::Text},
        {4, "PatientType", "optPTYPE", FieldKind::Option},
        {5, "Age", "txtAge", FieldKind::Text},
        {6, "Sex", "txtSex", FieldKind::Text},
        {7, "CivilStatus", "txtCV", FieldKind::Text},
        {8, "RoomID", "txtRoomID", FieldKind::Text},
        {9, "AdmDate", "txtAdmDate", FieldKind::Text},
        {10, "", "EmployeeCode", FieldKind::Employee},
        {11, "hepa_antiHCV", "txtAntiHCV", FieldKind::Text},
        {12, "hepa_HbSag", "txtHbSAg", FieldKind::Text},
        {13, "hepa_AntiHBS", "txtAntiHBS", FieldKind::Text},
        {14, "primedBy", "txtPrimed", FieldKind::Text},
        {15, "initiatedBy", "txtInitiated", FieldKind::Text},
        {16, "processedBy", "txtProcessed", FieldKind::Text},
        {17, "terminatedBy", "txtTerminated", FieldKind::Text},
        {18, "WT_Pre", "txtWT_Pre", FieldKind::Text},
        {19, "DryWT_Pre", "txtDryWt_Pre", FieldKind::Text},
        {20, "BP_Standing_Pre", "txtBP_Standing_Pre", FieldKind::Text},
        {21, "BP_Sitting_Pre", "txtBP_Sitting_Pre", FieldKind::Text},
        {22, "PR_Standing_Pre", "txtPR_Standing_Pre", FieldKind::Text},
        {23, "PR_Sitting_Pre", "txtPR_Sitting_Pre", FieldKind::Text},
        {24, "SPO2_Pre", "txtSPO2_Pre", FieldKind::Text},
        {25, "Complaints", "txtComplaints", FieldKind::Text},
        {26, "Pallor", "txtPallor", FieldKind::Text},
        {27, "Cyanosis", "txtCyanosis", FieldKind::Text},
        {28, "cardiac_pre", "cmbCardiac_Pre", FieldKind::Combo},
        {29, "Respiratory_Pre", "cmbRespiratory_Pre", FieldKind::Combo},
        {30, "Mental_Pre", "cmbMental_Pre", FieldKind::Combo},
        {31, "GCS_Pre", "txtGCS_Pre", FieldKind::Text},
        {32, "GI_Pre", "cmbGI_Pre", FieldKind::Combo},
        {33, "Fluid_Pre", "cmbFluid_Pre", FieldKind::Combo},
        {34, "Access_Pre", "cmbAccess_Pre", FieldKind::Combo},
        {35, "Access2_Pre", "cmbAccess2_Pre", FieldKind::Combo},
        {36, "WT_Post", "txtWT_Post", FieldKind::Text},
        {37, "BP_Standing_Post", "txtBP_Standing_Post", FieldKind::Text},
        {38, "BP_Sitting_Post", "txtBP_Sitting_Post", FieldKind::Text},
        {39, "PR_Standing_Post", "txtPR_Standing_Post", FieldKind::Text},
        {40, "PR_Sitting_Post", "txtPR_Sitting_Post", FieldKind::Text},
        {41, "SPO2_Post", "txtSPO2_Post", FieldKind::Text},
        {42, "Cardiac_Post", "cmbCardiac_Post", FieldKind::Combo},
        {43, "Respiratory_Post", "cmbRespiratory_Post", FieldKind::Combo},
        {44, "Mental_Post", "cmbMental_Post", FieldKind::Combo},
        {45, "GCS_Post", "txtGCS_Post", FieldKind::Text},
        {46, "Fluid_Post", "cmbFluid_Post", FieldKind::Combo},
        {47, "Access_Post", "cmbAccess_Post", FieldKind::Combo},
        {48, "UFG", "txtUFG", FieldKind::Text},
        {49, "DialysisNo", "txtDialysisNo", FieldKind::Text},
        {50, "Duration", "txtDuration", FieldKind::Text},
        {51, "Machine", "txtMachineNo", FieldKind::Text},
        {52, "TimeOn", "txtTimeOn", FieldKind::Time},
        {53, "timeonmeridiam", "cmbTimeOn", FieldKind::Combo},
        {54, "TimeOff", "txtTimeOff", FieldKind::Time},
        {55, "timeoffmeridiam", "cmbTimeOff", FieldKind::Combo},
        {56, "machinetest", "optMachineTest", FieldKind::Option},
        {57, "Conductivity", "txtConductivity", FieldKind::Text},
        {58, "Temperature", "txtTemp", FieldKind::Text},
        {59, "ResidualTest", "optResTest", FieldKind::Option},
        {60, "Bath", "txtBath", FieldKind::Text},
        {61, "Incorporation", "txtIncorporation", FieldKind::Text},
        {62, "Dialyzer", "txtDialyzer", FieldKind::Text},
        {63, "NumOfReUse", "txtReUse", FieldKind::Text},
        {64, "Heparin", "cmbHeparin", FieldKind::Combo},
        {65, "NurseNote", "txtNurseNotes", FieldKind::Note},
        {66, "DoctorOrder", "txtRemarks", FieldKind::Note},
        {67, "Time1", "flxDialysis(1,0)", FieldKind::Grid},
        {68, "BP1", "flxDialysis(1,1)", FieldKind::Grid},
        {69, "PR1", "flxDialysis(1,2)", FieldKind::Grid},
        {70, "Bfr1", "flxDialysis(1,3)", FieldKind::Grid},
        {71, "AP1", "flxDialysis(1,4)", FieldKind::Grid},
        {72, "VP1", "flxDialysis(1,5)", FieldKind::Grid},
        {73, "TMP1", "flxDialysis(1,6)", FieldKind::Grid},
        {74, "UFV1", "flxDialysis(1,7)", FieldKind::Grid},
        {75, "Time2", "flxDialysis(2,0)", FieldKind::Grid},
        {76, "BP2", "flxDialysis(2,1)", FieldKind::Grid},
        {77, "PR2", "flxDialysis(2,2)", FieldKind::Grid},
        {78, "Bfr2", "flxDialysis(2,3)", FieldKind::Grid},
        {79, "AP2", "flxDialysis(2,4)", FieldKind::Grid},
        {80, "VP2", "flxDialysis(2,5)", FieldKind::Grid},
        {81, "TMP2", "flxDialysis(2,6)", FieldKind::Grid},
        {82, "UFV2", "flxDialysis(2,7)", FieldKind::Grid},
        {83, "Time3", "flxDialysis(3,0)", FieldKind::Grid},
        {84, "BP3", "flxDialysis(3,1)", FieldKind::Grid},
        {85, "PR3", "flxDialysis(3,2)", FieldKind::Grid},
        {86, "Bfr3", "flxDialysis(3,3)", FieldKind::Grid},
        {87, "AP3", "flxDialysis(3,4)", FieldKind::Grid},
        {88, "VP3", "flxDialysis(3,5)", FieldKind::Grid},
        {89, "TMP3", "flxDialysis(3,6)", FieldKind::Grid},
        {90, "UFV3", "flxDialysis(3,7)", FieldKind::Grid},
        {91, "Time4", "flxDialysis(4,0)", FieldKind::Grid},
        {92, "BP4", "flxDialysis(4,1)", FieldKind::Grid},
        {93, "PR4", "flxDialysis(4,2)", FieldKind::Grid},
        {94, "Bfr4", "flxDialysis(4,3)", FieldKind::Grid},
        {95, "AP4", "flxDialysis(4,4)", FieldKind::Grid},
        {96, "VP4", "flxDialysis(4,5)", FieldKind::Grid},
        {97, "TMP4", "flxDialysis(4,6)", FieldKind::Grid},
        {98, "UFV4", "flxDialysis(4,7)", FieldKind::Grid},
        {99, "Time5", "flxDialysis(5,0)", FieldKind::Grid},
        {100, "BP5", "flxDialysis(5,1)", FieldKind::Grid},
        {101, "PR5", "flxDialysis(5,2)", FieldKind::Grid},
        {102, "Bfr5", "flxDialysis(5,3)", FieldKind::Grid},
        {103, "AP5", "flxDialysis(5,4)", FieldKind::Grid},
        {104, "VP5", "flxDialysis(5,5)", FieldKind::Grid},
        {105, "TMP5", "flxDialysis(5,6)", FieldKind::Grid},
        {106, "UFV5", "flxDialysis(5,7)", FieldKind::Grid},
        {107, "Time6", "flxDialysis(6,0)", FieldKind::Grid},
        {108, "BP6", "flxDialysis(6,1)", FieldKind::Grid},
        {109, "PR6", "flxDialysis(6,2)", FieldKind::Grid},
        {110, "Bfr6", "flxDialysis(6,3)", FieldKind::Grid},
        {111, "AP6", "flxDialysis(6,4)", FieldKind::Grid},
        {112, "VP6", "flxDialysis(6,5)", FieldKind::Grid},
        {113, "TMP6", "flxDialysis(6,6)", FieldKind::Grid},
        {114, "UFV6", "flxDialysis(6,7)", FieldKind::Grid},
        {115, "Time7", "flxDialysis(7,0)", FieldKind::Grid},
        {116, "BP7", "flxDialysis(7,1)", FieldKind::Grid},
        {117, "PR7", "flxDialysis(7,2)", FieldKind::Grid},
        {118, "Bfr7", "flxDialysis(7,3)", FieldKind::Grid},
        {119, "AP7", "flxDialysis(7,4)", FieldKind::Grid},
        {120, "VP7", "flxDialysis(7,5)", FieldKind::Grid},
        {121, "TMP7", "flxDialysis(7,6)", FieldKind::Grid},
        {122, "UFV7", "flxDialysis(7,7)", FieldKind::Grid},
        {123, "HGB", "txtHGB", FieldKind::Text},
        {124, "HCT", "txtHCT", FieldKind::Text},
        {125, "PaymentMode", "cmbPaymentMode", FieldKind::Combo},
        {126, "treatmentCount", "txtTreatmentNum", FieldKind::Text},
        {127, "treatmentremarks", "txtOthers", FieldKind::Text},
        {128, "treatmentmode", "cmbTreatmentMode", FieldKind::Combo},
        {129, "", "txtRefnum", FieldKind::Hidden},
        {130, "", "txtItemID", FieldKind::Hidden},
    }};
    return fields;
}

QString gridKey(int row, int column)
{
    return QStringLiteral("flxDialysis(%1,%2)").arg(row).arg(column);
}

QStringList optionWords(const QString& group)
{
    if (group == QLatin1String("optPTYPE"))
        return {QStringLiteral("I"), QStringLiteral("O")};
    if (group == QLatin1String("optMachineTest"))
        return {QStringLiteral("Passed"), QStringLiteral("Failed")};
    if (group == QLatin1String("optResTest"))
        return {QStringLiteral("Positive"), QStringLiteral("Negative")};
    return {};
}

QString optionWord(const QString& group, int selected)
{
    const QStringList words = optionWords(group);
    return selected >= 0 && selected < words.size() ? words.at(selected) : QString();
}

int optionIndex(const QString& group, const QString& word)
{
    return int(optionWords(group).indexOf(word));
}

bool isNewSheet(const SheetEntries& entries)
{
    return entries.value(QStringLiteral("txtTransNum")).isEmpty();
}

QStringList saveValues(const SheetEntries& entries, const QString& employeeCode)
{
    QStringList values;
    values.reserve(130);
    for (const SheetField& f : sheetFields()) {
        const QString source = QString::fromLatin1(f.source);
        switch (f.kind) {
        case FieldKind::Employee:
            values << employeeCode;
            break;
        case FieldKind::Note: {
            QString text = entries.value(source);
            values << text.replace(QLatin1Char('\''), QLatin1Char('`'));
            break;
        }
        default:
            values << entries.value(source);
            break;
        }
    }
    return values;
}

SheetEntries entriesFromStored(const db::Recordset& rs)
{
    SheetEntries entries;
    if (rs.isEmpty())
        return entries;
    auto text = [&rs](const char* column) {
        const QVariant v = rs.value(QString::fromLatin1(column));
        return v.isNull() ? QString() : v.toString().trimmed();
    };
    for (const SheetField& f : sheetFields()) {
        if (*f.stored == '\0')
            continue;
        const QString source = QString::fromLatin1(f.source);
        QString value = text(f.stored);
        if (f.kind == FieldKind::Option && optionIndex(source, value) < 0)
            value.clear();
        entries.insert(source, value);
    }
    entries.insert(QStringLiteral("txtName"), text("PatientName"));
    return entries;
}

void saveTreatmentSheet(core::AppContext& ctx, const SheetEntries& entries)
{
    const QString employee =
        ctx.session.gActiveUser ? ctx.session.gActiveUser->EmployeeCode() : ctx.session.gLoginEmployeeCode;
    QList<db::ProcArg> args;
    for (const QString& v : saveValues(entries, employee))
        args << db::ProcArg(v);
    db::Connection& conn = ctx.db();
    auto tx = conn.transaction();
    conn.callProcedure(QStringLiteral("HEMODIALYSIS"), QStringLiteral("spSaveHemoTreatmentSheet"), args);
    if (isNewSheet(entries)) {
        conn.execute(QStringLiteral("UPDATE Hemodialysis..tbHemodialysisLogbook SET ExamStatus = 'W' "
                                    "WHERE Idnum = ? AND ItemID = ? AND RefNum = ?"),
                     {entries.value(QStringLiteral("txtIdNum")), entries.value(QStringLiteral("txtItemID")),
                      entries.value(QStringLiteral("txtRefnum"))});
    }
    tx.commit();
}

} // namespace treatment
