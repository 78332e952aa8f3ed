/*
 * Plays named sounds as QSoundEffect objects cached in mEffects, one per name, each made on first
 * use from qrc:/sounds/<name>.wav. play starts a sound without waiting; playToEnd blocks in a
 * local event loop that ignores user input, first until a loading sound settles, then until it
 * stops, each wait capped at kPlayTimeoutMs.
 */
#include "desktopservices.h"

#include <QApplication>
#include <QEventLoop>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>

namespace zav::platform {

namespace {
// Longest any of our sounds runs, plus slack for a slow audio start.
constexpr int kPlayTimeoutMs = 4000;
} // namespace

QSoundEffect *DesktopSound::effect(const QString &name)
{
    auto it = mEffects.find(name);
    if (it != mEffects.end())
        return *it;
    // Parented to this object, so the effect lives as long as it; one whose source fails to load
    // stays cached, and play skips it by its Error status.
    auto *e = new QSoundEffect(this);
    e->setSource(QUrl(QStringLiteral("qrc:/sounds/%1.wav").arg(name)));
    mEffects.insert(name, e);
    return e;
}

void DesktopSound::play(const QString &name)
{
    QSoundEffect *e = effect(name);
    if (e->status() == QSoundEffect::Error)
        return;
    e->play();
}

void DesktopSound::playToEnd(const QString &name)
{
    QSoundEffect *e = effect(name);
    QEventLoop loop;
    QTimer timeout;
    timeout.setSingleShot(true);
    QObject::connect(&timeout, &QTimer::timeout, &loop, &QEventLoop::quit);
    // A sound still loading starts once it is ready; wait for that too.
    if (e->status() == QSoundEffect::Loading) {
        QObject::connect(e, &QSoundEffect::statusChanged, &loop, &QEventLoop::quit);
        timeout.start(kPlayTimeoutMs);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
        // Disconnected so that a later status change cannot end the playback wait early.
        QObject::disconnect(e, nullptr, &loop, nullptr);
    }
    if (e->status() != QSoundEffect::Ready)
        return;
    e->play();
    QObject::connect(e, &QSoundEffect::playingChanged, &loop, [&] {
        if (!e->isPlaying())
            loop.quit();
    });
    timeout.start(kPlayTimeoutMs);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    QObject::disconnect(e, nullptr, &loop, nullptr);
}

bool DesktopSound::isPlaying(const QString &name)
{
    // Looked up without effect(), so asking never creates or loads a sound.
    auto it = mEffects.find(name);
    return it != mEffects.end() && (*it)->isPlaying();
}

void DesktopSound::beep()
{
    QApplication::beep();
}

} // namespace zav::platform
