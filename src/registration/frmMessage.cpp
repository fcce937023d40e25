#include "registration/frmMessage.h"

#include "registration/NoticePanel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace registration {

frmMessage::frmMessage(core::AppContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx)
{
    setWindowTitle(QStringLiteral(" "));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint);
    setFixedSize(606, 187);
    setStyleSheet(QStringLiteral("frmMessage, QDialog { background: white; }"));
    auto* outer = new QVBoxLayout(this);
    auto* panel = noticePanel(this);
    auto* pl = new QVBoxLayout(panel);
    lblPatientName = new QLabel(QStringLiteral("Name"), panel);
    lblPatientName->setObjectName(QStringLiteral("lblPatientName"));
    lblPatientName->setFont(noticeFont(14.25));
    lblPatientName->setAlignment(Qt::AlignCenter);
    pl->addWidget(lblPatientName);
    auto* row = new QHBoxLayout;
    auto* picture = new QLabel(panel);
    picture->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(43, 43));
    row->addWidget(picture);
    lblText = new QLabel(
        QStringLiteral("Unable to proceed Register, Computer show's that the Patient is already deceased"), panel);
    lblText->setFont(noticeFont(14.25));
    lblText->setWordWrap(true);
    row->addWidget(lblText, 1);
    pl->addLayout(row);
    outer->addWidget(panel, 1);
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    cmdClose->setFont(noticeFont(12));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdClose);
    outer->addLayout(buttons);
    connect(cmdClose, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });
}

} // namespace registration
