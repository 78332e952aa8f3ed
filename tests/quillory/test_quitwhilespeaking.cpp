// Quillory quit during a quiz while its word is still being spoken: File >
// Quit, then Yes to ending the quiz, all by keyboard. The program ends at
// once with status 0 and nothing reported. Skipped where PulseAudio is
// missing or cannot start.

#include "quitwhilespeaking.h"

#include "common/runprogram.h"
#include "platform/networkservices.h"
#include "quiz/wReally.h"
#include "quizapp/App.h"

#include <QTimer>

using namespace zav::testing;

namespace {

// Quillory as its main() runs it, started with the list.
int runQuillory(char *argv[])
{
    const QString list = QString::fromLocal8Bit(argv[2]);
    int programArgc = 1;
    return zav::runProgram<quillory::App>(
        "Quillory", programArgc, argv,
        [] {
            zav::platform::installNetworkServices();
            return std::optional<int>();
        },
        [list](quillory::App &app) {
            app.mStartUp({list});
            onLineFromTest([](const QByteArray &line) {
                if (line != "quit")
                    return;
                pressInActiveWindow(Qt::Key_Q, Qt::ControlModifier);
                // "Do you really want to end this quiz?" starts on No.
                auto *answer = new QTimer(qApp);
                QObject::connect(answer, &QTimer::timeout, answer, [answer] {
                    if (QApplication::activeWindow() != quillory::wReally::existing())
                        return;
                    answer->stop();
                    pressInActiveWindow(Qt::Key_Tab);
                    pressInActiveWindow(Qt::Key_Return);
                });
                answer->start(10);
            });
        });
}

} // namespace

class TestQuitWhileSpeaking : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { mSound.listen(); }
    void quitDuringTheFirstWord() { mSound.quitWhileSpeaking(); }

private:
    SpeakingQuit mSound;
};

int main(int argc, char *argv[])
{
    return testOrProgram<TestQuitWhileSpeaking>(argc, argv, &runQuillory);
}

#include "test_quitwhilespeaking.moc"
