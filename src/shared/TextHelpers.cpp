#include "shared/TextHelpers.h"

#include "components/finder/FinderDialog.h"
#include "components/keyfilter/KeyFilter.h"
#include "core/AppContext.h"
#include "db/Connection.h"
#include "ui/Messages.h"

#include <QDate>
#include <QDateTime>
#include <QEvent>
#include <QLabel>
#include <QPalette>
#include <cmath>
#include <stdexcept>

namespace shared {

namespace {

// The leading number of a text, as the system's Val reads it: blanks anywhere
// are skipped, then an optional sign, digits, a decimal part and an exponent;
// whatever follows is ignored and a text without a number is 0.
double leadingNumber(const QString& text)
{
    QString s;
    for (const QChar c : text)
        if (c != u' ' && c != u'\t' && c != u'\n' && c != u'\r')
            s += c;
    qsizetype i = 0;
    const qsizetype n = s.size();
    auto digits = [&] {
        const qsizetype start = i;
        while (i < n && s[i] >= u'0' && s[i] <= u'9')
            ++i;
        return i > start;
    };
    if (i < n && (s[i] == u'+' || s[i] == u'-'))
        ++i;
    bool any = digits();
    if (i < n && s[i] == u'.') {
        ++i;
        any = digits() || any;
    }
    if (!any)
        return 0;
    qsizetype end = i;
    if (i < n && (s[i] == u'e' || s[i] == u'E')) {
        ++i;
        if (i < n && (s[i] == u'+' || s[i] == u'-'))
            ++i;
        if (digits())
            end = i;
    }
    return s.left(end).toDouble();
}

// Rounded as the system rounds to a whole number: halves to the even neighbour.
double wholeNumber(const QString& text)
{
    return std::nearbyint(leadingNumber(text));
}

bool isNameCharacter(int key)
{
    return (key >= 'A' && key <= 'Z') || key == ',' || key == '-' || key == u'Ñ' || key == ' ';
}

QString dateText(const QDate& d)
{
    return d.toString(QStringLiteral("MM/dd/yyyy"));
}

// Keeps the three shadow copies of a heading where the heading is.
class HeadingShadow : public QObject {
public:
    HeadingShadow(QLabel* heading, QList<QLabel*> copies, QList<QPoint> offsets)
        : QObject(heading), heading_(heading), copies_(std::move(copies)), offsets_(std::move(offsets))
    {
        heading->installEventFilter(this);
        place();
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
            place();
            break;
        default:
            break;
        }
        return false;
    }

private:
    void place()
    {
        for (qsizetype i = 0; i < copies_.size(); ++i) {
            copies_[i]->setGeometry(heading_->geometry().translated(offsets_[i]));
            copies_[i]->setVisible(!heading_->isHidden());
        }
    }

    QLabel* heading_;
    QList<QLabel*> copies_;
    QList<QPoint> offsets_;
};

} // namespace

void FilterNameKey(int& key)
{
    key = components::KeyFilter().AllUppers(key);
    if (key < 32)
        return;
    if (!isNameCharacter(key))
        key = 0;
}

int UpperCaseKey(int key)
{
    return components::KeyFilter().AllUppers(key);
}

bool ValidateLastName(core::AppContext& ctx, QString& name, bool emptyAllowed, bool isLastName, QWidget* parent)
{
    if (name.trimmed().isEmpty())
        return emptyAllowed;

    name = u' ' + name + u' ';
    static const QStringList suffixes = {QStringLiteral(" SR "), QStringLiteral(" JR "), QStringLiteral(" II"),
                                         QStringLiteral(" IV")};
    for (const QString& suffix : suffixes) {
        if (name.contains(suffix, Qt::CaseSensitive)) {
            ctx.messages->show(parent,
                               QStringLiteral("Please enter labels like Jr, Sr, II, VI or the like in the patient's "
                                              "firstname..."),
                               QString(), ui::Icon::Critical, ui::Buttons::Ok);
            return false;
        }
    }

    if (!ctx.gFinderDialog)
        throw std::runtime_error("the patient finder component is not available");
    db::Connection& conn = ctx.gFinderDialog->requireConnection(QStringLiteral("check the spelling of the name"));
    const db::Recordset rs =
        conn.callProcedure(QStringLiteral("PATIENT_DATA"), QStringLiteral("sp_Adm_ValidateLastName"), {name.trimmed()});
    if (!rs.isEmpty())
        return true;

    const QString which = isLastName ? QStringLiteral("last name") : QStringLiteral("middle name");
    return ctx.messages->show(parent,
                              QStringLiteral("The ") + which + QStringLiteral(" '") + name +
                                  QStringLiteral("' may not be spelled correctly. Select the 'Yes' botton if correct "
                                                 "or 'No' botton if not..."),
                              QString(), ui::Icon::Critical, ui::Buttons::YesNo) == ui::Answer::Yes;
}

QString ComposeDate(const QString& year, const QString& month, const QString& day)
{
    QString result = year.trimmed();
    // ".", a "0" below 10, then the part as typed (trimmed).
    auto append = [&](double value, const QString& part) {
        result += u'.';
        if (value < 10)
            result += u'0';
        result += part.trimmed();
    };
    const double m = wholeNumber(month);
    if (m < 1 || m > 12)
        return result;
    append(m, month);
    const double d = wholeNumber(day);
    if (d >= 1 && d <= 31)
        append(d, day);
    return result;
}

QString ProperCase(const QString& text)
{
    QString out = text;
    for (qsizetype i = 1; i < out.size(); ++i) {
        const QChar before = text[i - 1];
        const bool wordStart = before == u',' || before == u'-' || before == u' ';
        out[i] = wordStart ? text[i].toUpper() : text[i].toLower();
    }
    return out;
}

QString NullToBlank(QVariant& value)
{
    if (value.isNull()) {
        value = QStringLiteral(" ");
        return QStringLiteral(" ");
    }
    QString text;
    switch (value.metaType().id()) {
    case QMetaType::QDate:
        text = dateText(value.toDate());
        break;
    case QMetaType::QDateTime: {
        const QDateTime dt = value.toDateTime();
        text = dateText(dt.date());
        if (dt.time() != QTime(0, 0))
            text += dt.time().toString(QStringLiteral(" hh:mm:ss AP"));
        break;
    }
    default:
        if (!value.canConvert<QString>())
            throw std::invalid_argument(std::string("a value of type ") + value.typeName() + " has no text form");
        text = value.toString();
        break;
    }
    value = text;
    return text;
}

QString RTrim(const QString& text)
{
    qsizetype n = text.size();
    while (n > 0 && text.at(n - 1).isSpace())
        --n;
    return text.left(n);
}

QString PadRight(const QString& text, int width, int mode)
{
    if (mode != 1)
        return QString();
    const QString trimmed = text.trimmed();
    if (trimmed.size() < width)
        return trimmed + QString(width - trimmed.size(), u' ');
    return text;
}

QList<QLabel*> StyleHeaderLabels(QLabel* heading)
{
    QWidget* window = heading->parentWidget();
    // 10 and 20 twips: one and two pixels at the usual 96 dots per inch, kept apart at any density.
    const int dpi = heading->logicalDpiX() > 0 ? heading->logicalDpiX() : 96;
    const int near = qMax(1, qRound(10.0 * dpi / 1440.0));
    const int far = qMax(near + 1, qRound(20.0 * dpi / 1440.0));
    const QList<QPoint> offsets = {QPoint(-near, -near), QPoint(near, near), QPoint(far, far)};
    const QList<QColor> colours = {heading->palette().color(QPalette::Window), QColor(0xC0, 0xC0, 0xC0),
                                   heading->palette().color(QPalette::ButtonText)};

    QList<QLabel*> copies;
    for (int i = 0; i < 3; ++i) {
        auto* copy = new QLabel(heading->text(), window);
        copy->setObjectName(QStringLiteral("lblHeader_%1").arg(i + 1));
        copy->setFont(heading->font());
        copy->setAlignment(heading->alignment());
        copy->setAttribute(Qt::WA_TransparentForMouseEvents);
        QPalette p = copy->palette();
        p.setColor(QPalette::WindowText, colours[i]);
        copy->setPalette(p);
        copies.append(copy);
    }
    // The heading stays on top of its shadows; the farthest shadow lies lowest.
    copies[0]->stackUnder(heading);
    copies[1]->stackUnder(copies[0]);
    copies[2]->stackUnder(copies[1]);
    new HeadingShadow(heading, copies, offsets);
    for (QLabel* copy : copies)
        copy->show();
    return copies;
}

void SetTextColour(QWidget* w, const QColor& colour)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, colour);
    w->setPalette(p);
}

} // namespace shared
