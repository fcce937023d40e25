#include "shell/MainCommands.h"

#include "core/AppContext.h"
#include "db/Connection.h"
#include "db/Recordset.h"
#include "shared/PatientLookups.h"

namespace shell {

QString GetAdmissionRoomClass(core::AppContext& ctx, const QString& IdNum)
{
    const db::Recordset rs =
        ctx.db().firstRows(QStringLiteral("Select B.RoomClassID from Patient_data..tbPatient A left outer join"
                                          " build_file..tbcoroom B on A.Roomid = B.roomid "
                                          "left outer join "
                                          " Build_File..tbCoRoomClass C on B.roomclassid = c.roomclassid "
                                          " where A.Idnum = ?"),
                           1, {IdNum});
    if (rs.isEmpty())
        return QStringLiteral("A");
    return rs.isNull(QStringLiteral("RoomClassID")) ? QString() : rs.text(QStringLiteral("RoomClassID"));
}

bool IsCompanyAccount(core::AppContext& ctx, const QString& IdNum)
{
    const QString sql =
        shared::IsNumericText(IdNum)
            ? QStringLiteral("Select AccountNum, Hospnum from Patient_data..tbpatient where idnum = ?")
            : QStringLiteral("Select AccountNum, Hospnum from Patient_data..tboutpatient where idnum = ?");
    const db::Recordset rs = shared::UserConnection(ctx).firstRows(sql, 1, {IdNum});
    if (rs.isEmpty())
        return false;
    const QString account = rs.isNull(QStringLiteral("AccountNum")) ? QString() : rs.text(QStringLiteral("AccountNum"));
    if (account.isEmpty())
        return false;
    return account != rs.text(QStringLiteral("Hospnum"));
}

bool HasWardRequestClearance(core::AppContext& ctx, const QString& IdNum, WardRequest kind)
{
    const bool supplies = kind == WardRequest::Supplies;
    const QString column = supplies ? QStringLiteral("Okeycs") : QStringLiteral("Okeyph");
    const db::Recordset rs =
        ctx.db().firstRows(supplies ? QStringLiteral("select Okeycs from patient_data..tbpatient2 where idnum = ?")
                                    : QStringLiteral("select Okeyph from patient_data..tbpatient2 where idnum = ?"),
                           1, {IdNum});
    if (rs.isEmpty() || rs.isNull(column))
        return false;
    return db::toBool(rs.value(column));
}

void SetPatientTypeAndRoomClass(core::AppContext& ctx, const QString& inOut, const QString& IdNum)
{
    if (inOut == QStringLiteral("I")) {
        ctx.patient.gPatientType = QStringLiteral("I");
        ctx.patient.gRoomClassID = GetAdmissionRoomClass(ctx, IdNum);
    } else {
        ctx.patient.gPatientType = QStringLiteral("O");
        ctx.patient.gRoomClassID = QStringLiteral("A");
    }
}

} // namespace shell
