#include "shell/Announcer.h"

#include <QBitmap>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QList>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>
#include <QRegularExpression>
#include <QScreen>
#include <QTextStream>
#include <QTimer>

#include <algorithm>

namespace shell {

namespace {

constexpr int kWindowWidth = 200;  // also the balloon's width
constexpr int kBalloonHeight = 84; // balloon with its tail
constexpr int kBounceHeight = 12;  // room above the character for the bounce
constexpr int kDefaultInterval = 150;
constexpr int kSpeakMinMs = 2500;
constexpr int kSpeakMaxMs = 6000;
constexpr int kSpeakPerCharMs = 60;

const int kBounce[] = {-4, -9, -12, -9, -4, 0, -5, 0};

struct Animation {
    QList<QImage> frames;
    bool bounce = false;
    int interval = kDefaultInterval;
};

struct Character {
    QString name;
    QImage rest;
    QHash<QString, Animation> animations;
    QStringList order;
};

bool readCharacter(const QString& file, Character& out, QString& error)
{
    QFile f(file);
    if (!QFileInfo(file).isFile() || !f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        error = QStringLiteral("Cannot open the character file %1").arg(file);
        return false;
    }
    const QDir base = QFileInfo(file).absoluteDir();
    // A picture named again (frames repeat) is read once; the copies share it.
    QHash<QString, QImage> read;
    auto picture = [&](const QString& rel, int line, QImage& img) {
        const QString path = base.filePath(rel);
        if (const auto known = read.constFind(path); known != read.constEnd()) {
            img = *known;
            return true;
        }
        img = QImage(path);
        if (img.isNull()) {
            error = QStringLiteral("%1, line %2: cannot read the picture %3").arg(file).arg(line).arg(rel);
            return false;
        }
        img = img.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        read.insert(path, img);
        return true;
    };

    static const QRegularExpression animHeader(QStringLiteral("^animation\\s+(\\S+)$"),
                                               QRegularExpression::CaseInsensitiveOption);
    QTextStream in(&f);
    QString section;
    Animation* anim = nullptr;
    bool sawCharacter = false;
    int lineNo = 0;
    while (!in.atEnd()) {
        QString line = in.readLine();
        ++lineNo;
        const auto comment = std::find_if(line.cbegin(), line.cend(), [](QChar c) { return c == u';' || c == u'#'; });
        line.truncate(comment - line.cbegin());
        line = line.trimmed();
        if (line.isEmpty())
            continue;
        if (line.startsWith(u'[')) {
            if (!line.endsWith(u']')) {
                error = QStringLiteral("%1, line %2: unclosed section").arg(file).arg(lineNo);
                return false;
            }
            const QString head = line.mid(1, line.size() - 2).trimmed();
            anim = nullptr;
            if (head.compare(QLatin1String("character"), Qt::CaseInsensitive) == 0) {
                section = QStringLiteral("character");
                sawCharacter = true;
                continue;
            }
            const auto m = animHeader.match(head);
            if (!m.hasMatch()) {
                error = QStringLiteral("%1, line %2: unknown section [%3]").arg(file).arg(lineNo).arg(head);
                return false;
            }
            const QString name = m.captured(1).toLower();
            if (out.animations.contains(name)) {
                error = QStringLiteral("%1, line %2: animation %3 given twice").arg(file).arg(lineNo).arg(name);
                return false;
            }
            section = QStringLiteral("animation");
            out.order.append(name);
            anim = &out.animations[name];
            continue;
        }
        const qsizetype eq = line.indexOf(u'=');
        if (eq <= 0 || section.isEmpty()) {
            error = QStringLiteral("%1, line %2: expected key = value inside a section").arg(file).arg(lineNo);
            return false;
        }
        const QString key = line.left(eq).trimmed().toLower();
        const QString value = line.mid(eq + 1).trimmed();
        if (section == QLatin1String("character")) {
            if (key == QLatin1String("name")) {
                out.name = value;
            } else if (key == QLatin1String("picture")) {
                if (!picture(value, lineNo, out.rest))
                    return false;
            }
            continue;
        }
        if (key == QLatin1String("frames")) {
            static const QRegularExpression separators(QStringLiteral("[,\\s]+"));
            const QStringList names = value.split(separators, Qt::SkipEmptyParts);
            for (const QString& n : names) {
                QImage img;
                if (!picture(n, lineNo, img))
                    return false;
                anim->frames.append(img);
            }
        } else if (key == QLatin1String("interval")) {
            bool ok = false;
            const int ms = value.toInt(&ok);
            if (!ok || ms <= 0 || ms > 10000) {
                error = QStringLiteral("%1, line %2: bad interval %3").arg(file).arg(lineNo).arg(value);
                return false;
            }
            anim->interval = ms;
        } else if (key == QLatin1String("effect")) {
            if (value.compare(QLatin1String("bounce"), Qt::CaseInsensitive) == 0) {
                anim->bounce = true;
            } else if (value.compare(QLatin1String("none"), Qt::CaseInsensitive) != 0) {
                error = QStringLiteral("%1, line %2: unknown effect %3").arg(file).arg(lineNo).arg(value);
                return false;
            }
        }
    }
    if (!sawCharacter || out.name.isEmpty()) {
        error = QStringLiteral("%1: no character name").arg(file);
        return false;
    }
    if (out.rest.isNull()) {
        error = QStringLiteral("%1: no character picture").arg(file);
        return false;
    }
    for (const QString& name : out.order) {
        const Animation& a = out.animations.value(name);
        if (a.frames.isEmpty() && !a.bounce) {
            error = QStringLiteral("%1: animation %2 has neither frames nor an effect").arg(file, name);
            return false;
        }
    }
    return true;
}

} // namespace

struct Announcer::Impl {
    Character character;

    struct Step {
        std::function<void()> run;
        int holdMs = 0;
    };
    QList<Step> queue;
    QTimer timer;

    bool visible = false;
    bool balloonStyle = true;
    bool balloonVisible = false;
    QString balloonText;
    QString lastSpoken;
    QString currentAnimation;
    QPoint position{0, 0};
    QImage frame;  // picture on show
    int lift = 0;  // bounce offset, pixels up (negative)
    QRegion shape; // window mask last set

    int pictureWidth() const { return character.rest.width(); }
    int pictureHeight() const { return character.rest.height(); }
    int windowWidth() const { return std::max(kWindowWidth, pictureWidth()); }
    int characterLeft() const { return (windowWidth() - pictureWidth()) / 2; }
    int characterTop() const { return kBalloonHeight + kBounceHeight; }
};

Announcer::Announcer() : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint), d(new Impl)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    d->timer.setSingleShot(true);
    connect(&d->timer, &QTimer::timeout, this, [this] { runSteps(); });
}

Announcer::~Announcer() = default;

std::unique_ptr<Announcer> Announcer::load(const QString& file, QString* error)
{
    Character c;
    QString why;
    if (!readCharacter(file, c, why)) {
        if (error)
            *error = why;
        return nullptr;
    }
    std::unique_ptr<Announcer> a(new Announcer);
    a->d->character = std::move(c);
    a->d->frame = a->d->character.rest;
    a->setWindowTitle(a->d->character.name);
    a->setFixedSize(a->d->windowWidth(), a->d->characterTop() + a->d->pictureHeight());
    a->refresh();
    if (error)
        error->clear();
    return a;
}

QString Announcer::characterName() const
{
    return d->character.name;
}

QStringList Announcer::animationNames() const
{
    return d->character.order;
}

void Announcer::enqueue(std::function<void()> run, int holdMs)
{
    d->queue.append({std::move(run), holdMs});
    if (!d->timer.isActive())
        d->timer.start(0);
}

void Announcer::runSteps()
{
    while (!d->queue.isEmpty()) {
        Impl::Step step = d->queue.takeFirst();
        step.run();
        if (step.holdMs > 0) {
            d->timer.start(step.holdMs);
            return;
        }
    }
}

void Announcer::flush()
{
    d->timer.stop();
    while (!d->queue.isEmpty())
        d->queue.takeFirst().run();
}

void Announcer::Stop()
{
    d->timer.stop();
    d->queue.clear();
    d->frame = d->character.rest;
    d->lift = 0;
    d->balloonVisible = false;
    d->currentAnimation.clear();
    refresh();
}

void Announcer::Show()
{
    enqueue([this] {
        d->visible = true;
        show();
        raise();
    });
}

void Announcer::Hide()
{
    enqueue([this] {
        d->visible = false;
        d->balloonVisible = false;
        hide();
    });
}

void Announcer::MoveTo(int x, int y)
{
    enqueue([this, x, y] {
        QScreen* screen = QGuiApplication::screenAt(QPoint(x, y));
        if (!screen)
            screen = QGuiApplication::primaryScreen();
        QPoint p(x, y);
        if (screen) {
            const QRect g = screen->virtualGeometry();
            p.setX(std::clamp(x, g.left(), std::max(g.left(), g.right() + 1 - d->pictureWidth())));
            p.setY(std::clamp(y, g.top(), std::max(g.top(), g.bottom() + 1 - d->pictureHeight())));
        }
        d->position = p;
        move(p.x() - d->characterLeft(), p.y() - d->characterTop());
    });
}

void Announcer::Play(const QString& animation)
{
    const QString name = animation.toLower();
    const auto it = d->character.animations.constFind(name);
    if (it == d->character.animations.constEnd())
        return;
    const Animation a = *it;
    const int bounceSteps = a.bounce ? int(std::size(kBounce)) : 0;
    const int steps = std::max(int(a.frames.size()), bounceSteps);
    for (int i = 0; i < steps; ++i) {
        enqueue(
            [this, a, i, name, bounceSteps] {
                if (i == 0)
                    d->currentAnimation = name;
                if (!a.frames.isEmpty())
                    d->frame = a.frames.at(std::min(i, int(a.frames.size()) - 1));
                d->lift = i < bounceSteps ? kBounce[i] : 0;
                refresh();
            },
            a.interval);
    }
    enqueue([this] {
        d->frame = d->character.rest;
        d->lift = 0;
        refresh();
    });
}

void Announcer::Speak(const QString& text)
{
    const int hold = std::clamp(kSpeakMinMs + kSpeakPerCharMs * int(text.size()), kSpeakMinMs, kSpeakMaxMs);
    enqueue(
        [this, text] {
            d->lastSpoken = text;
            if (d->balloonStyle) {
                d->balloonText = text;
                d->balloonVisible = true;
            }
            refresh();
        },
        hold);
    enqueue([this] {
        d->balloonVisible = false;
        refresh();
    });
}

void Announcer::setBalloonStyle(int style)
{
    enqueue([this, style] {
        d->balloonStyle = style != 0;
        if (!d->balloonStyle)
            d->balloonVisible = false;
        refresh();
    });
}

void Announcer::setBalloonVisible(bool visible)
{
    enqueue([this, visible] {
        d->balloonVisible = visible && d->balloonStyle && !d->balloonText.isEmpty();
        refresh();
    });
}

bool Announcer::isCharacterVisible() const
{
    return d->visible;
}

bool Announcer::isBalloonVisible() const
{
    return d->balloonVisible;
}

QString Announcer::balloonText() const
{
    return d->balloonText;
}

QString Announcer::lastSpoken() const
{
    return d->lastSpoken;
}

QString Announcer::currentAnimation() const
{
    return d->currentAnimation;
}

QPoint Announcer::position() const
{
    return d->position;
}

int Announcer::pendingSteps() const
{
    return int(d->queue.size());
}

namespace {

// The balloon with its tail pointing at the character's head.
QPainterPath balloonPath(int width, qreal tipX, QRectF* bubbleOut)
{
    const QRectF bubble(1.5, 1.5, width - 3.0, kBalloonHeight - 16.0);
    QPainterPath path;
    path.addRoundedRect(bubble, 12, 12);
    QPainterPath tail;
    tail.moveTo(tipX - 10, bubble.bottom() - 1);
    tail.lineTo(tipX + 2, kBalloonHeight - 1.5);
    tail.lineTo(tipX + 8, bubble.bottom() - 1);
    tail.closeSubpath();
    if (bubbleOut)
        *bubbleOut = bubble;
    return path.united(tail);
}

} // namespace

QImage Announcer::composeImage() const
{
    QImage img(size(), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);

    p.drawImage(d->characterLeft(), d->characterTop() + d->lift, d->frame);

    if (d->balloonVisible && !d->balloonText.isEmpty()) {
        QRectF bubble;
        const QPainterPath path = balloonPath(width(), d->characterLeft() + d->pictureWidth() * 0.5, &bubble);
        p.setPen(QPen(QColor(60, 60, 60), 1.5));
        p.setBrush(QColor(255, 255, 225));
        p.drawPath(path);
        QFont f = font();
        f.setPointSizeF(9.5);
        p.setFont(f);
        p.setPen(Qt::black);
        p.drawText(bubble.adjusted(10, 6, -10, -6), Qt::AlignCenter | Qt::TextWordWrap, d->balloonText);
    }
    return img;
}

void Announcer::refresh()
{
    // The window takes the shape of what it shows, so it looks right with or
    // without a compositing window manager. Platforms without shaped windows
    // (offscreen, minimal) are left unshaped.
    static const bool shaped = !QGuiApplication::platformName().startsWith(QLatin1String("offscreen")) &&
                               !QGuiApplication::platformName().startsWith(QLatin1String("minimal"));
    if (shaped) {
        const QRegion shape(QBitmap::fromImage(composeImage().createAlphaMask()));
        if (shape != d->shape) {
            d->shape = shape;
            setMask(shape);
        }
    }
    update();
}

void Announcer::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(0, 0, composeImage());
}

void Announcer::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
    Q_EMIT doubleClicked(d->character.name);
}

} // namespace shell
