#include "shell/frmSplash.h"

#include "core/Version.h"
#include "shell/WindowAlpha.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QTimer>
#include <QVBoxLayout>

namespace shell {

namespace {

// The unit's emblem: a drop over a ring.
QPixmap logo(int size)
{
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x1c, 0x3f, 0xa8), size / 12.0));
    p.drawEllipse(QRectF(size * 0.08, size * 0.08, size * 0.84, size * 0.84));
    QPainterPath drop;
    drop.moveTo(size * 0.5, size * 0.2);
    drop.cubicTo(size * 0.5, size * 0.2, size * 0.28, size * 0.52, size * 0.28, size * 0.6);
    drop.arcTo(QRectF(size * 0.28, size * 0.38, size * 0.44, size * 0.44), 180, 180);
    drop.cubicTo(size * 0.72, size * 0.52, size * 0.5, size * 0.2, size * 0.5, size * 0.2);
    p.fillPath(drop, QColor(0xb0, 0x10, 0x10));
    return pm;
}

QLabel* label(QWidget* parent, const QString& text, const QFont& font, const QColor& colour)
{
    auto* l = new QLabel(text, parent);
    l->setFont(font);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, colour);
    l->setPalette(pal);
    return l;
}

QString familyHtml()
{
    return QStringLiteral("<span style='color:#1c3fa8'>Visual</span> "
                          "<span style='color:#8b0000'>Kelvor</span><sup>\u00AE</sup>"
                          "<span style='color:#1c3fa8'> Kidney Service</span><sup>\u2122</sup>");
}

void pump()
{
    QCoreApplication::processEvents();
}

} // namespace

frmSplash::frmSplash(QWidget* parent) : FadingDialog(parent)
{
    setObjectName(QStringLiteral("frmSplash"));
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint); // no control box, not in the task bar
    setModal(true);
    setFixedSize(616, 233); // 9240 by 3495 twips

    const QFont big(QStringLiteral("Arial"), 48, QFont::Bold);
    auto* letters = new QVBoxLayout;
    letters->setSpacing(0);
    const QString rows[] = {QStringLiteral("HEMO"), QStringLiteral("DIALYSIS")};
    for (const QString& word : rows) {
        auto* row = new QHBoxLayout;
        row->setSpacing(2);
        for (const QChar c : word) {
            QLabel* l = label(this, QString(c), big, QColor(0xc0, 0, 0));
            l->setObjectName(QStringLiteral("lblLetter%1").arg(lblLetters.size()));
            lblLetters.append(l);
            row->addWidget(l);
        }
        row->addStretch();
        letters->addLayout(row);
    }

    QFont familyFont(QStringLiteral("Arial"), 16, QFont::Bold);
    familyFont.setItalic(true);
    lblFamily = label(this, familyHtml(), familyFont, Qt::black);
    lblFamily->setTextFormat(Qt::RichText);
    lblPlatform = label(this, QStringLiteral("For Windows"), QFont(QStringLiteral("Arial"), 11, QFont::Bold),
                        QColor(0x30, 0x30, 0x30));
    lblMaker = label(this, QStringLiteral("Kelvor hospital information systems"), QFont(QStringLiteral("Arial"), 8),
                     QColor(0x30, 0x30, 0x30));
    imgLogo = new QLabel(this);
    imgLogo->setPixmap(logo(96));

    auto* right = new QVBoxLayout;
    right->addWidget(imgLogo, 0, Qt::AlignCenter);
    right->addWidget(lblPlatform, 0, Qt::AlignCenter);
    auto* top = new QHBoxLayout;
    top->addLayout(letters);
    top->addStretch();
    top->addLayout(right);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(lblFamily);
    layout->addWidget(lblMaker);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setAutoFillBackground(true);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setSingleShot(false);
    connect(Timer1, &QTimer::timeout, this, &frmSplash::Timer1_Timer);
}

void FadingDialog::setVisible(bool visible)
{
    if (visible && !loaded_) {
        loaded_ = true;
        Form_Load();
        return;
    }
    QDialog::setVisible(visible);
    if (!visible)
        loaded_ = false;
}

void frmSplash::Form_Load()
{
    if (SetWindowAlpha(this, 0) != 0) {
        showLoaded();
    } else {
        // Disabled while it fades, so that no input reaches it.
        setEnabled(false);
        showLoaded();
        pump();
        for (int alpha = 0; alpha <= 200; alpha += 3) {
            pump();
            SetWindowAlpha(this, alpha);
            pump();
        }
        setEnabled(true);
    }
    Timer1->setInterval(5);
    Timer1->start();
}

void frmSplash::Timer1_Timer()
{
    Timer1->stop();
    close();
}

frmAbout::frmAbout(QWidget* parent) : FadingDialog(parent)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("About KELVOR - Hemodialysis"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setModal(true);

    imgLogo = new QLabel(this);
    imgLogo->setPixmap(logo(72));
    lblProduct = label(this, QStringLiteral("KELVOR - Hemodialysis"), QFont(QStringLiteral("Arial"), 18, QFont::Bold),
                       QColor(0xc0, 0, 0));
    auto* family = label(this, familyHtml(), QFont(QStringLiteral("Arial"), 11, QFont::Bold), Qt::black);
    family->setTextFormat(Qt::RichText);
    lblVersion =
        label(this, QStringLiteral("Version ") + core::programVersion(), QFont(QStringLiteral("Arial"), 9), Qt::black);
    lblMaker = label(this, QStringLiteral("Kelvor hospital information systems"), QFont(QStringLiteral("Arial"), 8),
                     QColor(0x30, 0x30, 0x30));

    auto* text = new QVBoxLayout;
    text->addWidget(lblProduct);
    text->addWidget(family);
    text->addWidget(lblVersion);
    text->addStretch();
    text->addWidget(lblMaker);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(imgLogo, 0, Qt::AlignTop);
    layout->addLayout(text, 1);
    setFixedSize(420, 170);
}

void frmAbout::Form_Load()
{
    if (SetWindowAlpha(this, 0) != 0) {
        showLoaded();
        return;
    }
    setEnabled(false);
    showLoaded();
    for (int alpha = 0; alpha <= 255; alpha += 3)
        SetWindowAlpha(this, alpha);
    setEnabled(true);
}

void frmAbout::done(int result)
{
    if (closing_) // a close asked for while fading out: the fade goes on and the window goes
        return;
    closing_ = true;
    if (SetWindowAlpha(this, 0) == 0)
        for (int alpha = 255; alpha >= 0; alpha -= 3) {
            pump();
            SetWindowAlpha(this, alpha);
            pump();
        }
    QDialog::done(result);
    closing_ = false;
}

} // namespace shell
