/*
 * Checks menu texts against two translation sets. Each LocalizedMenu reader maps a language code
 * to a title, with an empty code meaning the user's language, and the matching bar action must
 * show the same text. main builds App before running the tests, so the bar and its About item
 * exist when the slots run. Some items keep fixed English text, and Platform::LocalizedString
 * returns the given default for keys that have no text.
 */
#include "app/app.h"
#include "menus/localizedmenu.h"
#include "menus/mainmenubar.h"
#include "platform/localizedstring.h"

#include <QAction>
#include <QTest>

#include <string>

using Reader = std::string (*)(const std::string&);
// Registering the function-pointer type lets it serve as a QTest data column.
Q_DECLARE_METATYPE(Reader)

// Runs under the locale that CTest sets; EXPECTED_LANGUAGE ("en" or "ja")
// says which translation set that locale must select.
class LocalizationTest : public QObject {
    Q_OBJECT

private slots:
    void aboutTitleFollowsTheLanguage();
    void titles_data();
    void titles();
    void fixedTextsStayEnglish();
    void unknownKeysAnswerTheirDefault();

private:
    // Only the value "ja" selects the Japanese expectations. Any other value, or no variable at
    // all, means English.
    static bool japanese() { return qEnvironmentVariable("EXPECTED_LANGUAGE") == "ja"; }
};

void LocalizationTest::aboutTitleFollowsTheLanguage()
{
    // localizeAboutMenu runs before the About action's text is read. kLang("") reports which
    // language code the user's settings selected.
    App::instance()->localizeAboutMenu();
    QAction* about = AppAbout();
    QVERIFY(about);
    QCOMPARE(about->text(), japanese() ? QStringLiteral("Velmora について")
                                       : QStringLiteral("About Velmora"));
    QCOMPARE(LocalizedMenu::kLang(""), japanese() ? "ja" : "en");
}

void LocalizationTest::titles_data()
{
    QTest::addColumn<Reader>("reader");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("japanese");

    // Each row holds the reader, the object name of the bar action that shows the title, and the
    // English and Japanese texts.
    QTest::newRow("kFile") << &LocalizedMenu::kFile << "FileMenu" << "File" << "ファイル";
    QTest::newRow("kFileClose") << &LocalizedMenu::kFileClose << "FileClose" << "Close"
                                << "閉じる";
    QTest::newRow("kEdit") << &LocalizedMenu::kEdit << "EditMenu" << "Edit" << "編集";
    QTest::newRow("kCut") << &LocalizedMenu::kCut << "EditCut" << "Cut" << "カット";
    QTest::newRow("kCopy") << &LocalizedMenu::kCopy << "EditCopy" << "Copy" << "コピー";
    QTest::newRow("kPaste") << &LocalizedMenu::kPaste << "EditPaste" << "Paste" << "ペースト";
    QTest::newRow("kDelete") << &LocalizedMenu::kDelete << "EditClear" << "Delete" << "削除";
    QTest::newRow("kSelectAll") << &LocalizedMenu::kSelectAll << "EditSelectAll"
                                << "Select All" << "すべてを選択";
    // Three full stops, not U+2026 HORIZONTAL ELLIPSIS.
    QTest::newRow("kFind") << &LocalizedMenu::kFind << "EditFind" << "Find..." << "検索...";
    QTest::newRow("kWindow") << &LocalizedMenu::kWindow << "WindowMenu" << "Window"
                             << "ウインドウ";
    QTest::newRow("kMinimize") << &LocalizedMenu::kMinimize << "WindowMinimize" << "Minimize"
                               << "しまう";
    QTest::newRow("kZoom") << &LocalizedMenu::kZoom << "WindowZoom" << "Zoom" << "拡大/縮小";
    QTest::newRow("kBringAllToFront") << &LocalizedMenu::kBringAllToFront
                                      << "WindowBringAlltoFront" << "Bring All to Front"
                                      << "すべてを手前に移動";
    QTest::newRow("kHelp") << &LocalizedMenu::kHelp << "HelpMenu" << "Help" << "ヘルプ";
}

void LocalizationTest::titles()
{
    QFETCH(Reader, reader);
    QFETCH(QString, name);
    QFETCH(QString, english);
    QFETCH(QString, japanese);

    // Qualified because the local QString named japanese hides the static member function.
    const QString expected = LocalizationTest::japanese() ? japanese : english;
    // An empty code follows the user's language, and the bar's action must show exactly the same
    // text.
    QCOMPARE(QString::fromStdString(reader("")), expected);
    QCOMPARE(MainMenuBar::instance()->item(name)->text(), expected);
    // A named language overrides the user's; one without a set falls back.
    QCOMPARE(QString::fromStdString(reader("ja")), japanese);
    QCOMPARE(QString::fromStdString(reader("fr")), english);
}

void LocalizationTest::fixedTextsStayEnglish()
{
    const MainMenuBar* bar = MainMenuBar::instance();
    // These three keep the same text under either language. Undo keeps its ampersand mnemonic.
    QCOMPARE(bar->item("EditUndo")->text(), QStringLiteral("&Undo"));
    QCOMPARE(bar->item("EditRedo")->text(), QStringLiteral("Redo"));
    QCOMPARE(bar->item("FileQuit")->text(), QStringLiteral("Quit"));
}

void LocalizationTest::unknownKeysAnswerTheirDefault()
{
    const std::string fallback = "Not translated anywhere.";
    // An unknown key returns the default unchanged whatever the language. An empty key with an
    // empty default gives an empty string.
    QCOMPARE(Platform::LocalizedString("RegExPlume.kNoSuchText", fallback, ""), fallback);
    QCOMPARE(Platform::LocalizedString("RegExPlume.kNoSuchText", fallback, "ja"), fallback);
    QCOMPARE(Platform::LocalizedString("NoModuleKey", "fallback", ""), std::string("fallback"));
    QCOMPARE(Platform::LocalizedString("", "", "ja"), std::string());
}

int main(int argc, char** argv)
{
    // The App must exist before qExec runs the slots, because they read the bar and the About
    // action that App sets up.
    App app(argc, argv);
    LocalizationTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "localization_test.moc"
