#pragma once
// The Qt-backed implementations of the platform services.

#include "platform.h"

#include <QHash>
#include <QObject>

class QSoundEffect;
class QTextToSpeech;

namespace zav::platform {

class DesktopDialogs final : public Dialogs {
public:
    void messageBox(const QString &text) override;
    bool askYesNo(const QString &text) override;
    QString openFile(const QString &filter) override;
    QString saveFile(const QString &filter, const QString &defaultName) override;
    bool printDialog(QPrinter &printer, QWidget *parent) override;
};

// The desktop's default speech engine; when it reports an error (no speech
// service running), the "flite" engine if installed; otherwise silence.
class DesktopSpeech final : public QObject, public Speech {
public:
    void speak(const QString &text) override;
    void stop() override;

private:
    QTextToSpeech *engine();
    QTextToSpeech *mEngine = nullptr;
    bool mTried = false;
};

// Sounds from the program's resources (":/sounds/<name>.wav"), each loaded
// once and kept.
class DesktopSound final : public QObject, public Sound {
public:
    void play(const QString &name) override;
    bool isPlaying(const QString &name) override;
    void beep() override;

protected:
    void playAndWait(const QString &name) override;

private:
    QSoundEffect *effect(const QString &name);
    QHash<QString, QSoundEffect *> mEffects;
};

class DesktopSystem final : public System {
public:
    bool systemVersion(qint32 &version) override;
    void quit() override;
    void openUrl(const QUrl &url) override;
    QDateTime now() override;
};

} // namespace zav::platform
