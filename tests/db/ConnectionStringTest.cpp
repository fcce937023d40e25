#include "db/ConnectionString.h"

#include <gtest/gtest.h>

namespace {

TEST(ConnectionString, ValuesAreFoundByAnyOfTheirKeysInAnyCaseAndBracesHoldSemicolons)
{
    const QString s = QStringLiteral("DRIVER={ODBC Driver 18 for SQL Server}; Server = dbhost,1433 ;"
                                     "PWD={pa;ss}}word=x;Server=other};Initial Catalog=HOSP;novalue;UID=kelvor");
    const struct {
        QStringList keys;
        const char* value;
    } cases[] = {
        {{"driver"}, "ODBC Driver 18 for SQL Server"},
        {{"SERVER", "Data Source"}, "dbhost,1433"}, // the first one wins; the password's text is no key
        {{"Database", "Initial Catalog"}, "HOSP"},
        {{"pwd"}, "pa;ss}word=x;Server=other"},
        {{"uid"}, "kelvor"},
        {{"novalue"}, ""},
        {{"DSN"}, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(db::connectionStringValue(s, c.keys), QString::fromUtf8(c.value)) << c.keys.join(u',').toStdString();
    EXPECT_TRUE(db::connectionStringValue(QString(), {QStringLiteral("Server")}).isEmpty());
    EXPECT_EQ(db::connectionStringValue(QStringLiteral("DSN=hospital"), {QStringLiteral("dsn")}), "hospital");
}

} // namespace
