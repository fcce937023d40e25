#include "components/codefinder/CodeLists.h"

#include <algorithm>

namespace components::codefinder {

namespace {

QList<ListColumn> rates(const QString& letters)
{
    QList<ListColumn> out;
    for (const QChar letter : letters)
        out.append({QStringLiteral("Rate") + letter, letter == u'A' ? QStringLiteral("Rate") : QString(), true});
    return out;
}

CodeList exam(int number, const QString& title, const QString& table, const QString& code, const QString& name,
              QList<ListColumn> extra = {})
{
    CodeList l{number, title, table, code, name, QString(), {}};
    l.columns = {{code, QStringLiteral("Code")}, {name, QStringLiteral("Description")}};
    l.columns += extra;
    l.columns += rates(QStringLiteral("ABCDEFG"));
    return l;
}

QList<CodeList> buildLists()
{
    QList<CodeList> lists;
    const QString code = QStringLiteral("Code");
    lists.append({0,
                  QStringLiteral("Addresses"),
                  QStringLiteral("BUILD_FILE..tbCoAddress"),
                  QStringLiteral("ZipCode"),
                  QStringLiteral("Town"),
                  QString(),
                  {{QStringLiteral("ZipCode"), QStringLiteral("Zip Code")},
                   {QStringLiteral("Town"), QStringLiteral("Town")},
                   {QStringLiteral("Province"), QStringLiteral("Province")}}});
    lists.append({1,
                  QStringLiteral("Doctors"),
                  QStringLiteral("BUILD_FILE..tbCoDoctor"),
                  QStringLiteral("DoctorID"),
                  QStringLiteral("LastName"),
                  QString(),
                  {{QStringLiteral("DoctorID"), code},
                   {QStringLiteral("LastName"), QStringLiteral("Last Name")},
                   {QStringLiteral("FirstName"), QStringLiteral("First Name")},
                   {QStringLiteral("MiddleName"), QStringLiteral("Middle Name")}}});
    lists.append({2,
                  QStringLiteral("Religions"),
                  QStringLiteral("BUILD_FILE..tbCoReligion"),
                  QStringLiteral("ReligionID"),
                  QStringLiteral("Religion"),
                  QString(),
                  {{QStringLiteral("ReligionID"), code}, {QStringLiteral("Religion"), QStringLiteral("Religion")}}});
    lists.append({3,
                  QStringLiteral("Companies"),
                  QStringLiteral("BUILD_FILE..tbCoCompany"),
                  QStringLiteral("AccountNum"),
                  QStringLiteral("Company"),
                  QString(),
                  {{QStringLiteral("AccountNum"), QStringLiteral("Account")},
                   {QStringLiteral("Company"), QStringLiteral("Company")}}});
    lists.append({6,
                  QStringLiteral("Diets"),
                  QStringLiteral("BUILD_FILE..tbCoDiet"),
                  QStringLiteral("DietID"),
                  QStringLiteral("Diet"),
                  QString(),
                  {{QStringLiteral("DietID"), code},
                   {QStringLiteral("Diet"), QStringLiteral("Diet")},
                   {QStringLiteral("Remarks"), QStringLiteral("Remarks")}}});
    lists.append(
        {7,
         QStringLiteral("Nationalities"),
         QStringLiteral("BUILD_FILE..tbCoNationality"),
         QStringLiteral("NationalityID"),
         QStringLiteral("Nationality"),
         QString(),
         {{QStringLiteral("NationalityID"), code}, {QStringLiteral("Nationality"), QStringLiteral("Nationality")}}});
    lists.append(exam(12, QStringLiteral("Audiometry Exams"), QStringLiteral("BUILD_FILE..tbcoAudioExam"),
                      QStringLiteral("AudioExamID"), QStringLiteral("AudioExam")));
    lists.append(
        {13,
         QStringLiteral("Civil Status"),
         QStringLiteral("BUILD_FILE..tbCoCivilStatus"),
         QStringLiteral("CivilStatusid"),
         QStringLiteral("CivilStatus"),
         QString(),
         {{QStringLiteral("CivilStatusid"), code}, {QStringLiteral("CivilStatus"), QStringLiteral("Civil Status")}}});
    lists.append(exam(14, QStringLiteral("CT Scan Exams"), QStringLiteral("BUILD_FILE..tbcoCTExam"),
                      QStringLiteral("CTExamID"), QStringLiteral("CTExam")));
    lists.append({16,
                  QStringLiteral("Dosages"),
                  QStringLiteral("BUILD_FILE..tbCoDosage"),
                  QStringLiteral("DosageID"),
                  QStringLiteral("Dosage"),
                  QString(),
                  {{QStringLiteral("DosageID"), code},
                   {QStringLiteral("Dosage"), QStringLiteral("Dosage")},
                   {QStringLiteral("Frequency"), QStringLiteral("Frequency")}}});
    lists.append(exam(17, QStringLiteral("Heart Station Exams"), QStringLiteral("BUILD_FILE..tbcoHSExam"),
                      QStringLiteral("HSExamID"), QStringLiteral("HSExam")));
    lists.append(exam(18, QStringLiteral("Laboratory Exams"), QStringLiteral("BUILD_FILE..tbcoLabExam"),
                      QStringLiteral("LabExamID"), QStringLiteral("LabExam"),
                      {{QStringLiteral("LabSectionID"), QStringLiteral("Section")}}));
    lists.append(exam(20, QStringLiteral("Nuclear Medicine Exams"), QStringLiteral("BUILD_FILE..tbcoNuclearExam"),
                      QStringLiteral("NuclearExamID"), QStringLiteral("NuclearExam")));
    {
        CodeList other{21,
                       QStringLiteral("Other Revenues"),
                       QStringLiteral("BUILD_FILE..TbCoOtherRevenue"),
                       QStringLiteral("OtherRevenueID"),
                       QStringLiteral("OtherRevenue"),
                       QStringLiteral("OtherSectionID"),
                       {{QStringLiteral("OtherRevenueID"), code},
                        {QStringLiteral("OtherRevenue"), QStringLiteral("Description")},
                        {QStringLiteral("FixRate"), QStringLiteral("Fixed")}}};
        other.columns += rates(QStringLiteral("ABCDEFGHI"));
        lists.append(other);
    }
    lists.append(exam(23, QStringLiteral("Physical Therapy Exams"), QStringLiteral("BUILD_FILE..tbcoPTExam"),
                      QStringLiteral("PTExamID"), QStringLiteral("PTExam")));
    lists.append(exam(25, QStringLiteral("Pulmonary Exams"), QStringLiteral("BUILD_FILE..tbcoRTSExam"),
                      QStringLiteral("RTSExamID"), QStringLiteral("RTSExam")));
    lists.append(exam(27, QStringLiteral("Ultrasound Exams"), QStringLiteral("BUILD_FILE..tbcoultraexam"),
                      QStringLiteral("ultraexamid"), QStringLiteral("Ultraexam")));
    lists.append(exam(29, QStringLiteral("X-Ray Exams"), QStringLiteral("BUILD_FILE..tbcoXrayExam"),
                      QStringLiteral("XrayExamID"), QStringLiteral("XrayExam")));
    return lists;
}

QString selectList(const CodeList& list)
{
    QString sql = QStringLiteral("SELECT ");
    for (int i = 0; i < list.columns.size(); ++i) {
        if (i)
            sql += QStringLiteral(", ");
        sql += list.columns.at(i).name;
    }
    return sql + QStringLiteral(" FROM ") + list.table;
}

// LIKE folds only ASCII letters: other letters (Ñ, É) are matched in the text's
// own, upper and lower case.
QStringList caseForms(const QString& text)
{
    QStringList forms{text};
    if (std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x80; }))
        return forms;
    for (const QString& f : {text.toUpper(), text.toLower()})
        if (!forms.contains(f))
            forms.append(f);
    return forms;
}

} // namespace

const QList<CodeList>& codeLists()
{
    static const QList<CodeList> lists = buildLists();
    return lists;
}

const CodeList* findCodeList(int number)
{
    for (const CodeList& l : codeLists())
        if (l.number == number)
            return &l;
    return nullptr;
}

QString likeLiteral(const QString& text)
{
    QString out;
    out.reserve(text.size() + 4);
    for (const QChar c : text) {
        if (c == u'\\' || c == u'%' || c == u'_' || c == u'[')
            out += u'\\';
        out += c;
    }
    return out;
}

db::Recordset searchRows(db::Connection& c, const CodeList& list, const QString& text, const QString& section,
                         int maxRows, SearchBy by)
{
    QStringList searched{list.codeColumn};
    if (by == SearchBy::CodeOrName)
        searched.append(list.nameColumn);
    QString sql = selectList(list);
    QVariantList params;
    QStringList where;
    const QString typed = text.trimmed();
    if (!typed.isEmpty()) {
        QStringList any;
        for (const QString& form : caseForms(typed)) {
            const QString pattern = likeLiteral(form) + u'%';
            for (const QString& column : searched) {
                any.append(column + QStringLiteral(" LIKE ? ESCAPE '\\'"));
                params.append(pattern);
            }
        }
        where.append(u'(' + any.join(QStringLiteral(" OR ")) + u')');
    }
    if (!list.sectionColumn.isEmpty()) {
        where.append(list.sectionColumn + QStringLiteral(" = ?"));
        params.append(section);
    }
    if (!where.isEmpty())
        sql += QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND "));
    if (by == SearchBy::CodeOrName)
        sql += QStringLiteral(" ORDER BY ") + list.nameColumn + QStringLiteral(", ") + list.codeColumn;
    else
        sql += QStringLiteral(" ORDER BY ") + list.codeColumn;
    return c.firstRows(sql, maxRows, params);
}

QList<int> rowsWithCode(const db::Recordset& rows, const CodeList& list, const QString& code)
{
    QList<int> out;
    const QString wanted = code.trimmed();
    for (int r = 0; r < rows.recordCount(); ++r)
        if (rows.at(r, list.codeColumn).toString().trimmed().compare(wanted, Qt::CaseInsensitive) == 0)
            out.append(r);
    return out;
}

} // namespace components::codefinder
