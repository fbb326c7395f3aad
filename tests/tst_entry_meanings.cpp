// The meanings of the entries of both word lists: the tooltip of a hovered
// entry, and the same text as the entry's accessible description, looked up
// only when an entry is hovered or made current.
#include "ListWindow.h"

#include "EntryMeanings.h"

#include <QAccessible>
#include <QLineEdit>
#include <QListWidget>
#include <QToolTip>
#include <QtTest>

namespace {

const QString geese = QStringLiteral("noun (goose)\n1. web-footed birds\n2. flesh of a goose");

// What a screen reader is told about the entry `word` of `list`.
QString accessibleDescription(QListWidget* list, const QString& word)
{
    QAccessibleInterface* view = QAccessible::queryAccessibleInterface(list);
    for (int i = 0; i < view->childCount(); ++i) {
        QAccessibleInterface* entry = view->child(i);
        if (entry && entry->text(QAccessible::Name) == word)
            return entry->text(QAccessible::Description);
    }
    qFatal("no accessible entry %s", qPrintable(word));
}

// Rests the mouse on the entry, as a user does, until the tooltip timer fires.
void hover(QListWidget* list, const QString& word)
{
    QToolTip::hideText();
    QTRY_VERIFY(!QToolTip::isVisible());
    const auto entries = list->findItems(word, Qt::MatchExactly);
    QVERIFY(entries.size() == 1);
    const QPoint at = list->visualItemRect(entries[0]).center();
    QTest::mouseMove(list->viewport(), at - QPoint(3, 0));
    QTest::mouseMove(list->viewport(), at);
    // Wake-up delay of the tooltip, and then some.
    QTest::qWait(1000);
}

// A window with GEESE and AMONG in the words found list, or in the user
// dictionary's, that tab shown.
struct MeaningsWindow : ListWindow
{
    explicit MeaningsWindow(const char* listName)
        : ListWindow({}, QString(listName) == "UD_Words_List" ? QStringList{"GEESE", "AMONG"}
                                                              : QStringList{})
    {
        if (QString(listName) == "Words_Found_List")
            addThroughButton("Add_Words", {"geese", "among"});
        showTabOf(listName);
        meanings.summaries.insert(QStringLiteral("GEESE"), geese);
    }
};

} // namespace

class TestEntryMeanings : public QObject
{
    Q_OBJECT

private slots:
    void hoveredEntries_data();
    void hoveredEntries();
    void currentEntryIsDescribed_data() { hoveredEntries_data(); }
    void currentEntryIsDescribed();
    void nothingIsLookedUpBeforeAnEntryIsReached();
    void toolTipKeepsTheLinesAndMarksThePartsOfSpeech();
};

void TestEntryMeanings::hoveredEntries_data()
{
    QTest::addColumn<QString>("listName");
    QTest::newRow("words found") << "Words_Found_List";
    QTest::newRow("user dictionary") << "UD_Words_List";
}

void TestEntryMeanings::hoveredEntries()
{
    QFETCH(QString, listName);
    MeaningsWindow w(qPrintable(listName));
    QListWidget* list = w.list(qPrintable(listName));
    const QString statusBefore = w.status();

    hover(list, QStringLiteral("GEESE"));
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), meaningsToolTip(geese));
    QCOMPARE(accessibleDescription(list, QStringLiteral("GEESE")), geese);

    // A word without meanings: no tooltip, no description.
    hover(list, QStringLiteral("AMONG"));
    QVERIFY(!QToolTip::isVisible());
    QCOMPARE(accessibleDescription(list, QStringLiteral("AMONG")), QString());
    QVERIFY(w.meanings.lookedUp.contains(QStringLiteral("AMONG")));

    // Nothing else of the window changes.
    QCOMPARE(w.status(), statusBefore);
    QCOMPARE(list->count(), 2);
    QVERIFY(list->selectedItems().isEmpty());
}

void TestEntryMeanings::currentEntryIsDescribed()
{
    QFETCH(QString, listName);
    MeaningsWindow w(qPrintable(listName));
    QListWidget* list = w.list(qPrintable(listName));
    QCOMPARE(accessibleDescription(list, QStringLiteral("GEESE")), QString());

    // The keyboard moves the current entry without hovering: AMONG, then GEESE.
    list->setFocus();
    QTRY_VERIFY(list->hasFocus());
    QTest::keyClick(list, Qt::Key_Home);
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(list->currentItem()->text(), QStringLiteral("GEESE"));
    QCOMPARE(accessibleDescription(list, QStringLiteral("GEESE")), geese);

    // The description follows a changed meaning of the current entry's word.
    w.meanings.summaries.remove(QStringLiteral("GEESE"));
    QTest::keyClick(list, Qt::Key_Up);
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(accessibleDescription(list, QStringLiteral("GEESE")), QString());
}

void TestEntryMeanings::nothingIsLookedUpBeforeAnEntryIsReached()
{
    ListWindow w({"AMONG"}, {"GEESE", "GOOSE", "LISTEN"});
    w.form().Search_String->setText(QStringLiteral("A?O??"));
    w.click("Go");
    QCOMPARE(w.entries("Words_Found_List"), QStringList{"AMONG"});
    QCOMPARE(w.meanings.lookedUp, QStringList());
}

void TestEntryMeanings::toolTipKeepsTheLinesAndMarksThePartsOfSpeech()
{
    QCOMPARE(meaningsToolTip(QStringLiteral("noun (goose)\n1. birds <wild> & tame\n(2 more)")),
             QStringLiteral("<qt><b>noun (goose)</b><br>1. birds &lt;wild&gt; &amp; "
                            "tame<br>(2 more)</qt>"));
}

QTEST_MAIN(TestEntryMeanings)
#include "tst_entry_meanings.moc"
