// The words found list copied to the clipboard of a real X server is read back
// by another program, xclip, while this one runs and serves the selection.
#include "ListWindow.h"

#include <QProcess>
#include <QSignalSpy>
#include <QtTest>

class TestClipboardXcb : public QObject
{
    Q_OBJECT

private slots:
    void otherProgramReadsTheWords_data();
    void otherProgramReadsTheWords();
};

void TestClipboardXcb::otherProgramReadsTheWords_data()
{
    QTest::addColumn<QStringList>("select");
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("all") << QStringList() << QByteArray("CAT\r\nDOG\r\nEMU\r\n");
    QTest::newRow("selected") << QStringList{"EMU", "CAT"} << QByteArray("CAT\r\nEMU\r\n");
}

void TestClipboardXcb::otherProgramReadsTheWords()
{
    QFETCH(QStringList, select);
    QFETCH(QByteArray, text);
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    ListWindow w;
    w.addThroughButton("Add_Words", {"emu", "dog", "cat"});
    for (const QString& entry : select)
        w.clickEntry("Words_Found_List", entry);

    w.click("WFL_To_Clipboard");

    // xclip asks this program for the text: wait with the event loop running.
    QProcess xclip;
    QSignalSpy finished(&xclip, &QProcess::finished);
    xclip.start(QStringLiteral("xclip"), {"-o", "-selection", "clipboard"});
    QVERIFY2(xclip.waitForStarted(), qPrintable(xclip.errorString()));
    QVERIFY(finished.wait(20000));
    QCOMPARE(xclip.exitCode(), 0);
    QCOMPARE(xclip.readAllStandardOutput(), text);
}

QTEST_MAIN(TestClipboardXcb)
#include "tst_clipboard_xcb.moc"
