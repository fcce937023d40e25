#pragma once

// Helpers shared by the shell tests: a program folder with a character file,
// and the log-in dialog answered through the modal hook.

#include "components/logon/frmLogin.h"
#include "support/ScriptedMessages.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QTemporaryDir>

namespace shelltest {

// Writes a small announcer character (merlin.acs and its picture) into a folder.
inline void writeCharacter(const QString& folder)
{
    QImage rest(32, 32, QImage::Format_ARGB32);
    rest.fill(Qt::darkBlue);
    rest.save(QDir(folder).filePath(QStringLiteral("rest.png")));
    QFile f(QDir(folder).filePath(QStringLiteral("merlin.acs")));
    f.open(QIODevice::WriteOnly | QIODevice::Text);
    f.write("[character]\n"
            "name = merlin\n"
            "picture = rest.png\n"
            "[animation announce]\n"
            "frames = rest.png\n"
            "effect = bounce\n"
            "interval = 10\n"
            "[animation idle1_1]\n"
            "frames = rest.png\n"
            "interval = 10\n");
}

// Queues an answer to the log-in dialog: types the codes and presses OK.
inline void answerLogin(test::ScriptedModal& modal, const QString& code, const QString& access)
{
    modal.then([code, access](QDialog& d) {
        auto& login = dynamic_cast<components::frmLogin&>(d);
        login.txtEmployeeCode->setText(code);
        login.txtAccessCode->setText(access);
        login.cmdOK->click();
        return d.result();
    });
}

} // namespace shelltest
