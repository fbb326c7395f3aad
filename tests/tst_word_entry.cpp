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

const int checkedRoles[] = {Qt::DisplayRole, Qt::EditRole, Qt::ToolTipRole, Qt::ForegroundRole,
                            Qt::StatusTipRole};

} // namespace

Q_DECLARE_METATYPE(Change)

class TestWordEntry : public QObject
{
    Q_OBJECT

private slots:
    void answersAsPlainEntry_data();
    void answersAsPlainEntry();
    void textSetLaterReachesTheView();
    void takesItsSortedPlace();
};

void TestWordEntry::answersAsPlainEntry_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Change>("change");

    const Change none = [](QListWidgetItem&) {};
    QTest::newRow("word") << QStringLiteral("QXAAAA") << none;
    QTest::newRow("latin-1 word") << QStringLiteral("ÉCOLE") << none;
    QTest::newRow("longest word") << QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEF") << none;
    QTest::newRow("empty") << QString() << none;
    QTest::newRow("tip set") << QStringLiteral("WORD") << Change([](QListWidgetItem& entry) {
        entry.setToolTip(QStringLiteral("a meaning"));
    });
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

    QListWidgetItem plain(text);
    WordEntry cheap(text.toLatin1().toStdString());
    change(plain);
    change(cheap);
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
    QSignalSpy changed(list.model(), &QAbstractItemModel::dataChanged);
    entry->setText(QStringLiteral("NEW"));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(list.model()->data(list.model()->index(0, 0)).toString(), QStringLiteral("NEW"));
}

void TestWordEntry::takesItsSortedPlace()
{
    QListWidget list;
    list.setSortingEnabled(true);
    for (const char* word : {"MIDDLE", "ZEBRA", "APPLE"})
        list.addItem(new WordEntry(word));
    list.addItem(QStringLiteral("BANANA"));
    QStringList order;
    for (int row = 0; row < list.count(); ++row)
        order << list.item(row)->text();
    QCOMPARE(order, (QStringList{QStringLiteral("APPLE"), QStringLiteral("BANANA"),
                                 QStringLiteral("MIDDLE"), QStringLiteral("ZEBRA")}));
    QCOMPARE(list.findItems(QStringLiteral("ZEBRA"), Qt::MatchExactly).size(), 1);
}

QTEST_MAIN(TestWordEntry)
#include "tst_word_entry.moc"
