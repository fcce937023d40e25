#pragma once

// What the assessment tests share: answering the user validation and reading
// the report the viewer shows.

#include "shared/ReportTestSupport.h"
#include "shared/frmUserValidation.h"
#include "shared/reports/Report.h"

#include <QLineEdit>
#include <QTest>

namespace test {

// The next modal dialog is the user validation: signs in with these codes.
inline void validateAs(TestContext& tc, const QString& user, const QString& access)
{
    tc.modal.then([user, access](QDialog& d) {
        auto& v = dynamic_cast<shared::frmUserValidation&>(d);
        v.txtUserID->setText(user);
        v.txtAccessCode->setText(access);
        QTest::keyClick(v.txtAccessCode, Qt::Key_Return);
        return d.result();
    });
}

// The next modal dialog is the report viewer: keeps its caption and the text of its pages.
inline void readViewer(TestContext& tc, QString& caption, QString& text)
{
    tc.modal.then([&tc, &caption, &text](QDialog& d) {
        caption = d.windowTitle();
        const QString html = tc.ctx.report.gCurrentReport->renderHtml(tc.conn());
        text = pdfText(shared::reports::Report::toPdf(*shared::reports::Report::layOut(html)));
        return d.result();
    });
}

} // namespace test
