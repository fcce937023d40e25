#include "db/ProcedureEffects.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

// Every hospital procedure the program knows (each has its embedded form under
// database/procedures) is classified, so that on the server only writers take the write lock.
TEST(ProcedureEffects, EveryKnownProcedureIsClassified)
{
    const QDir root(QStringLiteral(HD_SOURCE_DIR "/database/procedures"));
    int seen = 0;
    for (const QFileInfo& database : root.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        for (const QFileInfo& file : QDir(database.filePath()).entryInfoList({QStringLiteral("*.sql")}, QDir::Files)) {
            ++seen;
            EXPECT_TRUE(db::knownProcedureEffect(database.fileName(), file.completeBaseName()).has_value())
                << database.fileName().toStdString() << ".." << file.completeBaseName().toStdString();
        }
    }
    EXPECT_GT(seen, 100);

    const struct {
        const char* database;
        const char* name;
        bool writes;
    } cases[] = {
        {"HEMODIALYSIS", "spHemo_LoadPatientList", false}, {"hemodialysis", "SP_CHECK_USER_DEPARTMENT_ACCESS", false},
        {"PATIENT_DATA", "sp_adm_GetNewHospNum", true}, // issues a number
        {"STATION", "Nurse_dischargeList", true},       // prepares a report's tables
        {"HEMODIALYSIS", "spKidney_LoadRequest", true}, // effect unspecified
        {"HEMODIALYSIS", "spNoSuchProcedure", true},    // unknown
        {"BILLING", "spHemo_LoadPatientList", true},    // known only in its own database
    };
    for (const auto& c : cases)
        EXPECT_EQ(db::procedureWrites(QString::fromLatin1(c.database), QString::fromLatin1(c.name)), c.writes)
            << c.database << ".." << c.name;
}

} // namespace
