#include "mediaservices.h"

#include <QEventLoop>
#include <QFile>
#include <QtEndian>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>

#include <utility>

namespace zav::platform::media {

namespace {
// Slack past a sound's own length for a slow audio start.
constexpr int kPlaySlackMs = 400;
constexpr int kLoadTimeoutMs = 1000;
constexpr int kUnknownLengthMs = 3000;

// A PCM WAV's length in milliseconds, read from its header; the wait for a
// sound's end is bounded by it even where no audio device reports the end.
int wavLengthMs(const QString &resource)
{
    QFile f(resource);
    if (!f.open(QIODevice::ReadOnly))
        return kUnknownLengthMs;
    const QByteArray head = f.read(4096);
    if (head.size() < 44 || !head.startsWith("RIFF") || head.mid(8, 4) != "WAVE")
        return kUnknownLengthMs;
    quint32 byteRate = 0;
    for (qsizetype pos = 12; pos + 8 <= head.size();) {
        const QByteArray id = head.mid(pos, 4);
        const quint32 size = qFromLittleEndian<quint32>(head.constData() + pos + 4);
        if (id == "fmt " && pos + 20 <= head.size())
            byteRate = qFromLittleEndian<quint32>(head.constData() + pos + 16);
        if (id == "data")
            return byteRate ? int(qint64(size) * 1000 / byteRate) : kUnknownLengthMs;
        pos += 8 + size + (size & 1);
    }
    return kUnknownLengthMs;
}

QString resourcePath(const QString &name)
{
    return QStringLiteral(":/sounds/%1.wav").arg(name);
}
} // namespace

ModuleSound::~ModuleSound()
{
    silence();
    qDeleteAll(std::exchange(mEffects, {}));
}

void ModuleSound::silence()
{
    for (QSoundEffect *e : std::as_const(mEffects))
        e->stop();
}

QSoundEffect *ModuleSound::effect(const QString &name)
{
    auto it = mEffects.find(name);
    if (it != mEffects.end())
        return *it;
    auto *e = new QSoundEffect(this);
    e->setSource(QUrl(QLatin1String("qrc") + resourcePath(name)));
    mEffects.insert(name, e);
    return e;
}

void ModuleSound::play(const QString &name)
{
    QSoundEffect *e = effect(name);
    if (e->status() == QSoundEffect::Error)
        return;
    e->play();
}

void ModuleSound::playAndWait(const QString &name)
{
    // The loops below let the user's input through to the program's filter
    // that throws it away (Sound::playToEnd), so none of it piles up for later.
    QSoundEffect *e = effect(name);
    QEventLoop loop;
    QTimer timeout;
    timeout.setSingleShot(true);
    QObject::connect(&timeout, &QTimer::timeout, &loop, &QEventLoop::quit);
    // A sound still loading starts once it is ready; wait for that too.
    if (e->status() == QSoundEffect::Loading) {
        QObject::connect(e, &QSoundEffect::statusChanged, &loop, &QEventLoop::quit);
        timeout.start(kLoadTimeoutMs);
        loop.exec();
        QObject::disconnect(e, nullptr, &loop, nullptr);
    }
    if (e->status() != QSoundEffect::Ready)
        return;
    e->play();
    QObject::connect(e, &QSoundEffect::playingChanged, &loop, [&] {
        if (!e->isPlaying())
            loop.quit();
    });
    timeout.start(wavLengthMs(resourcePath(name)) + kPlaySlackMs);
    loop.exec();
    QObject::disconnect(e, nullptr, &loop, nullptr);
}

bool ModuleSound::isPlaying(const QString &name)
{
    auto it = mEffects.find(name);
    return it != mEffects.end() && (*it)->isPlaying();
}

} // namespace zav::platform::media
