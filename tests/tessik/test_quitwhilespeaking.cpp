// Tessik quit while an item's pronunciation is being spoken: a list opened
// from the start window, its first item, "Hear Phonetic Pronunciation",
// then File > Quit by keyboard. The program ends at once with status 0 and
// nothing reported. Skipped where PulseAudio is missing or cannot start.

#include "quitwhilespeaking.h"
#include "scriptedplatform.h"

#include "common/runprogram.h"
#include "common/showinfront.h"
#include "editor/wMain.h"
#include "editorapp/App.h"
#include "editorapp/wSplash.h"

#include <QPushButton>

using namespace zav::testing;

namespace {

// Tessik as its main() runs it; the open dialog answers with the list.
int runTessik(char *argv[])
{
    const QString list = QString::fromLocal8Bit(argv[2]);
    int programArgc = 1;
    return zav::runProgram<tessik::App>("Tessik", programArgc, argv, [list](tessik::App &app) {
        if (!app.Event_Open())
            return;
        zav::showInFront(tessik::wSplash::instance());
        static ScriptedDialogs dialogs;
        dialogs.openAnswers.enqueue(list);
        zav::platform::install(&dialogs);
        QTest::mouseClick(tessik::wSplash::instance()->PushButton1, Qt::LeftButton); // "Open Existing List"
        tessik::wMain *editor = tessik::wMain::existing();
        if (!editor)
            qFatal("the list did not open");
        while (editor->pbPrev->isEnabled())
            QTest::mouseClick(editor->pbPrev, Qt::LeftButton);
        QTest::mouseClick(editor->bbHear, Qt::LeftButton);
        onLineFromTest([](const QByteArray &line) {
            if (line == "quit")
                pressInActiveWindow(Qt::Key_Q, Qt::ControlModifier);
        });
    });
}

} // namespace

class TestQuitWhileSpeaking : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { mSound.listen(); }
    void quitWhileThePronunciationIsHeard() { mSound.quitWhileSpeaking(); }

private:
    SpeakingQuit mSound;
};

int main(int argc, char *argv[])
{
    return testOrProgram<TestQuitWhileSpeaking>(argc, argv, &runTessik);
}

#include "test_quitwhilespeaking.moc"
