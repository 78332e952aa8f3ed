#pragma once
// The Qt-backed implementations of the platform services.

#include "platform.h"

namespace zav::platform {

class DesktopDialogs final : public Dialogs {
protected:
    void showMessageBox(QWidget *window, const QString &text) override;
    bool showYesNo(QWidget *window, const QString &text) override;
    QString showOpenFile(QWidget *window, const QString &filter) override;
    QString showSaveFile(QWidget *window, const QString &filter, const QString &defaultName) override;
    std::unique_ptr<QPagedPaintDevice> showPrinterDialog(QWidget *window) override;
};

// Speech and sound through the media module (mediamodule.h), loaded on the
// first word said or sound played. Where it cannot be loaded the program
// runs silent, as on a machine without sound, and says why once on stderr.
class DesktopSpeech final : public Speech {
public:
    void speak(const QString &text) override;
    void stop() override;
};

class DesktopSound final : public Sound {
public:
    void play(const QString &name) override;
    bool isPlaying(const QString &name) override;
    void beep() override;

protected:
    void playAndWait(const QString &name) override;
};

class DesktopSystem final : public System {
public:
    bool systemVersion(qint32 &version) override;
    void quit() override;
    void openUrl(const QUrl &url) override;
    QDateTime now() override;
};

} // namespace zav::platform
