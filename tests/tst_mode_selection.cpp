// Selecting a search mode by mouse, access key and arrow keys: the status text,
// the example picture loaded from its file, and nothing else changed.
#include "MainWindow.h"

#include "ExamplePictures.h"
#include "FakeEngine.h"
#include "ModeSelection.h"
#include "PicturePane.h"
#include "RecordingHelpViewer.h"
#include "ScriptedDialogs.h"
#include "StatusLine.h"
#include "TemporaryWorkingDirectory.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include <memory>

namespace {

// Drives a real main window through its mode buttons and compares the status text, the picture and
// the emitted signal with values looked up by mode number, 0 to 2. Before each test function or
// data row, init() writes one picture file per mode, builds the window on fake services and
// activates it; cleanup() takes it down again. Both arrays, fixturePicture() and the form's
// Search_Mode buttons share the mode number as index, so their order must stay the same.
const char* const pictureFiles[] = {"Crosswords.bmp", "Anagrams.bmp", "InWords.bmp"};
const char* const modeStatus[] = {"CROSSWORDS search mode selected!",
                                  "ANAGRAMS search mode selected!",
                                  "IN-WORDS search mode selected!"};

// A picture of one colour per mode, unlike the built-in drawing, so that a test
// sees which file was loaded.
QImage fixturePicture(int mode)
{
    // The width differs as well as the colour: mode 0 gives 20 x 10 in red, mode 1 gives 21 x 10
    // in green, mode 2 gives 22 x 10 in blue.
    QImage image(20 + mode, 10, QImage::Format_RGB32);
    image.fill(QColor::fromHsv(mode * 120, 255, 255));
    return image;
}

// QImage's comparison treats images of different pixel formats as unequal, so a picture read from
// a file is brought to the format of the fixtures before it is compared.
QImage asRgb32(const QImage& image)
{
    return image.convertToFormat(QImage::Format_RGB32);
}

} // namespace

class TestModeSelection : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TemporaryWorkingDirectory> directory;
    FakeEngine engine;
    ScriptedDialogs dialogs;
    RecordingHelpViewer help;
    // Declared last and so destroyed first, because it is built with pointers to the three
    // services above.
    std::unique_ptr<MainWindow> window;

    MainForm& form() { return window->form(); }
    void showActive();

private slots:
    void init();
    void cleanup();
    void builtInPictureAtStart();
    void select_data();
    void select();
    void pictureFileProblem_data();
    void pictureFileProblem();
    void leavesSearchStringAndList();
    void indexOutOfRange();
};

// Qt Test calls this before each test function and each data row, so every row starts with mode 0
// and fresh picture files.
void TestModeSelection::init()
{
    directory = std::make_unique<TemporaryWorkingDirectory>();
    QVERIFY(directory->isValid());
    for (int mode = 0; mode < 3; ++mode)
        QVERIFY(fixturePicture(mode).save(QString::fromLatin1(pictureFiles[mode]), "BMP"));
    // The fakes are members and outlive each window, so what an earlier test or the last window
    // recorded has to be dropped here.
    engine.calls.clear();
    dialogs.boxes.clear();
    window = std::make_unique<MainWindow>(MainServices{&engine, &dialogs, &help});
    // The status line belongs to the window just built, so it has to be handed over again each
    // time.
    dialogs.setStatusLine(form().Status_Bar);
    showActive();
}

// The window goes first, while its working directory still exists.
void TestModeSelection::cleanup()
{
    window.reset();
    directory.reset();
}

// Key clicks and QApplication::focusWidget() depend on an active window, so this waits until the
// window system has activated it.
void TestModeSelection::showActive()
{
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
}

void TestModeSelection::builtInPictureAtStart()
{
    // The window opens with the drawing it carries, not the file beside it.
    QCOMPARE(asRgb32(form().Search_Example->picture()), ExamplePictures::crosswords());
    // A fixture would be 20 x 10 here, so the size alone tells the two sources apart.
    QCOMPARE(form().Search_Example->picture().size(), QSize(92, 45));
    QVERIFY(!form().Search_Example->isEnabled());
    // Display only, yet drawn in its own colours, not greyed out.
    const QImage shown =
        form().Search_Example->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The picture is expected unscaled in the top left corner; anything the pane shows beyond 92 x
    // 45 is ignored.
    QCOMPARE(shown.copy(0, 0, 92, 45), ExamplePictures::crosswords());
}

void TestModeSelection::select_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("to");
    QTest::newRow("mouse Anagrams") << 0 << "mouse" << 1;
    QTest::newRow("mouse In-Words") << 0 << "mouse" << 2;
    QTest::newRow("mouse Crosswords after In-Words") << 2 << "mouse" << 0;
    // Clicking the button that is already checked must still report the mode and replace the
    // built-in drawing with the file's picture.
    QTest::newRow("mouse on the selected Crosswords") << 0 << "mouse" << 0;
    QTest::newRow("Alt+N") << 0 << "Alt+N" << 1;
    QTest::newRow("Alt+I") << 1 << "Alt+I" << 2;
    QTest::newRow("Alt+C after Anagrams") << 1 << "Alt+C" << 0;
    QTest::newRow("Down from Crosswords") << 0 << "Down" << 1;
    QTest::newRow("Down from Anagrams") << 1 << "Down" << 2;
    QTest::newRow("Up to Crosswords") << 1 << "Up" << 0;
}

void TestModeSelection::select()
{
    QFETCH(int, from);
    QFETCH(QString, how);
    QFETCH(int, to);
    // Mode 0 is checked from the start; leaving it unclicked keeps the built-in drawing in place
    // for those rows.
    if (from != 0)
        QTest::mouseClick(form().Search_Mode[static_cast<std::size_t>(from)], Qt::LeftButton);
    QVERIFY(form().Search_Mode[static_cast<std::size_t>(from)]->isChecked());
    // Overwritten so that the text left by the preparatory click cannot pass for the result.
    form().Status_Bar->setText(QStringLiteral("before"));
    // Created after the preparatory click, so it counts only the selection under test.
    QSignalSpy handled(window->findChild<ModeSelection*>(), &ModeSelection::selected);

    QRadioButton* target = form().Search_Mode[static_cast<std::size_t>(to)];
    if (how == QLatin1String("mouse")) {
        QTest::mouseClick(target, Qt::LeftButton);
    } else if (how.startsWith(QLatin1String("Alt+"))) {
        // The letter's distance from A is added to Qt::Key_A: for "Alt+N" that is 13, which gives
        // Qt::Key_N.
        const auto key = static_cast<Qt::Key>(Qt::Key_A + (how.back().unicode() - u'A'));
        QTest::keyClick(window.get(), key, Qt::AltModifier);
    } else {
        // Arrow keys move within the button group from the button that has the focus, so the
        // starting button needs it first.
        form().Search_Mode[static_cast<std::size_t>(from)]->setFocus();
        QTest::keyClick(QApplication::focusWidget(),
                        how == QLatin1String("Down") ? Qt::Key_Down : Qt::Key_Up);
    }

    // An access key clicks its button after a short animation.
    QTRY_VERIFY(target->isChecked());
    QTRY_COMPARE(handled.size(), 1);
    QCOMPARE(handled.first().first().toInt(), to);
    QCOMPARE(form().Status_Bar->text(), QString::fromLatin1(modeStatus[to]));
    QCOMPARE(asRgb32(form().Search_Example->picture()), fixturePicture(to));
    QVERIFY(dialogs.boxes.isEmpty());
}

void TestModeSelection::pictureFileProblem_data()
{
    QTest::addColumn<QByteArray>("contents"); // empty: no file at all
    QTest::newRow("missing") << QByteArray();
    // The file can be opened and begins like a bitmap, but no picture can be decoded from it.
    QTest::newRow("unreadable") << QByteArray("BM this is no bitmap");
}

void TestModeSelection::pictureFileProblem()
{
    QFETCH(QByteArray, contents);
    QFile file(QStringLiteral("Anagrams.bmp"));
    // Removed after the window is built, so the file has to be looked for at the time of the
    // click.
    QVERIFY(file.remove());
    if (!contents.isEmpty()) {
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(contents);
        file.close();
    }
    QTest::mouseClick(form().Search_Mode[1], Qt::LeftButton);
    QVERIFY(form().Search_Mode[1]->isChecked());
    QCOMPARE(form().Status_Bar->text(), QStringLiteral("ANAGRAMS search mode selected!"));
    // The pane is left empty instead of keeping the previous picture, while the mode and the
    // status text change as usual.
    QVERIFY(form().Search_Example->picture().isNull());
    QVERIFY(dialogs.boxes.isEmpty());
}

void TestModeSelection::leavesSearchStringAndList()
{
    engine.words[0] = {"AMONG"};
    engine.present[0] = engine.present[1] = true;
    QTest::keyClicks(form().Search_String, "A?O??");
    QTest::mouseClick(form().Go, Qt::LeftButton);
    QCOMPARE(form().Words_Found_List->count(), 1);
    form().Words_Found_List->item(0)->setSelected(true);
    // The search above has recorded calls; after this, an empty list at the end proves that
    // changing modes never reached the engine.
    engine.calls.clear();

    // A?O?? breaks the rules of Anagrams; they are applied only when a search starts.
    for (int mode : {1, 2, 0}) {
        QTest::mouseClick(form().Search_Mode[static_cast<std::size_t>(mode)], Qt::LeftButton);
        QCOMPARE(form().Search_String->text(), QStringLiteral("A?O??"));
        QCOMPARE(form().Words_Found_List->count(), 1);
        QCOMPARE(form().Words_Found_List->item(0)->text(), QStringLiteral("AMONG"));
        QVERIFY(form().Words_Found_List->item(0)->isSelected());
        for (QPushButton* button : {form().Delete_Words, form().Clear_Words, form().Print_Words,
                                    form().Count_Words, form().WFL_To_Clipboard})
            QVERIFY2(button->isEnabled(), qPrintable(button->objectName()));
    }
    QVERIFY(engine.calls.isEmpty());
    QCOMPARE(dialogs.boxes.size(), 0);
}

void TestModeSelection::indexOutOfRange()
{
    auto* selection = window->findChild<ModeSelection*>();
    QSignalSpy handled(selection, &ModeSelection::selected);
    form().Status_Bar->setText(QStringLiteral("before"));
    // The values just below and just above the valid range 0 to 2, and one far outside it.
    for (int index : {-1, 3, 100})
        selection->select(index);
    QCOMPARE(handled.size(), 0);
    QCOMPARE(form().Status_Bar->text(), QStringLiteral("before"));
    // Still the built-in drawing: an invalid index does not fall back to loading the file of mode
    // 0.
    QCOMPARE(asRgb32(form().Search_Example->picture()), ExamplePictures::crosswords());
    QVERIFY(form().Search_Mode[0]->isChecked());
}

QTEST_MAIN(TestModeSelection)
#include "tst_mode_selection.moc"
