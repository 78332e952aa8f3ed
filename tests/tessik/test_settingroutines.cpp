// The list's quiz settings as the list state's setters change them, without
// an editor window: which setting each changes, when the list becomes
// unsaved, the arrows' limits, and that none of them tells the editor
// anything.

#include "../editor/recordingview.h"

#include "editor/mGlobals.h"

#include "scriptedplatform.h"

#include <QtTest>

using namespace tessik;
using editortest::RecordingView;

namespace {

// The settings in one word: a letter each for random order, speech,
// definitions, correct spelling shown, corrected entry forced and "Use All"
// (capital: on), then the quiz length. "RSDcfU3": random, spoken, with
// definitions, no spelling shown, nothing forced, every item, 3 words.
QString settings()
{
    const auto letter = [](char c, bool on) {
        return on ? QChar::fromLatin1(c).toUpper() : QChar::fromLatin1(c);
    };
    QString out;
    out += letter('r', mGlobals.bRandom);
    out += letter('s', mGlobals.bSpeechOn);
    out += letter('d', mGlobals.bDefinitionsOn);
    out += letter('c', mGlobals.bShowCorrectSpelling);
    out += letter('f', mGlobals.bForceCorrect);
    out += letter('u', mGlobals.bUseAll);
    return out + QString::number(mGlobals.iAskWords);
}

void setSettings(const QString &s)
{
    mGlobals.bRandom = s[0].isUpper();
    mGlobals.bSpeechOn = s[1].isUpper();
    mGlobals.bDefinitionsOn = s[2].isUpper();
    mGlobals.bShowCorrectSpelling = s[3].isUpper();
    mGlobals.bForceCorrect = s[4].isUpper();
    mGlobals.bUseAll = s[5].isUpper();
    mGlobals.iAskWords = s.mid(6).toInt();
}

} // namespace

class TestSettingRoutines : public QObject {
    Q_OBJECT
    std::unique_ptr<zav::testing::ScriptedPlatform> platform;
    RecordingView view;

private slots:
    void init()
    {
        platform = std::make_unique<zav::testing::ScriptedPlatform>();
        mGlobals.mReset();
        view.calls.clear();
        mGlobals.setView(&view);
        mGlobals.bMainIsOpen = true;
    }
    void cleanup()
    {
        mGlobals.setView(nullptr);
        mGlobals.bMainIsOpen = false;
        platform.reset();
    }

    void settersChangeTheSettings_data();
    void settersChangeTheSettings();
};

void TestSettingRoutines::settersChangeTheSettings_data()
{
    QTest::addColumn<int>("items");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("routine"); // the setter and its value(s)
    QTest::addColumn<QString>("after");
    QTest::addColumn<bool>("unsaved");
    QTest::addColumn<QString>("message");

    const QString none;
    QTest::newRow("random off") << 3 << "RSDCfU3" << "random 0" << "rSDCfU3" << true << none;
    QTest::newRow("random as it is") << 3 << "RSDCfU3" << "random 1" << "RSDCfU3" << false << none;
    QTest::newRow("say words") << 3 << "RSDCfU3" << "sayShow 10" << "RSdCfU3" << true << none;
    QTest::newRow("show definitions, both changing")
        << 3 << "RSdCfU3" << "sayShow 01" << "RsDCfU3" << true << none;
    QTest::newRow("say and show as it is") << 3 << "RSDCfU3" << "sayShow 11" << "RSDCfU3" << false << none;
    // Neither, from a list file: any choice is a change.
    QTest::newRow("say and show from neither") << 3 << "RsdCfU3" << "sayShow 11" << "RSDCfU3" << true << none;
    QTest::newRow("correct spelling off") << 3 << "RSDCfU3" << "correct 0" << "RSDcfU3" << true << none;
    QTest::newRow("corrected entry forced") << 3 << "RSDCfU3" << "force 1" << "RSDCFU3" << true << none;
    QTest::newRow("corrected entry as it is") << 3 << "RSDCfU3" << "force 0" << "RSDCfU3" << false << none;
    // Use Only keeps the length; the teacher steps it with the arrows.
    QTest::newRow("use only") << 3 << "RSDCfU3" << "useAll 0" << "RSDCfu3" << true << none;
    QTest::newRow("use only, left for use all") << 3 << "RSDCfu2" << "useAll 1" << "RSDCfU2" << true << none;
    QTest::newRow("use all chosen") << 3 << "RSDCfu2" << "askAll" << "RSDCfU3" << true << none;
    QTest::newRow("use all, the length off the items") << 3 << "RSDCfU2" << "askAll" << "RSDCfU3" << true << none;
    QTest::newRow("use all as it is") << 3 << "RSDCfU3" << "askAll" << "RSDCfU3" << false << none;
    // The arrows step from the length the tab shows.
    QTest::newRow("longer") << 3 << "RSDCfu2" << "longer" << "RSDCfu3" << true << none;
    QTest::newRow("longer at the item count") << 3 << "RSDCfu3" << "longer" << "RSDCfu3" << false
        << "Number of questions to ask can not exceed total number of questions in list.";
    QTest::newRow("shorter from above the items") << 3 << "RSDCfu7" << "shorter" << "RSDCfu2" << true << none;
    QTest::newRow("shorter from unset") << 3 << "RSDCfu0" << "shorter" << "RSDCfu2" << true << none;
    QTest::newRow("shorter at 1") << 3 << "RSDCfu1" << "shorter" << "RSDCfu1" << false
        << "Quiz length of 0 words is not allowed.";
    QTest::newRow("shorter below 0") << 3 << "RSDCfu-1" << "shorter" << "RSDCfu-1" << false
        << "Negative values are not allowed.";
    QTest::newRow("longer on an empty list") << 0 << "RSDCfu0" << "longer" << "RSDCfu0" << false
        << "Enter some words into the list.  Then adjust the quiz length.";
}

void TestSettingRoutines::settersChangeTheSettings()
{
    QFETCH(int, items);
    QFETCH(QString, before);
    QFETCH(QString, routine);
    QFETCH(bool, unsaved);
    QFETCH(QString, message);

    mGlobals.iTotalWords = items;
    setSettings(before);
    QCOMPARE(settings(), before);
    const QString name = routine.section(QLatin1Char(' '), 0, 0);
    const QString value = routine.section(QLatin1Char(' '), 1);
    const bool on = value.startsWith(QLatin1Char('1'));
    bool stepped = false;
    if (name == QLatin1String("random"))
        mGlobals.setRandom(on);
    else if (name == QLatin1String("sayShow"))
        mGlobals.setSayShow(on, value.endsWith(QLatin1Char('1')));
    else if (name == QLatin1String("correct"))
        mGlobals.setShowCorrectSpelling(on);
    else if (name == QLatin1String("force"))
        mGlobals.setForceCorrect(on);
    else if (name == QLatin1String("useAll"))
        mGlobals.setUseAll(on);
    else if (name == QLatin1String("askAll"))
        mGlobals.askAllWords();
    else if (name == QLatin1String("longer"))
        stepped = mGlobals.lengthenQuiz();
    else
        stepped = mGlobals.shortenQuiz();

    QTEST(settings(), "after");
    QCOMPARE(!mGlobals.bClean, unsaved);
    if (name == QLatin1String("longer") || name == QLatin1String("shorter"))
        QCOMPARE(stepped, unsaved);
    QCOMPARE(platform->dialogs.messages, message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(mGlobals.iTotalWords, items);
    // The tab shows its controls itself: the list state tells it nothing.
    QVERIFY(view.calls.isEmpty());
}

QTEST_MAIN(TestSettingRoutines)
#include "test_settingroutines.moc"
