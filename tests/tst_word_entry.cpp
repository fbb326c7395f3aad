// The cheap entry of the user dictionary's list answers as a plain entry made
// from the same word would: every role, after each change made to it, in a
// list that keeps its order, and as a copy. Each row of the table is run on
// both, and the two must agree.
#include "WordEntry.h"

#include <QListWidget>
#include <QSignalSpy>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

using Change = std::function<void(QListWidgetItem&)>;

// DisplayRole and EditRole share one value in a plain entry, so both are read to catch an entry
// that updates just one of them. No row of the table sets StatusTipRole; it stands for the roles
// nobody touched.
const int checkedRoles[] = {Qt::DisplayRole, Qt::EditRole, Qt::ToolTipRole, Qt::ForegroundRole,
                            Qt::StatusTipRole};

} // namespace

// The macro specialises a Qt template and so has to stand at global scope, outside the unnamed
// namespace. Without it a Change could not travel through a test data column.
Q_DECLARE_METATYPE(Change)

class TestWordEntry : public QObject
{
    Q_OBJECT

private slots:
    void answersAsPlainEntry_data();
    void answersAsPlainEntry();
    void textSetLaterReachesTheView();
    void takesItsSortedPlace();
    void manyEntriesKeepTheirOwnWords();
};

void TestWordEntry::answersAsPlainEntry_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Change>("change");

    // A test table checks the exact type of a value against its column, and a bare lambda has a
    // type of its own, so every change is wrapped in a Change first.
    const Change none = [](QListWidgetItem&) {};
    QTest::newRow("word") << QStringLiteral("QXAAAA") << none;
    // É is one byte in Latin-1 but two in UTF-8, so this row fails if the entry decodes its bytes
    // as UTF-8.
    QTest::newRow("latin-1 word") << QStringLiteral("ÉCOLE") << none;
    QTest::newRow("16 letters") << QStringLiteral("ABCDEFGHIJKLMNOP") << none;
    QTest::newRow("17 letters") << QStringLiteral("ABCDEFGHIJKLMNOPQ") << none;
    QTest::newRow("longest word") << QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEF") << none;
    QTest::newRow("empty") << QString() << none;
    QTest::newRow("tip set") << QStringLiteral("WORD") << Change([](QListWidgetItem& entry) {
        entry.setToolTip(QStringLiteral("a meaning"));
    });
    // An invalid QVariant takes the tip away again: the role must then answer with no value, not
    // with the earlier tip or with the word.
    QTest::newRow("tip set, then cleared")
        << QStringLiteral("WORD") << Change([](QListWidgetItem& entry) {
               entry.setData(Qt::ToolTipRole, QStringLiteral("a meaning"));
               entry.setData(Qt::ToolTipRole, QVariant());
           });
    QTest::newRow("colour set") << QStringLiteral("RARE") << Change([](QListWidgetItem& entry) {
        entry.setForeground(Qt::gray);
    });
    QTest::newRow("text set") << QStringLiteral("OLD") << Change([](QListWidgetItem& entry) {
        entry.setText(QStringLiteral("NEW"));
    });
    QTest::newRow("text set through the edit role")
        << QStringLiteral("OLD") << Change([](QListWidgetItem& entry) {
               entry.setData(Qt::EditRole, QStringLiteral("NEW"));
           });
    QTest::newRow("text set, then a tip")
        << QStringLiteral("OLD") << Change([](QListWidgetItem& entry) {
               entry.setText(QStringLiteral("NEW"));
               entry.setToolTip(QStringLiteral("tip"));
           });
}

void TestWordEntry::answersAsPlainEntry()
{
    QFETCH(QString, text);
    QFETCH(Change, change);

    // Both entries start from the same word, one as a QString and one as Latin-1 bytes. The change
    // reaches them through the base class, where setText and setToolTip end in the virtual
    // setData.
    QListWidgetItem plain(text);
    WordEntry cheap(text.toLatin1().toStdString());
    change(plain);
    change(cheap);
    // The clone is taken after the change, so it must carry the new text, tip or colour as well as
    // the word. It belongs to no list, hence the unique_ptr.
    const std::unique_ptr<QListWidgetItem> copy(cheap.clone());
    QCOMPARE(copy->type(), plain.type());
    QCOMPARE(cheap.flags(), plain.flags());
    for (const int role : checkedRoles) {
        QCOMPARE(cheap.data(role), plain.data(role));
        QCOMPARE(copy->data(role), plain.data(role));
    }
    QCOMPARE(cheap.text(), plain.text());
}

void TestWordEntry::textSetLaterReachesTheView()
{
    QListWidget list;
    auto* entry = new WordEntry("OLD");
    list.addItem(entry);
    // The entry must already be in the list, because an entry tells its changes to the model of
    // the list that holds it. Exactly one signal is expected for one setText.
    QSignalSpy changed(list.model(), &QAbstractItemModel::dataChanged);
    entry->setText(QStringLiteral("NEW"));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(list.model()->data(list.model()->index(0, 0)).toString(), QStringLiteral("NEW"));
}

void TestWordEntry::takesItsSortedPlace()
{
    QListWidget list;
    // Sorting is on before the first entry arrives, so every insertion has to compare entries to
    // find its row.
    list.setSortingEnabled(true);
    for (const char* word : {"MIDDLE", "ZEBRA", "APPLE"})
        list.addItem(new WordEntry(word));
    // A plain entry among the cheap ones makes the comparison work across both kinds: BANANA has
    // to land between APPLE and MIDDLE.
    list.addItem(QStringLiteral("BANANA"));
    QStringList order;
    for (int row = 0; row < list.count(); ++row)
        order << list.item(row)->text();
    QCOMPARE(order, (QStringList{QStringLiteral("APPLE"), QStringLiteral("BANANA"),
                                 QStringLiteral("MIDDLE"), QStringLiteral("ZEBRA")}));
    QCOMPARE(list.findItems(QStringLiteral("ZEBRA"), Qt::MatchExactly).size(), 1);
}

void TestWordEntry::manyEntriesKeepTheirOwnWords()
{
    // Thousands of entries, short and long words, made and freed in no order:
    // each keeps its own word, whatever was freed or made around it.
    const auto wordOf = [](int i) {
        // Numbers divisible by three get twenty W's and the others one: 0 gives 21 characters, 1
        // gives "1W". The leading number keeps the words distinct.
        return QString::number(i) + QString(i % 3 == 0 ? 20 : 1, QLatin1Char('W'));
    };
    std::vector<std::unique_ptr<QListWidgetItem>> entries;
    for (int i = 0; i < 3000; ++i)
        entries.push_back(std::make_unique<WordEntry>(wordOf(i).toLatin1().toStdString()));
    for (std::size_t i = 0; i < entries.size(); i += 2)
        entries[i].reset();
    // The freed even places are filled again with words often of another length: place 0 held 21
    // characters and now gets "5000W", while place 4 goes from "4W" to 5004 with twenty W's. The
    // odd places keep their first words throughout.
    for (std::size_t i = 0; i < entries.size(); i += 2)
        entries[i].reset(new WordEntry(wordOf(int(i) + 5000).toLatin1().toStdString()));
    for (std::size_t i = 0; i < entries.size(); ++i)
        QCOMPARE(entries[i]->text(), wordOf(int(i) + (i % 2 == 0 ? 5000 : 0)));
    // All gone, and made afresh.
    entries.clear();
    const auto again = std::make_unique<WordEntry>("AGAIN");
    QCOMPARE(again->text(), QStringLiteral("AGAIN"));
}

QTEST_MAIN(TestWordEntry)
#include "tst_word_entry.moc"
